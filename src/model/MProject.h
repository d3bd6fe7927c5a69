#pragma once

#include "model/MVisual.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class MGraphics;
class Manager;
class ElementsSetup;
class MCommands;
class MainThread;
class Engine;
class MBuilder;
class ConnectorManager;
class ViewController;
class MSurfaceView;

// The root of one open circuit: the ordered list of its drawable objects and
// one instance of each per-circuit service.
class MProject {
public:
    explicit MProject(ViewController* activity = nullptr);
    ~MProject();
    MProject(const MProject&) = delete;
    MProject& operator=(const MProject&) = delete;

    std::optional<QString> url;
    bool isAlignmentVisible = true;
    bool isTerminalsVisible = true;
    std::int64_t currId = 10;
    // Drawing order (last on top), hit-testing order backwards, saving order.
    std::vector<std::shared_ptr<MVisual>> mVisuals;
    std::unique_ptr<MGraphics> mGraphics;
    std::unique_ptr<Manager> manager;
    std::unique_ptr<ElementsSetup> elementsSetup;
    std::unique_ptr<MCommands> mCommands;
    std::unique_ptr<MainThread> mainThread;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<MBuilder> mBuilder;
    std::unique_ptr<ConnectorManager> connectorManager;
    QPointer<ViewController> activity;
    QPointer<MSurfaceView> mSurfaceView;

    // Drops every service and both screen references.
    virtual void releaseAll();
    // The first line of the circuit file, with its line feed.
    virtual QString headerLine();

    // Asks the canvas, if any, to redraw.
    void requestRedraw();
};
