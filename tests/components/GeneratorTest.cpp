/*
 * Checks the two parts that create potentials, the generator and the power supply, from their
 * terminal layout to the values they put on their outputs. The generator decides by its position
 * switch and, in AUTO, by probing whether its two control terminals are joined; the power supply
 * decides by the potentials on its inputs. Both are evaluated by explicit calls to updateGenerator
 * or updateSupply while the engine is marked as simulating. When they switch off they do not clear
 * their outputs themselves but raise CanRest, so a rest has to follow before the old potentials
 * are gone.
 */
#include "support/CircuitFixture.h"

#include "components/Coils.h"
#include "components/Generators.h"
#include "components/Motors.h"
#include "components/PowerSupply.h"

#include <gtest/gtest.h>

namespace {

using V = VALUE;
using P = POSITION_SWITCH;

// Shifts the stored location by 5 both ways so that expected positions can be written on the 60
// grid: a node stored at (55, -5) compares as (60, 0).
QPointF centre(const Node* n) { return n->localLocation + QPointF(5, 5); }

// Positions of C1 and C2 in the generator's node list, which runs L3, L2, L1, N, C1, C2, PE. A
// change in that order breaks the tests that use them.
constexpr std::size_t kC1 = 4, kC2 = 5;

// --- Generator

TEST(GeneratorTest, ShapeAndInitialState)
{
    CircuitFixture f;
    // Cleared first so that the flag seen after placing must have been raised by the generator's
    // own setup.
    f.engine().CanUpdateGen = false;
    auto g = f.place<Generator3>();
    // The shape sets the position through the generator's own setPosition.
    EXPECT_TRUE(f.engine().CanUpdateGen);
    EXPECT_EQ(g->positionSwitch, P::ON);
    EXPECT_EQ(g->defaultPos, P::ON);
    EXPECT_FALSE(g->isOn);
    EXPECT_EQ(g->width, 240);
    EXPECT_EQ(g->height, 240);
    EXPECT_EQ(g->pX, 60);
    EXPECT_EQ(g->tagNumber, "-G1");
    EXPECT_EQ(QPointF(g->tag180X, g->tag270Y), QPointF(-10, -10));
    struct Terminal {
        const char* name;
        NATURE nature;
        QPointF r0;
    };
    const Terminal terminals[] = {
        {"L3", NATURE::CONTACT, {60, 0}},   {"L2", NATURE::CONTACT, {120, 0}}, {"L1", NATURE::CONTACT, {180, 0}},
        {"N", NATURE::CONTACT, {240, 0}},   {"C1", NATURE::SOURCE, {60, 240}}, {"C2", NATURE::C2, {120, 240}},
        {"PE", NATURE::CONTACT, {180, 240}},
    };
    ASSERT_EQ(g->nodeList.size(), std::size(terminals));
    for (std::size_t i = 0; i < std::size(terminals); ++i) {
        EXPECT_EQ(g->node(i)->tagNumber, terminals[i].name);
        EXPECT_EQ(g->node(i)->nature, terminals[i].nature) << terminals[i].name;
        EXPECT_EQ(centre(g->node(i)), terminals[i].r0) << terminals[i].name;
        EXPECT_EQ(g->node(i)->value, V::NONE);
    }
    g->setRotation(ROTATION::R270);
    // Node 3 is N, at (240, 0) before the turn; rotating by 270 degrees brings it to the origin.
    EXPECT_EQ(centre(g->node(3)), QPointF(0, 0));
    ASSERT_EQ(g->labelInsides.size(), 1u);
    EXPECT_EQ(g->labelInsides[0]->label, "GS3~");
}

// The base is constructed before g, so the project exists by the time the generator is placed in
// it.
struct GeneratorFixture : CircuitFixture {
    explicit GeneratorFixture(bool withScreen = false)
        : CircuitFixture(withScreen)
        , g(place<Generator3>())
    {
    }

    // Joins C1 and C2 the way a closed contact would.
    Connector* joinControl() { return wire(g->node(kC1), g->node(kC2)); }

    void expectOutputs(bool fed, const std::string& what)
    {
        // Follows the node order, in which the phases run from L3 down to L1. PE is not among the
        // four outputs checked.
        const V running[] = {V::L3, V::L2, V::L1, V::N};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(g->node(i)->value, fed ? running[i] : V::NONE) << what << " output " << i + 1;
    }

    std::shared_ptr<Generator3> g;
};

TEST(GeneratorTest, PositionTable)
{
    struct Case {
        POSITION_SWITCH position;
        bool joined;
        bool onBefore;
        bool on, rest, outputs;
    };
    // ON runs without looking at the control circuit, OFF stops even when it is joined, and AUTO
    // follows it. A rest is requested only when a running generator stops, not when it was already
    // off. Positions outside these three leave the on state as it was and feed nothing, as the
    // NONE row shows.
    const Case cases[] = {
        {P::ON, false, false, true, false, true},
        // Already running: the outputs are put back (a rest cleared them).
        {P::ON, false, true, true, false, true},
        {P::OFF, false, true, false, true, false},
        {P::OFF, true, false, false, false, false},
        {P::AUTO, true, false, true, false, true},
        {P::AUTO, true, true, true, false, true},
        {P::AUTO, false, true, false, true, false},
        {P::AUTO, false, false, false, false, false},
        {P::NONE, true, true, true, false, false},
        {P::I, false, false, false, false, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string what = "case " + std::to_string(i + 1);
        GeneratorFixture f;
        Connector* link = c.joined ? f.joinControl() : nullptr;
        // Sets the flag instead of starting a run, so the generator has not been evaluated before
        // the call under test.
        f.engine().IsSimulating = true;
        f.g->isOn = c.onBefore;
        f.g->setPosition(c.position);
        // Cleared after setPosition so that only updateGenerator can account for a raised flag.
        f.engine().CanRest = false;
        f.g->updateGenerator();
        EXPECT_EQ(f.g->isOn, c.on) << what;
        EXPECT_EQ(f.engine().CanRest, c.rest) << what;
        f.expectOutputs(c.outputs, what);
        // The AUTO probe leaves nothing on the control circuit.
        EXPECT_EQ(f.g->node(kC1)->value, V::NONE) << what;
        EXPECT_EQ(f.g->node(kC2)->value, V::NONE) << what;
        if (link) {
            // The probe travels along the wire between C1 and C2, so the wire has to be cleared as
            // well as the two nodes.
            EXPECT_EQ(link->value, V::NONE) << what;
        }
    }
}

TEST(GeneratorTest, RunningOutputsFeedTheCircuit)
{
    GeneratorFixture f;
    auto coil = f.place<CoilK>();
    f.wire(f.g->node(2), coil->node(0)); // L1
    f.wire(f.g->node(3), coil->node(1)); // N
    f.start();
    // Called by hand to put the outputs back on, which must also carry them along the wires to the
    // coil.
    f.g->updateGenerator();
    EXPECT_EQ(coil->node(0)->value, V::L1);
    EXPECT_EQ(coil->node(1)->value, V::N);
    coil->updateLoad();
    EXPECT_TRUE(coil->isOn);
}

TEST(GeneratorTest, NothingHappensOutsideARun)
{
    // A pass after a short-circuit stop finds the engine stopped: the
    // generator neither starts nor leaves a probe on its control inputs.
    GeneratorFixture f;
    // With C1 and C2 joined, AUTO would start the generator during a run, so only the stopped
    // engine keeps it off below.
    f.joinControl();
    f.g->updateGenerator();
    EXPECT_FALSE(f.g->isOn);
    f.expectOutputs(false, "at ON");
    f.g->setPosition(P::AUTO);
    f.g->updateGenerator();
    EXPECT_FALSE(f.g->isOn);
    EXPECT_EQ(f.g->node(kC1)->value, V::NONE);
    EXPECT_EQ(f.g->node(kC2)->value, V::NONE);
}

TEST(GeneratorTest, APotentialOnTheControlInputIsClearedByRestAndStop)
{
    GeneratorFixture f;
    f.start();
    // Written straight into the nodes to stand for a potential that reached the control terminals
    // from the circuit.
    f.g->node(kC1)->value = V::L1;
    f.g->node(kC2)->value = V::L2;
    f.engine().CanUpdateGen = false;
    f.engine().CanRest = true;
    f.engine().rest();
    EXPECT_EQ(f.g->node(kC1)->value, V::NONE);
    EXPECT_EQ(f.g->node(kC2)->value, V::NONE);
    // The rest has to request the generator pass again, because it clears the outputs of a running
    // generator too and only that pass restores them.
    EXPECT_TRUE(f.engine().CanUpdateGen);

    f.g->node(kC1)->value = V::L1;
    f.g->isOn = true;
    f.engine().stopSimulation();
    EXPECT_EQ(f.g->node(kC1)->value, V::NONE);
    EXPECT_FALSE(f.g->isOn);
    EXPECT_EQ(f.g->positionSwitch, P::ON) << "the position survives the stop";
}

TEST(GeneratorTest, APotentialWiredToTheControlInputInAutoIsAShortCircuit)
{
    GeneratorFixture f(true);
    f.wire(f.source(V::L1), f.g->node(kC1));
    f.g->setPosition(P::AUTO);
    f.start();
    // The potential has to be on C1 before the generator is evaluated, because the short arises
    // when the probe meets it.
    ASSERT_EQ(f.g->node(kC1)->value, V::L1);
    f.g->updateGenerator();
    EXPECT_EQ(f.shortedAlerts(), 1);
    EXPECT_FALSE(f.g->isOn);
    // Nothing of the potential or the probe is left for the next run.
    EXPECT_EQ(f.g->node(kC1)->value, V::NONE);
    EXPECT_EQ(f.g->node(kC2)->value, V::NONE);
}

// --- Power supply

TEST(PowerSupplyTest, Shape)
{
    CircuitFixture f;
    auto s = f.place<PowerSupply>();
    EXPECT_EQ(s->width, 300);
    EXPECT_EQ(s->height, 240);
    EXPECT_EQ(s->pX, 90);
    EXPECT_EQ(s->tagNumber, "-V1");
    const char* names[] = {"LV", "+", "C", "+", "HV", "-", "PE", "-"};
    const NATURE in = NATURE::POWER_SUPPLY, out = NATURE::CONTACT;
    const NATURE natures[] = {in, out, in, out, in, out, out, out};
    ASSERT_EQ(s->nodeList.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(s->node(i)->tagNumber, names[i]);
        EXPECT_EQ(s->node(i)->nature, natures[i]) << i;
        // Inputs and PE along the top, outputs along the bottom.
        EXPECT_EQ(centre(s->node(i)), QPointF(60 + 60 * (i / 2), i % 2 == 0 ? 0 : 240)) << i;
    }
    ASSERT_EQ(s->labelInsides.size(), 2u);
    EXPECT_EQ(s->labelInsides[0]->label, "~");
    EXPECT_EQ(QPointF(s->labelInsides[0]->x180, s->labelInsides[0]->y180), QPointF(210, 170));
    EXPECT_EQ(s->labelInsides[1]->label, "=");
    EXPECT_EQ(QPointF(s->labelInsides[1]->x270, s->labelInsides[1]->y270), QPointF(150, 120));
}

TEST(PowerSupplyTest, FedByAPhaseWithNeutralOrTwoPhases)
{
    struct Case {
        V lv, c, hv;
        bool fed;
    };
    // Two input pairs can feed the supply. LV and C need one phase and one neutral, either way
    // round; C and HV need a phase on both. So L2 on LV with L1 on C does not count, nor does
    // neutral on C with L3 on HV.
    const Case cases[] = {
        {V::N, V::L1, V::NONE, true},       {V::NONE, V::L1, V::L2, true},  {V::L3, V::N, V::NONE, true},
        {V::NONE, V::N, V::L3, false},      {V::L1, V::L1, V::NONE, false}, {V::NONE, V::L2, V::L2, true},
        {V::L2, V::L1, V::NONE, false},     {V::N, V::N, V::L1, false},     {V::N, V::NONE, V::L1, false},
        {V::PLUS, V::NEGATIVE, V::NONE, false}, {V::N, V::L3, V::PE, true},  {V::L1, V::N, V::L2, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string what = "case " + std::to_string(i + 1);
        CircuitFixture f;
        auto s = f.place<PowerSupply>();
        f.engine().IsSimulating = true;
        s->node(0)->value = c.lv;
        s->node(2)->value = c.c;
        s->node(4)->value = c.hv;
        s->updateSupply();
        EXPECT_EQ(s->isOn, c.fed) << what;
        for (std::size_t k : {1, 3})
            EXPECT_EQ(s->node(k)->value, c.fed ? V::PLUS : V::NONE) << what;
        for (std::size_t k : {5, 7})
            EXPECT_EQ(s->node(k)->value, c.fed ? V::NEGATIVE : V::NONE) << what;
        EXPECT_EQ(s->node(6)->value, V::NONE) << what;
        // Switching on, or staying off, must not ask for a rest, since the rest would clear the
        // potentials that were just set.
        EXPECT_FALSE(f.engine().CanRest) << what;
        // Losing the feed switches it off and asks for the rest that clears its outputs.
        for (std::size_t k : {0, 2, 4})
            s->node(k)->value = V::NONE;
        s->updateSupply();
        EXPECT_FALSE(s->isOn) << what;
        // Only a supply that had been on requests the rest; rows that were never fed have no
        // outputs to clear.
        EXPECT_EQ(f.engine().CanRest, c.fed) << what;
    }
}

TEST(PowerSupplyTest, InputsAskForTheSupplyPassAndOutputsFeedALoad)
{
    CircuitFixture f;
    auto s = f.place<PowerSupply>();
    auto motor = f.place<MotorDC>();
    f.wire(s->node(1), motor->node(0));
    f.wire(s->node(5), motor->node(1));
    Engine& e = f.engine();
    e.IsSimulating = true;
    e.CanUpdatePowerSupply = false;
    // Node 6 is PE and node 1 a plus output. Neither feeds the supply, so a change on them must
    // not request its pass.
    s->node(6)->setValue(V::PE);
    s->node(1)->setValue(V::NONE);
    EXPECT_FALSE(e.CanUpdatePowerSupply) << "only the inputs ask";
    s->node(2)->setValue(V::L1);
    EXPECT_TRUE(e.CanUpdatePowerSupply);
    // Completes the pair of neutral on LV and phase on C. The pass is then called by hand, since
    // setValue only requests it.
    s->node(0)->setValue(V::N);
    s->updateSupply();
    ASSERT_TRUE(s->isOn);
    EXPECT_EQ(motor->node(0)->value, V::PLUS);
    EXPECT_EQ(motor->node(1)->value, V::NEGATIVE);
    motor->updateLoad();
    EXPECT_TRUE(motor->isOn);
    // Plus on the motor's first terminal and minus on its second give this direction, so the check
    // also proves that the polarity survived the wires.
    EXPECT_TRUE(motor->isToLeft);
}

TEST(PowerSupplyTest, ARestSwitchesItOffWithoutAskingForAnother)
{
    CircuitFixture f;
    auto s = f.place<PowerSupply>();
    Engine& e = f.engine();
    e.IsSimulating = true;
    s->node(2)->value = V::L1;
    s->node(4)->value = V::L2;
    s->updateSupply();
    ASSERT_TRUE(s->isOn);
    e.CanRest = false;
    // Called on its own to look at the switch-off inside a rest. If it raised CanRest like a lost
    // feed does, every rest would lead to another one.
    s->clearValues();
    EXPECT_FALSE(s->isOn);
    EXPECT_FALSE(e.CanRest);

    // Clearing the supply's own values left the potentials on its input nodes, so the pass alone
    // switches it back on.
    s->updateSupply();
    ASSERT_TRUE(s->isOn);
    e.CanUpdatePowerSupply = false;
    e.CanRest = true;
    // Unlike clearValues alone, a full rest also empties the nodes, including the inputs, so the
    // feed has to be written again below before the supply can return.
    e.rest();
    EXPECT_FALSE(s->isOn);
    EXPECT_TRUE(e.CanUpdatePowerSupply) << "its cleared inputs ask for the supply pass";
    for (const auto& n : s->nodeList)
        EXPECT_EQ(n->value, V::NONE);
    // Fed again, the next supply pass switches it back on.
    s->node(2)->value = V::L1;
    s->node(4)->value = V::L2;
    s->updateSupply();
    EXPECT_TRUE(s->isOn);
    EXPECT_EQ(s->node(1)->value, V::PLUS);
}

TEST(PowerSupplyTest, NothingIsEvaluatedWithoutTheEngineOrTheTerminals)
{
    CircuitFixture f;
    auto s = f.place<PowerSupply>();
    s->node(0)->value = V::N;
    s->node(2)->value = V::L1;
    // The inputs still hold a valid pair, so only the lost way to the engine keeps the supply off.
    s->mProject = nullptr;
    s->updateSupply();
    EXPECT_FALSE(s->isOn);
    // Constructed directly instead of through place, so it has no terminals. Both calls must cope
    // with the empty node list rather than index into it.
    auto bare = std::make_shared<PowerSupply>(f.project.get(), 0, 0);
    bare->updateSupply();
    bare->setOn(true);
    EXPECT_TRUE(bare->nodeList.empty());
}

} // namespace
