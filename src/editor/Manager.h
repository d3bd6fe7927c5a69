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

namespace platform {
struct Gesture;
}

// The interaction state of one circuit: mode, view matrix, visible area,
// selection, the terminals of a wire being made, hold mode, and the push
// button held during a run. The canvas hands it its gestures; touches are
// in view points, the circuit in world units.
class Manager {
public:
    explicit Manager(MProject* project);

    // The push button held down during a run.
    std::weak_ptr<MVisual> clickable;
    // The selected item: a component, wire or free text.
    std::weak_ptr<MVisual> currentSlc;
    // The first terminal chosen for a new wire, shown pressed.
    std::weak_ptr<Node> node1;
    // The second terminal, only while the wire is being made.
    std::weak_ptr<Node> node2;
    MODE mode = MODE::EDIT;
    // The range of the view's zoom (the matrix entry a): a pinch's end brings
    // the zoom back inside it, and a file's zoom is clamped into it.
    static constexpr double minZoom = 0.1;
    static constexpr double maxZoom = 3.5;
    double zoomMax = maxZoom;
    double zoomMin = minZoom;
    // The selected item follows the finger.
    bool isMoving = false;
    // Hold mode: node1 stays chosen while the user pans and taps elsewhere.
    bool isHolding = false;
    // The visible world rectangle, kept up to date by the canvas.
    QRectF bounds;
    // World to view: uniform scale (the zoom, a = d) and translation.
    QTransform matrix;
    MProject* mProject = nullptr;
    // The last finger position of a pan, in view points.
    double lastX = 0;
    double lastY = 0;
    bool isPanning = false;
    bool isPiniching = false;
    // The canvas size in view points, the centre of zooms; empty until the
    // canvas has been laid out.
    QSizeF viewSize{0, 0};

    // The top-most object under a view point; in EDIT, a terminal of the hit
    // component when the point is on it.
    std::shared_ptr<MVisual> findVisualAt(double x, double y);
    // The finger touches down.
    void tapAt(double x, double y);
    void deselect();

    // The canvas's touch tracker (begins as the finger touches down, ends
    // as it lifts), its one-finger pan and its two-finger pinch.
    void handleTapGesture(platform::Gesture& gesture);
    void handlePanGesture(platform::Gesture& gesture);
    void handlePinchGesture(platform::Gesture& gesture);

    void dragSelection(double x, double y);
    // Keeps the world point under the canvas centre where it is. A factor
    // that is not a positive finite number, or that would leave no usable
    // view, is ignored.
    void zoomAboutCentre(double factor);
    // The centre of the visible rectangle on the grid: where the palette
    // puts a new component.
    double snappedCentreX() const;
    double snappedCentreY() const;

    void startSimulation(IScreen* screen);
    void stopSimulation(IScreen* screen);
    // Hold mode keeps the chosen terminal while the user pans to the other end.
    void holdTerminal();
    void releaseTerminal();

private:
    QPointF worldPoint(double x, double y) const;
    void touchDuringRun(MVisual& item);
    void touchInEdit(MVisual& item, double x, double y);
    void wireTo(Node& terminal);
    // Unpresses and forgets the first terminal of a wire.
    void dropNode1();
    void updateBars();
    void requestRedraw();
};
