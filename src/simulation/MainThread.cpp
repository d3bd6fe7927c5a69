#include "simulation/MainThread.h"

#include "components/BaseContact.h"
#include "model/MProject.h"
#include "platform/DisplayLink.h"
#include "simulation/Engine.h"

MainThread::MainThread(MProject* project)
    : mProject(project)
{
}

MainThread::~MainThread() = default;

// The display link and the passes of a tick come with the simulation loop.
void MainThread::start() {}
void MainThread::update() {}

void MainThread::updateContacts(bool closing)
{
    Engine* engine = mProject ? mProject->engine.get() : nullptr;
    if (!engine || !engine->IsSimulating)
        return;
    Engine::Busy busy(*engine);
    // After a short circuit the remaining contacts find the run stopped and
    // only assign their poles.
    const auto& visuals = mProject->mVisuals;
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        if (auto* contact = as<BaseContact>(visuals[i].get()))
            contact->applyContactState(closing);
    }
}
