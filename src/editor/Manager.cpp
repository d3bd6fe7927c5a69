#include "editor/Manager.h"

#include "model/IScreen.h"
#include "model/MProject.h"
#include "model/MVisual.h"
#include "model/Node.h"
#include "simulation/Engine.h"
#include "simulation/MainThread.h"

Manager::Manager(MProject* project)
    : mProject(project)
{
}

void Manager::deselect()
{
    if (auto sel = currentSlc.lock()) {
        sel->setSelected(false);
        if (auto* s = as<Selectable>(sel.get()))
            s->moveX = s->moveY = 0;
    }
    currentSlc.reset();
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
    if (IScreen* screen = mProject ? mProject->screen() : nullptr)
        screen->updateBars();
}

void Manager::holdTerminal()
{
    if (auto n = node1.lock())
        n->isHold = true;
}

void Manager::startSimulation(IScreen* screen)
{
    // A half-chosen wire end is dropped with its mark: otherwise, back in
    // edit mode, the next tap on a terminal would silently make a wire from
    // a terminal the user no longer sees as chosen.
    releaseTerminal();
    mode = MODE::SIMULATION;
    if (mProject && mProject->mainThread)
        mProject->mainThread->startRun();
    if (screen)
        screen->updateBars();
}

void Manager::stopSimulation(IScreen* screen)
{
    mode = MODE::EDIT;
    if (mProject && mProject->mainThread)
        mProject->mainThread->stopRun();
    else if (mProject && mProject->engine)
        mProject->engine->stopSimulation();
    if (screen)
        screen->updateBars();
}
