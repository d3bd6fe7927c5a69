#include "editor/Manager.h"

#include "editor/ViewController.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "platform/DisplayLink.h"
#include "simulation/Engine.h"
#include "simulation/MainThread.h"
#include "simulation/SimulationClock.h"

Manager::Manager(MProject* project)
    : mProject(project)
{
}

void Manager::zoomAboutCentre(double factor)
{
    if (!mProject || !(matrix.m11() != 0))
        return;
    const double a = matrix.m11();
    const QPointF centre((viewSize.width() / 2 - matrix.dx()) / a, (viewSize.height() / 2 - matrix.dy()) / a);
    matrix.translate(centre.x(), centre.y());
    matrix.scale(factor, factor);
    matrix.translate(-centre.x(), -centre.y());
}

void Manager::releaseTerminal()
{
    if (auto n = node1.lock()) {
        n->isHold = false;
        n->IsPressed = false;
    }
    node1.reset();
    if (mProject && mProject->activity)
        mProject->activity->updateBars();
}

void Manager::holdTerminal()
{
    if (auto n = node1.lock())
        n->isHold = true;
}

void Manager::startSimulation(ViewController* screen)
{
    // A half-chosen wire end is dropped with its mark: otherwise, back in
    // edit mode, the next tap on a terminal would silently make a wire from
    // a terminal the user no longer sees as chosen.
    releaseTerminal();
    mode = MODE::SIMULATION;
    if (mProject && mProject->mainThread)
        mProject->mainThread->start();
    Engine* engine = mProject ? mProject->engine.get() : nullptr;
    if (engine && !engine->IsSimulating) {
        engine->linkArrows();
        engine->clearSelection();
        engine->IsSimulating = true;
        engine->CanUpdateLoads = true;
        engine->CanUpdateGen = true;
        engine->bindContacts();
        // At once, before the first tick; a short circuit here stops the run.
        engine->propagateSources();
    }
    if (screen)
        screen->updateBars();
}

void Manager::stopSimulation(ViewController* screen)
{
    mode = MODE::EDIT;
    if (mProject && mProject->mainThread && mProject->mainThread->cgTimer) {
        // Safe from inside a tick: the link calls a copy of its function.
        mProject->mainThread->cgTimer->pause();
        mProject->mainThread->cgTimer->invalidate();
        simulationClock = 0;
    }
    if (mProject && mProject->engine)
        mProject->engine->stopSimulation();
    if (mProject && mProject->mainThread)
        mProject->mainThread->releasePassLists();
    if (screen)
        screen->updateBars();
}
