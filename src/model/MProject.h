#pragma once

#include "model/MVisual.h"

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
class IScreen;

// The root of one open circuit: the ordered list of its drawable objects and
// one instance of each per-circuit service.
class MProject {
public:
    explicit MProject(IScreen* activity = nullptr);
    ~MProject();
    MProject(const MProject&) = delete;
    MProject& operator=(const MProject&) = delete;

    std::optional<QString> url;
    bool isAlignmentVisible = true;
    bool isTerminalsVisible = true;
    std::int64_t currId = 10;
    // Set while a circuit file is read: the reader derives the contact types
    // once at its end instead of after every coil it makes.
    bool isReading = false;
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
    // The editor screen showing the circuit, if any; never owned.
    std::weak_ptr<IScreen> activity;

    // Drops every service and the screen reference.
    void releaseAll();
    // The first line of the circuit file, with its line feed.
    QString headerLine();

    // The screen while it exists, else null. Valid until control returns to
    // the event loop, which alone can destroy a screen.
    IScreen* screen() const;
    // Asks the screen, if any, to redraw the canvas.
    void requestRedraw();
};
