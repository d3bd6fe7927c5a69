#include "simulation/MainThread.h"

#include "components/BaseButton.h"
#include "components/BaseContact.h"
#include "components/Coils.h"
#include "editor/Manager.h"
#include "model/Connector.h"
#include "model/MProject.h"
#include "platform/Clock.h"
#include "platform/DisplayLink.h"
#include "platform/Prefetch.h"
#include "simulation/Engine.h"
#include "simulation/IDelayed.h"
#include "simulation/MLoad.h"
#include "simulation/SimulationClock.h"

#include <algorithm>
#include <utility>

namespace {

// Calls f on every object of a pass list, in order, while the run goes on:
// once a short circuit has stopped it, the rest is left alone.
template <class T, class F>
void walk(const std::vector<T*>& objects, const Engine& engine, F&& f)
{
    for (std::size_t i = 0; i < objects.size() && engine.IsSimulating; ++i)
        f(*objects[i]);
}

// The shape of the four flag passes: nothing unless the flag is set; the
// flag is cleared after the walk, so a request of the same kind raised
// during the walk is served by it. A walk cut short by a short circuit leaves
// the flags as the stop left them, for the next run.
template <class Walk>
void flagPass(Engine* engine, bool Engine::*flag, Walk&& walkObjects)
{
    Engine::Busy busy(*engine);
    walkObjects();
    if (!engine->IsSimulating)
        return;
    engine->*flag = false;
    engine->CanUpdateDraw = true;
}

// The same for a pass that calls f on every object of its list.
template <class T, class F>
void flagPass(Engine* engine, bool Engine::*flag, const std::vector<T*>& objects, F&& f)
{
    flagPass(engine, flag, [&] { walk(objects, *engine, f); });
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
    // A list changed since the last run drops the graph kept from it.
    const PassLists& lists = passLists();
    e->linkArrows(lists.arrows);
    e->clearSelection();
    e->IsSimulating = true;
    e->CanUpdateLoads = true;
    e->CanUpdateGen = true;
    e->bindContactsAtStart();
    // At once, before the first tick; a short circuit here stops the run.
    e->spreadAtStart(lists.sources);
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

// --- Pass lists

namespace {

bool sameObject(const std::shared_ptr<MVisual>& a, const std::shared_ptr<MVisual>& b) { return a.get() == b.get(); }

// An object whose joining or leaving the list between runs the lists and
// the spread graph follow: a wire, or a component that is not an arrow
// (arrows are joined by hidden links, made anew at every start).
bool isFollowed(const MVisual& object)
{
    if (const auto* wire = as<Connector>(&object))
        return !wire->isArrow;
    return is<Element>(&object) && !(object.kinds & (Kind::ARROW_SOURCE | Kind::ARROW_DESTINATION));
}

} // namespace

const MainThread::PassLists& MainThread::passLists()
{
    if (m_ticking)
        return m_lists;
    const auto& visuals = mProject->mVisuals;
    const auto& taken = m_lists.taken;
    const bool same = taken.size() == visuals.size() && std::equal(taken.begin(), taken.end(), visuals.begin(), sameObject);
    if (!same && !appendToLists())
        takePassLists();
    return m_lists;
}

bool MainThread::appendToLists()
{
    // Between runs only: the spread graph kept over the stop follows the
    // same objects (SpreadGraph::catchUp), and what the engine kept for the
    // next start stays unless they take part in it.
    Engine* e = engine();
    auto& taken = m_lists.taken;
    const auto& visuals = mProject->mVisuals;
    if (!e || e->IsSimulating || taken.empty() || taken.size() > visuals.size()
        || !std::equal(taken.begin(), taken.end(), visuals.begin(), sameObject))
        return false;
    const auto tail = visuals.begin() + static_cast<std::ptrdiff_t>(taken.size());
    if (!std::all_of(tail, visuals.end(), [](const auto& v) { return isFollowed(*v); }))
        return false;
    for (auto it = tail; it != visuals.end(); ++it) {
        forEachList(m_lists, it->get(), [](auto& list, auto* object) { list.push_back(object); });
        e->objectFollowed(**it);
    }
    taken.insert(taken.end(), tail, visuals.end());
    return true;
}

template <class F>
void MainThread::forEachList(PassLists& lists, MVisual* v, F&& f)
{
    const std::uint64_t k = v->kinds;
    if (k & Kind::SOURCE)
        f(lists.sources, static_cast<Element*>(v));
    if (k & (Kind::ARROW_SOURCE | Kind::ARROW_DESTINATION))
        f(lists.arrows, static_cast<Element*>(v));
    if (k & Kind::CONTACT)
        f(lists.contacts, static_cast<BaseContact*>(v));
    if (k & Kind::POWER_SUPPLY)
        f(lists.supplies, static_cast<Element*>(v));
    if (k & Kind::GENERATOR)
        f(lists.generators, static_cast<Element*>(v));
    if (k & Kind::LOAD)
        f(lists.loads, static_cast<MLoad*>(v));
    if (k & Kind::COIL_IMPULSE)
        f(lists.latches, static_cast<CoilImpulse*>(v));
    if (k & Kind::DELAYED) {
        if (IDelayed* timer = static_cast<Element*>(v)->delayed())
            f(lists.timers, timer);
    }
}

void MainThread::takePassLists()
{
    PassLists lists;
    lists.taken = mProject->mVisuals;
    // Each object far from the last: asked for a few steps ahead.
    constexpr std::size_t ahead = 16;
    for (std::size_t i = 0; i < lists.taken.size(); ++i) {
        if (i + ahead < lists.taken.size())
            platform::prefetch(lists.taken[i + ahead].get());
        forEachList(lists, lists.taken[i].get(), [](auto& list, auto* object) { list.push_back(object); });
    }
    m_lists = std::move(lists);
    if (Engine* e = engine())
        e->listChanged();
}

void MainThread::objectLeftList(const MVisual& object)
{
    Engine* e = engine();
    if (e && e->IsSimulating)
        return;
    // A wire or component deleted between runs leaves the lists and the
    // spread graph kept from the last run, which follow it: where the list
    // is the one taken, but for that object.
    if (e && isFollowed(object)) {
        auto& taken = m_lists.taken;
        const auto& visuals = mProject->mVisuals;
        const auto it = std::find_if(taken.begin(), taken.end(), [&](const auto& v) { return v.get() == &object; });
        if (it != taken.end() && taken.size() == visuals.size() + 1) {
            const auto at = it - taken.begin();
            if (std::equal(taken.begin(), it, visuals.begin(), sameObject)
                && std::equal(it + 1, taken.end(), visuals.begin() + at, sameObject)) {
                if (const auto* component = as<Element>(&object))
                    e->spreadGraph.componentLeft(*component);
                else
                    e->spreadGraph.wireLeft(static_cast<const BaseConnector&>(object));
                forEachList(m_lists, it->get(), [](auto& list, auto* v) {
                    if (const auto at = std::find(list.begin(), list.end(), v); at != list.end())
                        list.erase(at);
                });
                e->objectFollowed(object);
                taken.erase(it);
                return;
            }
        }
    }
    releasePassLists();
}

void MainThread::releasePassLists()
{
    // Inside a tick a pass may be walking them: let go when it has ended.
    if (m_ticking) {
        m_releaseAfterTick = true;
        return;
    }
    m_lists = PassLists();
    // What the engine kept from the last run is for the list let go of; its
    // references to the contacts would hold the memory of those removed.
    if (Engine* e = engine())
        e->listChanged();
}

// --- The tick

void MainThread::update()
{
    Engine* e = engine();
    if (!e || !e->IsSimulating)
        return;
    // One guard for the whole tick: hidden links removed by a stop inside it
    // are freed only when the tick has returned.
    Engine::Busy busy(*e);
    const PassLists& lists = passLists();
    m_ticking = true;
    struct EndOfTick {
        MainThread& loop;
        ~EndOfTick()
        {
            loop.m_ticking = false;
            if (std::exchange(loop.m_releaseAfterTick, false))
                loop.releasePassLists();
        }
    } endOfTick{*this};

    simulationClock = platform::uptimeSeconds();

    // A short circuit stops the run from inside a step. The rest of the tick
    // then does nothing: no pass may act on the circuit the stop has reset.
    const auto stopped = [e] { return !e->IsSimulating; };

    updateContacts(false);
    if (stopped())
        return;
    // Over the spread graph where it serves the circuit; otherwise the
    // rest clears the objects and the sources spread again over them.
    if (e->restAndSpread(lists.sources)) {
        if (stopped())
            return;
    } else {
        e->rest();
    }
    if (e->CanStartSimulation) {
        e->propagateSources(&lists.sources);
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
    if (!e || !e->IsSimulating)
        return;
    Engine::Busy busy(*e);
    const auto& contacts = passLists().contacts;
    // Over the spread graph where it serves the circuit: the poles' states
    // are read from it, not from every pole.
    if (e->useSpreadGraph && e->spreadGraph.ready(*mProject)) {
        e->spreadGraph.applyContactStates(*e, closing);
        return;
    }
    walk(contacts, *e, [closing](BaseContact& c) { c.applyContactState(closing); });
}

void MainThread::updatePowerSupplies()
{
    Engine* e = engine();
    if (!e || !e->IsSimulating || !e->CanUpdatePowerSupply)
        return;
    flagPass(e, &Engine::CanUpdatePowerSupply, passLists().supplies, [](Element& s) { s.updateSupply(); });
}

void MainThread::updateGenerators()
{
    Engine* e = engine();
    if (!e || !e->IsSimulating || !e->CanUpdateGen)
        return;
    flagPass(e, &Engine::CanUpdateGen, passLists().generators, [](Element& g) { g.updateGenerator(); });
}

void MainThread::updateLoads()
{
    Engine* e = engine();
    if (!e || !e->IsSimulating || !e->CanUpdateLoads)
        return;
    flagPass(e, &Engine::CanUpdateLoads, [this, e] {
        // Over the spread graph where it serves the circuit: the loads of
        // the base rule are given their terminals' values from it.
        const auto& loads = passLists().loads;
        if (e->useSpreadGraph)
            e->spreadGraph.updateLoads(*e, loads);
        else
            walk(loads, *e, [](MLoad& l) { l.updateLoad(); });
    });
}

void MainThread::updateLatchCoils()
{
    Engine* e = engine();
    if (!e || !e->IsSimulating || !e->CanUpdateCoilLatch)
        return;
    flagPass(e, &Engine::CanUpdateCoilLatch, passLists().latches, [](CoilImpulse& c) { c.updateLatch(); });
}

void MainThread::updateDelayed()
{
    // Every tick, whatever the flags: the timers decide whether a delay runs.
    Engine* e = engine();
    if (!e)
        return;
    Engine::Busy busy(*e);
    const auto& timers = passLists().timers;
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
