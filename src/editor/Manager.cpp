#include "editor/Manager.h"

#include "components/BaseButton.h"
#include "components/BaseGenerator.h"
#include "components/BaseSwitchC_3P.h"
#include "editor/MBuilder.h"
#include "model/Connector.h"
#include "model/Element.h"
#include "model/IScreen.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "platform/Geometry.h"
#include "platform/Gesture.h"
#include "simulation/Engine.h"
#include "simulation/MainThread.h"

#include <QDebug>
#include <QLoggingCategory>

#include <cmath>

namespace {

// Gesture traces for debugging, off unless asked for with
// QT_LOGGING_RULES="relaysim.touch.debug=true": a line for every finger move
// would flood the console.
Q_LOGGING_CATEGORY(lcTouch, "relaysim.touch", QtInfoMsg)

using State = platform::Gesture::State;

bool isUsableZoom(double a) { return std::isnormal(a) && a > 0; }

} // namespace

Manager::Manager(MProject* project)
    : mProject(project)
{
}

QPointF Manager::worldPoint(double x, double y) const
{
    const double a = matrix.m11();
    return QPointF((x - matrix.dx()) / a, (y - matrix.dy()) / a);
}

std::shared_ptr<MVisual> Manager::findVisualAt(double x, double y)
{
    if (!mProject)
        return {};
    const QPointF p = worldPoint(x, y);
    const auto& visuals = mProject->mVisuals;
    for (std::size_t i = visuals.size(); i-- > 0;) {
        MVisual* v = visuals[i].get();
        // Bounds follow the location when an object is drawn; a touch must
        // find an object where it is now, drawn since or not. Wires are hit
        // on their segments instead.
        if (!is<Connector>(v))
            v->updateBoundsOrigin();
        if (!v->hitTest(p.x(), p.y()))
            continue;
        if (mode == MODE::EDIT) {
            if (const auto* element = as<Element>(v)) {
                for (const auto& terminal : element->nodeList)
                    if (platform::rectContains(terminal->bounds, p))
                        return terminal;
            }
        }
        return visuals[i];
    }
    return {};
}

void Manager::tapAt(double x, double y)
{
    const std::shared_ptr<MVisual> hit = findVisualAt(x, y);
    if (mProject && mProject->mBuilder)
        mProject->mBuilder->refreshBuildBar(hit.get());
    if (IScreen* screen = mProject ? mProject->screen() : nullptr)
        screen->hidePositionBar();
    if (mode == MODE::VIEW)
        return;
    if (!hit) {
        if (isHolding)
            return;
        deselect();
        dropNode1();
        return;
    }
    if (auto* terminal = as<Node>(hit.get())) {
        deselect();
        wireTo(*terminal);
        return;
    }
    if (!is<Selectable>(hit.get()))
        return;
    if (mode == MODE::SIMULATION)
        touchDuringRun(*hit);
    else if (mode == MODE::EDIT && !isHolding)
        touchInEdit(*hit, x, y);
}

void Manager::touchDuringRun(MVisual& item)
{
    if (is<BaseSwitchC_3P>(&item) || is<BaseGenerator>(&item)) {
        if (IScreen* screen = mProject ? mProject->screen() : nullptr)
            screen->showPositionBar(static_cast<Element&>(item));
        return;
    }
    if (auto* toggle = as<BaseSwitch>(&item)) {
        toggle->setOn(!toggle->isOn);
    } else if (auto* button = as<BaseButton>(&item)) {
        if (clickable.lock())
            return;
        clickable = button->weak_from_this();
        button->setOn(true);
    }
}

void Manager::touchInEdit(MVisual& item, double x, double y)
{
    isMoving = true;
    dropNode1();
    if (!item.isSelected) {
        deselect();
        item.setSelected(true);
        currentSlc = item.weak_from_this();
    }
    const auto selected = currentSlc.lock();
    if (auto* s = as<Selectable>(selected.get())) {
        // The drag is measured in view points over the zoom, the same measure
        // as every later step of it.
        const double a = matrix.m11();
        s->beginMoveX(platform::snapToGrid(x / a, s->gridOffset));
        s->beginMoveY(platform::snapToGrid(y / a, s->gridOffset));
    }
}

void Manager::wireTo(Node& terminal)
{
    const std::shared_ptr<Node> first = node1.lock();
    if (!first) {
        node1 = std::static_pointer_cast<Node>(terminal.shared_from_this());
        terminal.IsPressed = true;
        return;
    }
    node2 = std::static_pointer_cast<Node>(terminal.shared_from_this());
    bool joined = &terminal == first.get();
    // Internal poles of a component are not wires: only a Connector counts.
    for (const BaseConnector* c : first->baseConnectorList)
        joined = joined || (is<Connector>(c) && (c->node1 == &terminal || c->node2 == &terminal));
    if (!joined && mProject) {
        mProject->mVisuals.push_back(std::make_shared<Connector>(mProject, first.get(), &terminal));
        requestRedraw();
    }
    terminal.IsPressed = false;
    first->IsPressed = false;
    releaseTerminal();
    node1.reset();
    node2.reset();
}

void Manager::deselect()
{
    const auto selected = currentSlc.lock();
    currentSlc.reset();
    if (!selected)
        return;
    selected->setSelected(false);
    if (auto* s = as<Selectable>(selected.get())) {
        s->moveX = 0;
        s->moveY = 0;
    }
}

void Manager::dropNode1()
{
    if (const auto n = node1.lock()) {
        n->IsPressed = false;
        n->isHold = false;
    }
    node1.reset();
}

// --- Gestures

void Manager::handleTapGesture(platform::Gesture& gesture)
{
    // A pan owns the finger's movement, but the finger lifting always ends
    // the touch: otherwise a held push button would stay held for the rest
    // of the run, and block every later press.
    if (!isPanning || gesture.isOver()) {
        switch (gesture.state) {
        case State::Began:
            tapAt(gesture.location.x(), gesture.location.y());
            qCDebug(lcTouch) << "tapBegin";
            break;
        case State::Changed: qCDebug(lcTouch) << "tapChanged"; break;
        case State::Ended:
        case State::Cancelled:
        case State::Failed:
            isMoving = false;
            if (clickable.lock() && mProject && mProject->engine)
                mProject->engine->CanButton = true;
            qCDebug(lcTouch) << "tapEnded";
            break;
        }
    }
    requestRedraw();
}

void Manager::handlePanGesture(platform::Gesture& gesture)
{
    const double x = gesture.location.x();
    const double y = gesture.location.y();
    switch (gesture.state) {
    case State::Began:
        isPanning = true;
        lastX = x;
        lastY = y;
        qCDebug(lcTouch) << "panBegin";
        break;
    case State::Changed:
        if (isMoving) {
            dragSelection(x, y);
        } else {
            // Moves the drawing by exactly the finger's movement in view points.
            const double a = matrix.m11();
            matrix.translate((x - lastX) / a, (y - lastY) / a);
            lastX = x;
            lastY = y;
            gesture.translation = QPointF();
        }
        qCDebug(lcTouch) << "panChanged";
        break;
    case State::Ended:
    case State::Cancelled:
    case State::Failed:
        isPanning = false;
        qCDebug(lcTouch) << "panEnded";
        break;
    }
    requestRedraw();
}

void Manager::handlePinchGesture(platform::Gesture& gesture)
{
    switch (gesture.state) {
    case State::Began: isPiniching = true; break;
    case State::Changed:
        // Each report applies only the change since the last one. No limit
        // during the pinch; a step that is not a positive finite ratio
        // (two fingers on one spot) is ignored by the zoom.
        zoomAboutCentre(gesture.scale);
        gesture.scale = 1;
        break;
    case State::Ended:
    case State::Cancelled:
    case State::Failed: {
        // Back inside the limits in steps, so the zoom lands near a limit,
        // not on it. A zoom the steps cannot move ends the loop.
        const auto step = [this](double factor) {
            const double before = matrix.m11();
            zoomAboutCentre(factor);
            return matrix.m11() != before;
        };
        if (matrix.m11() < zoomMin) {
            while (matrix.m11() < zoomMin && step(1.1)) {
            }
        } else {
            while (matrix.m11() > zoomMax && step(0.9)) {
            }
        }
        isPiniching = false;
        break;
    }
    }
    requestRedraw();
}

void Manager::dragSelection(double x, double y)
{
    if (!isMoving)
        return;
    const auto selected = currentSlc.lock();
    auto* s = as<Selectable>(selected.get());
    if (!s)
        return;
    const double a = matrix.m11();
    s->moveTo(platform::snapToGrid(x / a, s->gridOffset), platform::snapToGrid(y / a, s->gridOffset));
}

void Manager::zoomAboutCentre(double factor)
{
    const double a = matrix.m11();
    if (!std::isfinite(factor) || !(factor > 0) || !isUsableZoom(a))
        return;
    const QPointF centre = worldPoint(viewSize.width() / 2, viewSize.height() / 2);
    QTransform zoomed = matrix;
    zoomed.translate(centre.x(), centre.y());
    zoomed.scale(factor, factor);
    zoomed.translate(-centre.x(), -centre.y());
    // A view that world points cannot be found from again (zoom 0, infinite
    // or not a number) would end every later touch and zoom.
    if (!isUsableZoom(zoomed.m11()) || !std::isfinite(zoomed.dx()) || !std::isfinite(zoomed.dy()))
        return;
    matrix = zoomed;
}

double Manager::snappedCentreX() const { return platform::snapToGrid(bounds.center().x(), gridStep); }
double Manager::snappedCentreY() const { return platform::snapToGrid(bounds.center().y(), gridStep); }

// --- Run, hold

void Manager::startSimulation(IScreen* screen)
{
    releaseTerminal();
    // A half-chosen wire end is dropped with its mark too: otherwise, back in
    // edit mode, the next tap on a terminal would silently make a wire from
    // a terminal the user no longer sees as chosen.
    dropNode1();
    mode = MODE::SIMULATION;
    if (mProject && mProject->mainThread)
        mProject->mainThread->startRun();
    if (screen)
        screen->updateBars();
}

void Manager::stopSimulation(IScreen* screen)
{
    mode = MODE::EDIT;
    // A button still held, or lifted since the last tick, ends with the run;
    // kept, it would make the next run ignore every button.
    clickable.reset();
    if (mProject && mProject->mainThread)
        mProject->mainThread->stopRun();
    else if (mProject && mProject->engine)
        mProject->engine->stopSimulation();
    if (screen)
        screen->updateBars();
}

void Manager::holdTerminal()
{
    const auto n = node1.lock();
    if (!n)
        return;
    mode = MODE::EDIT;
    n->isHold = true;
    isHolding = true;
    updateBars();
    requestRedraw();
}

void Manager::releaseTerminal()
{
    if (!isHolding)
        return;
    // Hold mode ends even when its terminal has gone with its component,
    // or the editor would offer a release that never comes.
    if (const auto n = node1.lock()) {
        n->isHold = false;
        n->IsPressed = false;
    }
    isHolding = false;
    node1.reset();
    updateBars();
    requestRedraw();
}

void Manager::updateBars()
{
    if (IScreen* screen = mProject ? mProject->screen() : nullptr)
        screen->updateBars();
}

void Manager::requestRedraw()
{
    if (mProject)
        mProject->requestRedraw();
}
