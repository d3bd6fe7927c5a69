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

// Filled by the run: preparing and starting the simulation loop.
void Manager::startSimulation(ViewController*) {}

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
    if (screen)
        screen->updateBars();
}
