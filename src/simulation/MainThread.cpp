#include "simulation/MainThread.h"

#include "platform/DisplayLink.h"

MainThread::MainThread(MProject* project)
    : mProject(project)
{
}

MainThread::~MainThread() = default;

// The display link and the passes of a tick come with the simulation loop.
void MainThread::start() {}
void MainThread::update() {}
