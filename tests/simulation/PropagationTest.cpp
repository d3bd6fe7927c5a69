/*
 * Checks how potentials spread from supply points through wires, junctions, contacts and diodes,
 * and when two of them meeting counts as a short circuit. The usual path is to place elements in a
 * CircuitFixture, wire their terminals, call start and read the values left on terminals and
 * connectors. Wiring comes before the start, and a pole closed afterwards carries its value on at
 * once. Tests of short circuits build the fixture with a screen, so that the alerts can be counted
 * next to the engine's IsSimulating flag.
 */
#include "support/CircuitFixture.h"

#include "components/Coils.h"
#include "components/Contacts.h"
#include "components/Junctions.h"
#include "editor/Manager.h"

#include <gtest/gtest.h>

namespace {

const char* name(VALUE v)
{
    // The table is indexed by the enumerator's number, so its order has to follow the declaration
    // of VALUE, and a new enumerator needs its entry at the same position.
    static const char* names[] = {"NONE", "L1", "L2", "L3", "N", "PLUS", "NEGATIVE", "ZERO", "PE", "MOTOR"};
    return names[static_cast<int>(v)];
}

TEST(SupplyPairTest, OnlyTwoDifferentAlternatingOrTwoDifferentDirectValues)
{
    // Both loops run over this list, which gives 100 pairs: each pair in both orders, and each
    // value with itself.
    const VALUE all[] = {VALUE::NONE, VALUE::L1, VALUE::L2, VALUE::L3, VALUE::N,
                         VALUE::PLUS, VALUE::NEGATIVE, VALUE::ZERO, VALUE::PE, VALUE::MOTOR};
    const auto alternating = [](VALUE v) { return v == VALUE::L1 || v == VALUE::L2 || v == VALUE::L3 || v == VALUE::N; };
    const auto direct = [](VALUE v) { return v == VALUE::PLUS || v == VALUE::NEGATIVE; };
    for (VALUE a : all) {
        for (VALUE b : all) {
            // L1 with N differs and both alternate, so a pair is expected; L1 with PLUS mixes the
            // two groups and is none. NONE, ZERO, PE and MOTOR are in neither group, so they pair
            // with nothing.
            const bool expected = a != b && ((alternating(a) && alternating(b)) || (direct(a) && direct(b)));
            EXPECT_EQ(Engine::isSupplyPair(a, b), expected) << name(a) << ", " << name(b);
        }
    }
    // The cases the circuit relies on, spelled out.
    EXPECT_TRUE(Engine::isSupplyPair(VALUE::L1, VALUE::L2));
    EXPECT_TRUE(Engine::isSupplyPair(VALUE::N, VALUE::L3));
    EXPECT_TRUE(Engine::isSupplyPair(VALUE::PLUS, VALUE::NEGATIVE));
    EXPECT_FALSE(Engine::isSupplyPair(VALUE::L1, VALUE::L1));
    EXPECT_FALSE(Engine::isSupplyPair(VALUE::PLUS, VALUE::N));
    EXPECT_FALSE(Engine::isSupplyPair(VALUE::PE, VALUE::L1));
    EXPECT_FALSE(Engine::isSupplyPair(VALUE::NONE, VALUE::NONE));
}

TEST(PropagationTest, PotentialsReachALoadAndEnergiseIt)
{
    CircuitFixture f;
    auto coil = f.place<CoilK>();
    auto j = f.place<Junction>();
    f.wire(f.source(VALUE::L1), j->node(0));
    f.wire(j->node(1), coil->node(0));
    f.wire(f.source(VALUE::N), coil->node(1));
    f.engine().CanUpdateLoads = false;
    f.start();
    EXPECT_EQ(j->node(1)->value, VALUE::L1);
    EXPECT_EQ(coil->node(0)->value, VALUE::L1);
    EXPECT_EQ(coil->node(1)->value, VALUE::N);
    EXPECT_EQ(j->baseConnectors[0]->value, VALUE::L1);
    // The load is evaluated by an explicit call. Its terminals hold L1 and N, which form a supply
    // pair, so the coil comes on.
    coil->updateLoad();
    EXPECT_TRUE(coil->isOn);
}

TEST(PropagationTest, NothingFloodsWhileNotSimulating)
{
    CircuitFixture f;
    auto j = f.place<Junction>();
    Node* l1 = f.source(VALUE::L1);
    Connector* w = f.wire(l1, j->node(0));
    // The fixture was never started, so even a direct call from a live supply point must leave the
    // wire and the terminal at NONE.
    f.engine().propagate(l1);
    EXPECT_EQ(w->value, VALUE::NONE);
    EXPECT_EQ(j->node(0)->value, VALUE::NONE);
}

TEST(PropagationTest, TwoEqualSourcesOnOneTerminalAreNoShortCircuit)
{
    CircuitFixture f(true);
    auto j = f.place<Junction>();
    Connector* w1 = f.wire(f.source(VALUE::L1), j->node(0));
    // Both wires end at the same terminal, so one flood brings L1 to a place where L1 already
    // stands. Only a different value there would be a conflict.
    Connector* w2 = f.wire(f.source(VALUE::L1), j->node(0));
    f.start();
    EXPECT_TRUE(f.engine().IsSimulating);
    EXPECT_EQ(f.shortedAlerts(), 0);
    EXPECT_EQ(w1->value, VALUE::L1);
    EXPECT_EQ(w2->value, VALUE::L1);
    EXPECT_EQ(j->node(1)->value, VALUE::L1);
}

TEST(PropagationTest, TwoDifferentSourcesOnOneTerminalStopTheRunOnce)
{
    CircuitFixture f(true);
    auto j = f.place<Junction>();
    f.wire(f.source(VALUE::L1), j->node(0));
    Connector* second = f.wire(f.source(VALUE::L2), j->node(0));
    // Set before the start, so that the EDIT read below shows that the short circuit changed the
    // mode.
    f.project->manager->mode = MODE::SIMULATION;
    f.start();
    EXPECT_FALSE(f.engine().IsSimulating);
    EXPECT_EQ(f.project->manager->mode, MODE::EDIT);
    EXPECT_EQ(f.shortedAlerts(), 1);
    // The stop returned everything to its edit state.
    EXPECT_EQ(j->node(0)->value, VALUE::NONE);
    EXPECT_EQ(second->value, VALUE::NONE);
    // Another flood or carry now does nothing, and no second alert opens.
    f.engine().propagate(j->node(0));
    f.engine().shortCircuit();
    EXPECT_EQ(f.shortedAlerts(), 1);
}

TEST(PropagationTest, DiodePassesPlusForwardAndNegativeBackwardOnly)
{
    // One supply is wired to one end of the diode; passes tells whether the other end must take
    // the same value or stay at NONE.
    struct Case {
        bool atAnode;
        VALUE v;
        bool passes;
    };
    const Case cases[] = {
        {true, VALUE::PLUS, true},      {false, VALUE::PLUS, false}, {false, VALUE::NEGATIVE, true},
        {true, VALUE::NEGATIVE, false}, {true, VALUE::L1, false},    {false, VALUE::L1, false},
        {true, VALUE::N, false},
    };
    for (const Case& c : cases) {
        // A fresh circuit for each case keeps the potentials of one case out of the next.
        CircuitFixture f;
        auto d = f.place<Diode>();
        Node* anode = d->node(0);
        Node* cathode = d->node(1);
        // The rest of the case relies on terminal 0 being the anode and terminal 1 the cathode, so
        // a changed order ends the test here.
        ASSERT_EQ(anode->nature, NATURE::DIODE_P);
        ASSERT_EQ(cathode->nature, NATURE::DIODE_N);
        f.wire(f.source(c.v), c.atAnode ? anode : cathode);
        f.start();
        Node* far = c.atAnode ? cathode : anode;
        // For NEGATIVE at the cathode the far end is the anode, which must read NEGATIVE; for L1
        // at the anode the far end is the cathode, which must read NONE.
        EXPECT_EQ(far->value, c.passes ? c.v : VALUE::NONE) << name(c.v) << (c.atAnode ? " at anode" : " at cathode");
        // A value that the diode blocks is no conflict, so the run goes on.
        EXPECT_TRUE(f.engine().IsSimulating);
    }
}

TEST(PropagationTest, DiodeAcrossTheSupplyInItsConductingDirectionIsAShortCircuit)
{
    CircuitFixture f(true);
    auto d = f.place<Diode>();
    f.wire(f.source(VALUE::PLUS), d->node(0));
    // PLUS may pass to the cathode and NEGATIVE to the anode, so each would land on the other. The
    // run still ends with a single alert.
    f.wire(f.source(VALUE::NEGATIVE), d->node(1));
    f.start();
    EXPECT_FALSE(f.engine().IsSimulating);
    EXPECT_EQ(f.shortedAlerts(), 1);
}

TEST(PropagationTest, DiodeReachedTwiceWithPlusAtItsAnodeRaisesNothing)
{
    CircuitFixture f(true);
    auto d = f.place<Diode>();
    f.wire(f.source(VALUE::PLUS), d->node(0));
    // The second PLUS reaches an anode that already holds PLUS, with PLUS already passed to the
    // cathode. Equal values on both sides must not be taken for a short.
    f.wire(f.source(VALUE::PLUS), d->node(0));
    f.start();
    EXPECT_TRUE(f.engine().IsSimulating);
    EXPECT_EQ(d->node(1)->value, VALUE::PLUS);
    EXPECT_EQ(f.shortedAlerts(), 0);
}

TEST(PropagationTest, OpenPolesStopTheFloodAndClosingCarriesTheValue)
{
    CircuitFixture f(true);
    auto k = f.place<ContactNO>();
    Node* l1 = f.source(VALUE::L1);
    f.wire(l1, k->node(0));
    f.start();
    EXPECT_EQ(k->node(0)->value, VALUE::L1);
    EXPECT_EQ(k->node(1)->value, VALUE::NONE);
    // Closing the pole through this call carries L1 across immediately; no contact pass or tick is
    // needed in between.
    k->baseConnectors[0]->setEnabledReporting(true);
    EXPECT_EQ(k->node(1)->value, VALUE::L1);
    EXPECT_EQ(k->baseConnectors[0]->value, VALUE::L1);
}

TEST(PropagationTest, ClosingAPoleBetweenDifferentPotentialsIsAShortCircuit)
{
    CircuitFixture f(true);
    auto k = f.place<ContactNO>();
    f.wire(f.source(VALUE::L1), k->node(0));
    f.wire(f.source(VALUE::N), k->node(1));
    f.start();
    // While the pole is open, L1 and N may stand on its two sides. This check ties the stop below
    // to the closing alone.
    ASSERT_TRUE(f.engine().IsSimulating);
    k->baseConnectors[0]->setEnabledReporting(true);
    EXPECT_FALSE(f.engine().IsSimulating);
    EXPECT_EQ(f.shortedAlerts(), 1);
}

TEST(PropagationTest, ProbeWithdrawalClearsOnlyWhatCarriesTheProbe)
{
    CircuitFixture f;
    auto a = f.place<Junction3>();
    auto b = f.place<Junction>();
    auto open = f.place<ContactNO>();
    auto other = f.place<Junction>();
    Connector* ab = f.wire(a->node(1), b->node(0));
    f.wire(a->node(2), open->node(0));
    Connector* live = f.wire(f.source(VALUE::L1), other->node(0));
    f.start();
    // Setting the value floods it at once, through the junctions and up to the open pole, as the
    // next three checks confirm.
    a->node(0)->setValue(VALUE::MOTOR);
    ASSERT_EQ(b->node(1)->value, VALUE::MOTOR);
    ASSERT_EQ(open->node(0)->value, VALUE::MOTOR);
    ASSERT_EQ(open->node(1)->value, VALUE::NONE);
    // A disabled connector is not walked, whatever it carries.
    open->baseConnectors[0]->value = VALUE::MOTOR;

    a->node(0)->retractValue();
    for (Node* n : {a->node(0), a->node(1), a->node(2), b->node(0), b->node(1), open->node(0)})
        EXPECT_EQ(n->value, VALUE::NONE);
    EXPECT_EQ(ab->value, VALUE::NONE);
    EXPECT_EQ(a->baseConnectors[1]->value, VALUE::NONE);
    // The withdrawal did not cross the disabled pole, so the value planted on it is still there.
    // The separate L1 net is untouched as well.
    EXPECT_EQ(open->baseConnectors[0]->value, VALUE::MOTOR);
    EXPECT_EQ(live->value, VALUE::L1);
    EXPECT_EQ(other->node(1)->value, VALUE::L1);
}

TEST(PropagationTest, ProbeWithdrawalStopsAtOtherValues)
{
    CircuitFixture f;
    auto a = f.place<Junction>();
    f.start();
    a->node(0)->setValue(VALUE::MOTOR);
    // A connector of the probed net that some other flood re-valued.
    a->baseConnectors[0]->value = VALUE::L1;
    a->node(0)->retractValue();
    EXPECT_EQ(a->node(0)->value, VALUE::NONE);
    // The connector between the terminals now reads L1, so the withdrawal ends there and the
    // terminal behind it keeps the probe value.
    EXPECT_EQ(a->node(1)->value, VALUE::MOTOR);
}

// A chain far longer than any circuit needs: the flood walks it with its own
// stack, so neither a normal nor a sanitizer build runs out of call stack.
struct JunctionChain : CircuitFixture {
    static constexpr int kLength = 5000;
    std::vector<std::shared_ptr<Junction>> chain;

    explicit JunctionChain(bool withScreen)
        : CircuitFixture(withScreen)
    {
        chain.reserve(kLength);
        // The first junction has no predecessor, so 5000 junctions get 4999 wires. Terminal 0 of
        // the first and terminal 1 of the last stay free for the supplies.
        for (int i = 0; i < kLength; ++i) {
            chain.push_back(place<Junction>());
            if (i > 0)
                wire(chain[i - 1]->node(1), chain[i]->node(0));
        }
    }
};

TEST(PropagationTest, AFiveThousandJunctionChainFloodsToItsEnd)
{
    JunctionChain f(false);
    f.wire(f.source(VALUE::L1), f.chain.front()->node(0));
    f.start();
    EXPECT_EQ(f.chain.back()->node(1)->value, VALUE::L1);
    EXPECT_TRUE(f.engine().IsSimulating);
}

TEST(PropagationTest, AShortCircuitAtTheFarEndOfALongChainStopsTheRunOnce)
{
    JunctionChain f(true);
    f.wire(f.chain.back()->node(1), f.source(VALUE::L2));
    f.wire(f.source(VALUE::L1), f.chain.front()->node(0));
    f.start();
    EXPECT_FALSE(f.engine().IsSimulating);
    EXPECT_EQ(f.shortedAlerts(), 1);
    // Junction 2500 lies midway between the two supplies; NONE there shows that the reset covers
    // the inside of the chain too.
    EXPECT_EQ(f.chain[f.kLength / 2]->node(0)->value, VALUE::NONE);
}

} // namespace
