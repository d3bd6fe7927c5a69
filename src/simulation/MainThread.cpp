#include "simulation/MainThread.h"

#include "components/BaseButton.h"
#include "components/BaseContact.h"
#include "components/Coils.h"
#include "editor/Manager.h"
#include "model/MProject.h"
#include "platform/Clock.h"
#include "platform/DisplayLink.h"
#include "simulation/Engine.h"
#include "simulation/IDelayed.h"
#include "simulation/MLoad.h"
#include "simulation/SimulationClock.h"

namespace {

// Calls f on every object of the project's list that has the kind bit, in
// list order, while the run goes on: once a short circuit has stopped it,
// the rest of the list is left alone.
template <class F>
void walk(MProject& project, const Engine& engine, std::uint64_t kind, F&& f)
{
    const auto& visuals = project.mVisuals;
    for (std::size_t i = 0; i < visuals.size() && engine.IsSimulating; ++i) {
        MVisual* v = visuals[i].get();
        if (v->kinds & kind)
            f(v);
    }
}

// The shape of the four flag passes: nothing unless the flag is set; the
// flag is cleared after the walk, so a request of the same kind raised
// during the walk is served by it. A walk cut short by a short circuit leaves
// the flags as the stop left them, for the next run.
template <class F>
void flagPass(MProject* project, Engine* engine, bool Engine::*flag, std::uint64_t kind, F&& f)
{
    if (!project || !engine || !engine->IsSimulating || !(engine->*flag))
        return;
    Engine::Busy busy(*engine);
    walk(*project, *engine, kind, f);
    if (!engine->IsSimulating)
        return;
    engine->*flag = false;
    engine->CanUpdateDraw = true;
}

} // namespace

MainThread::MainThread(MProject* project)
    : mProject(project)
{
}

MainThread::~MainThread() = default;

Engine* MainThread::engine() const { return mProject ? mProject->engine.get() : nullptr; }

void MainThread::start()
{
    if (cgTimer && cgTimer->isRunning())
        return;
    // The previous link, if any, was invalidated by the stop; it is not
    // ticking now, since a start never comes from inside a tick.
    cgTimer = std::make_unique<platform::DisplayLink>();
    cgTimer->start([this] { update(); });
}

void MainThread::update()
{
    Engine* e = engine();
    if (!e || !mProject->manager || !e->IsSimulating)
        return;
    // One guard for the whole tick: hidden links removed by a stop inside it
    // are freed only when the tick has returned.
    Engine::Busy busy(*e);
    simulationClock = platform::uptimeSeconds();

    // A short circuit stops the run from inside a step. The rest of the tick
    // then does nothing: no pass may act on the circuit the stop has reset.
    const auto stopped = [e] { return !e->IsSimulating; };

    updateContacts(false);
    if (stopped())
        return;
    e->rest();
    if (e->CanStartSimulation) {
        e->propagateSources();
        if (stopped())
            return;
        e->CanUpdateDraw = true;
        e->CanStartSimulation = false;
    }
    updateContacts(true);
    if (stopped())
        return;
    updatePowerSupplies();
    if (stopped())
        return;
    updateGenerators();
    if (stopped())
        return;
    updateLoads();
    if (stopped())
        return;
    updateLatchCoils();
    if (stopped())
        return;
    updateDelayed();
    if (stopped())
        return;
    releaseButton();
    redrawIfNeeded();
}

void MainThread::updateContacts(bool closing)
{
    Engine* e = engine();
    if (!e || !e->IsSimulating)
        return;
    Engine::Busy busy(*e);
    walk(*mProject, *e, Kind::CONTACT,
         [closing](MVisual* v) { static_cast<BaseContact*>(v)->applyContactState(closing); });
}

void MainThread::updatePowerSupplies()
{
    flagPass(mProject, engine(), &Engine::CanUpdatePowerSupply, Kind::POWER_SUPPLY,
             [](MVisual* v) { static_cast<Element*>(v)->updateSupply(); });
}

void MainThread::updateGenerators()
{
    flagPass(mProject, engine(), &Engine::CanUpdateGen, Kind::GENERATOR,
             [](MVisual* v) { static_cast<Element*>(v)->updateGenerator(); });
}

void MainThread::updateLoads()
{
    flagPass(mProject, engine(), &Engine::CanUpdateLoads, Kind::LOAD,
             [](MVisual* v) { static_cast<MLoad*>(v)->updateLoad(); });
}

void MainThread::updateLatchCoils()
{
    flagPass(mProject, engine(), &Engine::CanUpdateCoilLatch, Kind::COIL_IMPULSE,
             [](MVisual* v) { static_cast<CoilImpulse*>(v)->updateLatch(); });
}

void MainThread::updateDelayed()
{
    // Every tick, whatever the flags: the timers decide whether a delay runs.
    Engine* e = engine();
    if (!e)
        return;
    Engine::Busy busy(*e);
    const auto& visuals = mProject->mVisuals;
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        MVisual* v = visuals[i].get();
        if (!(v->kinds & Kind::DELAYED))
            continue;
        if (IDelayed* timer = static_cast<Element*>(v)->delayed())
            timer->updateTimer();
    }
}

void MainThread::releaseButton()
{
    Engine* e = engine();
    Manager* m = mProject ? mProject->manager.get() : nullptr;
    if (!e || !m || !e->CanButton)
        return;
    if (const auto held = m->clickable.lock()) {
        if (auto* button = as<BaseButton>(held.get())) {
            button->setOn(false);
            m->clickable.reset();
        }
    }
    e->CanButton = false;
}

void MainThread::redrawIfNeeded()
{
    Engine* e = engine();
    if (!e || !e->CanUpdateDraw)
        return;
    mProject->requestRedraw();
    e->CanUpdateDraw = false;
}
