#pragma once

#include "model/Enums.h"

#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <memory>

class MProject;
class MVisual;
class Node;
class IScreen;

// The interaction state of one circuit: mode, view matrix, visible area,
// selection, the terminal chosen as the first end of a new wire, and the
// push button held during a run.
class Manager {
public:
    explicit Manager(MProject* project);

    // The range of the view's zoom (the matrix entry a).
    static constexpr double minZoom = 0.1;
    static constexpr double maxZoom = 3.5;

    MProject* mProject = nullptr;
    MODE mode = MODE::EDIT;
    // World to view: uniform scale (a = d) and translation.
    QTransform matrix;
    // The visible world rectangle, kept up to date by the canvas.
    QRectF bounds;
    // The canvas size in view points; the centre of zooms.
    QSizeF viewSize;
    std::weak_ptr<MVisual> currentSlc;
    std::weak_ptr<Node> node1;
    std::weak_ptr<MVisual> clickable;

    // Drops the selection.
    void deselect();
    void zoomAboutCentre(double factor);
    void releaseTerminal();
    void holdTerminal();
    void startSimulation(IScreen* screen);
    void stopSimulation(IScreen* screen);
};
