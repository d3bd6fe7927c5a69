/*
 * Runs a circuit by walking its objects: potentials leave the terminals of the sources and flood
 * from connector to connector. Installing swaps the engine, starting floods once, and each tick
 * then goes through a fixed series of passes. The passes hand work on through the engine's flags:
 * a rest clears the values and asks for a new flood, which the next step serves in the same tick.
 * IsSimulating is the shared stop signal, tested between connectors, objects and steps, so that a
 * short circuit cuts the work off where it is found.
 */
#include "support/ObjectWalk.h"

#include "components/BaseArrow.h"
#include "components/BaseContact.h"
#include "components/BaseJunction.h"
#include "components/Coils.h"
#include "components/MSource.h"
#include "editor/Manager.h"
#include "model/BaseConnector.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "platform/Clock.h"
#include "simulation/Engine.h"
#include "simulation/IDelayed.h"
#include "simulation/MLoad.h"
#include "simulation/MainThread.h"
#include "simulation/SimulationClock.h"

#include <functional>

namespace objectwalk {

namespace {

// The flood as a recursion through Node::setValue, each terminal walking a
// copy of its list of connectors.
class ObjectWalkEngine : public Engine {
public:
    using Engine::Engine;

    void propagate(Node* node) override
    {
        if (!IsSimulating || !node)
            return;
        Busy busy(*this);
        const std::vector<BaseConnector*> list = node->baseConnectorList;
        for (BaseConnector* c : list) {
            if (!IsSimulating)
                return;
            if (!c->isEnabled)
                continue;
            const VALUE v = node->value;
            // A diode passes PLUS from its DIODE_P terminal and NEGATIVE from its DIODE_N
            // terminal; L1 arriving at either goes no further.
            if (c->elementType == ELEMENT_TYPE::DIODE
                && !((v == VALUE::PLUS && node->nature == NATURE::DIODE_P)
                     || (v == VALUE::NEGATIVE && node->nature == NATURE::DIODE_N)))
                continue;
            // A connector that already carries a value is not flooded again. A terminal at NONE is
            // no clash with it: a rest empties terminals one by one while their connectors may
            // still hold potentials.
            if (c->value != VALUE::NONE) {
                if (v != VALUE::NONE && v != c->value)
                    shortCircuit();
                continue;
            }
            // Marked before the far terminal is set, so that a flood coming back over this
            // connector finds its value and stops instead of recursing without end.
            c->value = v;
            if (v == VALUE::NONE)
                continue;
            Node* n1 = c->node1;
            Node* n2 = c->node2;
            // The terminal being flooded holds v, so an end at NONE is the far one. With L1 and
            // NONE at the ends, the second gets L1; with PLUS and NEGATIVE, the connector joins
            // two potentials and the run is shorted.
            if (n1 && n1->value == VALUE::NONE)
                n1->setValue(v);
            else if (n2 && n2->value == VALUE::NONE)
                n2->setValue(v);
            else if (n1 && n2 && n1->value != n2->value)
                shortCircuit();
        }
    }
};

// Calls f on every object of the project's list, in order, while the run goes on.
void forEach(MProject& project, const std::function<void(MVisual&)>& f)
{
    Engine& e = *project.engine;
    Engine::Busy busy(e);
    // The size and the stop signal are read again for each object, since f may change either.
    for (std::size_t i = 0; i < project.mVisuals.size() && e.IsSimulating; ++i)
        f(*project.mVisuals[i]);
}

void spread(MProject& project)
{
    forEach(project, [&](MVisual& v) {
        if (!is<MSource>(&v))
            return;
        for (const auto& terminal : static_cast<Element&>(v).nodeList)
            project.engine->propagate(terminal.get());
    });
}

// What every object clears in a rest: its terminals' values (a supply
// point's own kept), its poles', a wire's own, and every connector at an
// arrow, hidden links included; and what its family does besides.
void restOf(MVisual& v)
{
    if (auto* c = as<BaseConnector>(&v))
        c->value = VALUE::NONE;
    auto* e = as<Element>(&v);
    if (!e)
        return;
    for (const auto& n : e->nodeList)
        if (n->nature != NATURE::SOURCE)
            n->setValue(VALUE::NONE);
    const Poles* poles = is<BaseContact>(e) ? &static_cast<BaseContact*>(e)->baseConnectors
        : is<BaseJunction>(e)               ? &static_cast<BaseJunction*>(e)->baseConnectors
                                            : nullptr;
    for (const auto& pole : poles ? *poles : Poles())
        pole->value = VALUE::NONE;
    // Hidden links are reached through the arrow's terminal, whose list holds them.
    if (is<BaseArrow>(e) && e->node(0)) {
        for (BaseConnector* c : e->node(0)->baseConnectorList)
            c->resetState();
    }
    e->clearValues();
}

void rest(MProject& project)
{
    Engine& e = *project.engine;
    if (!e.CanRest)
        return;
    forEach(project, restOf);
    e.CanRest = false;
    e.CanUpdateGen = true;
    e.CanUpdateDraw = true;
    // Makes the next step of the tick flood the emptied circuit from its sources.
    e.CanStartSimulation = true;
}

void contacts(MProject& project, bool closing)
{
    forEach(project, [closing](MVisual& v) {
        if (auto* c = as<BaseContact>(&v))
            c->applyContactState(closing);
    });
}

// A pass served by a flag: every object of the kind, then the flag cleared.
void flagPass(MProject& project, bool Engine::*flag, std::uint64_t kind, const std::function<void(Element&)>& f)
{
    Engine& e = *project.engine;
    if (!(e.*flag))
        return;
    forEach(project, [&](MVisual& v) {
        if ((v.kinds & kind) == kind)
            f(static_cast<Element&>(v));
    });
    // A pass cut short leaves its flag raised. After a full pass the flag is cleared, even if f
    // raised it again meanwhile.
    if (!e.IsSimulating)
        return;
    e.*flag = false;
    e.CanUpdateDraw = true;
}

} // namespace

void install(MProject& project)
{
    project.mainThread.reset();
    // This replaces the engine object, so a pointer to the earlier one must not be kept.
    project.engine = std::make_unique<ObjectWalkEngine>(&project);
}

void start(MProject& project, IScreen* screen)
{
    project.manager->startSimulation(screen);
    Engine& e = *project.engine;
    if (e.IsSimulating)
        return;
    e.linkArrows();
    e.clearSelection();
    // Must come before the flood, which does nothing while IsSimulating is false. The two flags
    // below have the first tick serve loads and generators.
    e.IsSimulating = true;
    e.CanUpdateLoads = true;
    e.CanUpdateGen = true;
    e.bindContacts();
    spread(project);
}

void tick(MProject& project)
{
    Engine& e = *project.engine;
    if (!e.IsSimulating)
        return;
    simulationClock = platform::uptimeSeconds();
    // A short circuit ends the tick, as it ends the engine's.
    const std::function<void()> steps[] = {
        [&] { contacts(project, false); },
        [&] { rest(project); },
        [&] {
            if (!e.CanStartSimulation)
                return;
            spread(project);
            e.CanUpdateDraw = true;
            e.CanStartSimulation = false;
        },
        [&] { contacts(project, true); },
        [&] { flagPass(project, &Engine::CanUpdatePowerSupply, Kind::POWER_SUPPLY, [](Element& s) { s.updateSupply(); }); },
        [&] { flagPass(project, &Engine::CanUpdateGen, Kind::GENERATOR, [](Element& g) { g.updateGenerator(); }); },
        [&] { flagPass(project, &Engine::CanUpdateLoads, Kind::LOAD, [](Element& l) { static_cast<MLoad&>(l).updateLoad(); }); },
        [&] { flagPass(project, &Engine::CanUpdateCoilLatch, Kind::COIL_IMPULSE, [](Element& c) { static_cast<CoilImpulse&>(c).updateLatch(); }); },
        [&] {
            forEach(project, [](MVisual& v) {
                // The kind alone is not enough: delayed() may still give null, and the object is
                // then passed over.
                if (IDelayed* timer = (v.kinds & Kind::DELAYED) ? static_cast<Element&>(v).delayed() : nullptr)
                    timer->updateTimer();
            });
        },
        // The held button is the editor's, not the run's: released as the loop does.
        [&] { MainThread(&project).releaseButton(); },
    };
    for (const auto& step : steps) {
        step();
        if (!e.IsSimulating)
            return;
    }
    e.CanUpdateDraw = false;
}

} // namespace objectwalk
