#include "simulation/MainThread.h"

#include "components/BaseButton.h"
#include "components/Coils.h"
#include "editor/Manager.h"
#include "model/MProject.h"
#include "platform/Clock.h"
#include "platform/DisplayLink.h"
#include "simulation/Engine.h"
#include "simulation/IDelayed.h"
#include "simulation/MLoad.h"
#include "simulation/RunGraph.h"
#include "simulation/SimulationClock.h"

namespace {

// The shape of the four flag passes: nothing unless the flag is set; f on
// every object of the pass's list, in order, while the run goes on (once a
// short circuit has stopped it, the rest is left alone); then the flag is
// cleared, after the walk, so that a request of the same kind raised during
// the walk is served by it. A walk cut short by a short circuit leaves the
// flags as the stop left them, for the next run.
template <class T, class F>
void flagPass(Engine* engine, bool Engine::*flag, std::vector<T*> RunGraph::Lists::*list, F&& f)
{
    const RunGraph* graph = engine && engine->*flag ? engine->runGraph() : nullptr;
    if (!graph)
        return;
    Engine::Busy busy(*engine);
    const std::vector<T*>& objects = graph->lists().*list;
    for (std::size_t i = 0; i < objects.size() && engine->IsSimulating; ++i)
        f(*objects[i]);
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

void MainThread::startRun()
{
    start();
    Engine* e = engine();
    if (!e || e->IsSimulating)
        return;
    e->linkArrows();
    e->clearSelection();
    e->IsSimulating = true;
    e->CanUpdateLoads = true;
    e->CanUpdateGen = true;
    e->bindContacts();
    // At once, before the first tick; a short circuit here stops the run.
    e->spreadSources();
}

void MainThread::stopRun()
{
    if (cgTimer) {
        // Safe from inside a tick: the link calls a copy of its function.
        cgTimer->pause();
        cgTimer->invalidate();
        simulationClock = 0;
    }
    if (Engine* e = engine())
        e->stopSimulation();
}

void MainThread::objectLeftList(const MVisual&)
{
    // What the run's graph points at may go next.
    if (Engine* e = engine())
        e->dropGraph();
}

// --- The tick

void MainThread::update()
{
    Engine* e = engine();
    // The project's list is checked here, once: within the tick it stands.
    if (!e || !e->IsSimulating || !e->runGraph())
        return;
    // One guard for the whole tick: hidden links removed, and the graph
    // dropped, by a stop inside it are freed only when the tick has returned.
    Engine::Busy busy(*e);
    simulationClock = platform::uptimeSeconds();

    // A short circuit stops the run from inside a step. The rest of the tick
    // then does nothing: no pass may act on the circuit the stop has reset.
    const auto stopped = [e] { return !e->IsSimulating; };

    updateContacts(false);
    if (stopped())
        return;
    e->restAndSpread();
    if (stopped())
        return;
    if (e->CanStartSimulation) {
        e->spreadSources();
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

// --- The passes

void MainThread::updateContacts(bool closing)
{
    Engine* e = engine();
    RunGraph* graph = e ? e->runGraph() : nullptr;
    if (!graph)
        return;
    Engine::Busy busy(*e);
    graph->applyContactStates(*e, closing);
}

void MainThread::updatePowerSupplies()
{
    flagPass(engine(), &Engine::CanUpdatePowerSupply, &RunGraph::Lists::supplies, [](Element& s) { s.updateSupply(); });
}

void MainThread::updateGenerators()
{
    flagPass(engine(), &Engine::CanUpdateGen, &RunGraph::Lists::generators, [](Element& g) { g.updateGenerator(); });
}

void MainThread::updateLoads()
{
    flagPass(engine(), &Engine::CanUpdateLoads, &RunGraph::Lists::loads, [](MLoad& l) { l.updateLoad(); });
}

void MainThread::updateLatchCoils()
{
    flagPass(engine(), &Engine::CanUpdateCoilLatch, &RunGraph::Lists::latches, [](CoilImpulse& c) { c.updateLatch(); });
}

void MainThread::updateDelayed()
{
    // Every tick, whatever the flags: the timers decide whether a delay runs.
    Engine* e = engine();
    const RunGraph* graph = e ? e->runGraph() : nullptr;
    if (!graph)
        return;
    Engine::Busy busy(*e);
    const auto& timers = graph->lists().timers;
    for (std::size_t i = 0; i < timers.size(); ++i)
        timers[i]->updateTimer();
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
