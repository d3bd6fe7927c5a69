/*
 * Tests what the engine does around the tick loop: linking arrows, clearing potentials in a rest,
 * and preparing a run. Each test builds a small circuit from text, starts it or calls one engine
 * step directly, and then reads terminal values, lamps and the engine's request flags. Those flags
 * carry work from one step to the next: CanRest asks for a clearing, which in turn asks for a new
 * spread and a new look at the loads. The later tests stop, edit and start again, since a second
 * run may reuse what the first one kept.
 */
#include "support/Circuit.h"

#include "components/Arrows.h"
#include "components/BaseJunction.h"
#include "components/Coils.h"
#include "platform/DisplayLink.h"
#include "simulation/SimulationClock.h"

#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A terminal's list mixes the user's wires with the hidden links, and only isArrow tells them
// apart. In the test below, A has three entries, one drawn wire and two links, and two are
// returned. The pointers are borrowed.
std::vector<BaseConnector*> hiddenLinksAt(const Node& n)
{
    std::vector<BaseConnector*> out;
    for (BaseConnector* c : n.baseConnectorList)
        if (c->isArrow)
            out.push_back(c);
    return out;
}

TEST(LinkArrowsTest, EachDestinationJoinsTheFirstSourceOfEqualTagAndNumber)
{
    // A and B share X 1, so D1 and D2 both go to A, the earlier one. D4 finds C. D3 has a number
    // no source has, and D5 differs from X in case only, which leaves three links in all.
    Circuit f(R"(
        A = ArrowSource X 1
        B = ArrowSource X 1
        C = ArrowSource Y 1
        D1 = ArrowDestination X 1
        D2 = ArrowDestination X 1
        D3 = ArrowDestination X 2
        D4 = ArrowDestination Y 1
        D5 = ArrowDestination x 1
        L1 = SourceL1
        L1.1 - A.1
    )");
    // Called without start(), so no spread follows and D1 stays at NONE although L1 is wired to A.
    f.engine().linkArrows();
    EXPECT_EQ(f.value("D1", 1), VALUE::NONE); // made before the run: pushes nothing
    ASSERT_EQ(f.engine().hiddenLinks.size(), 3u);
    // Gives null for no link and also for more than one, so a doubled link fails the comparisons
    // below just as a missing one does. The destination must be node1 and the source node2.
    const auto linkedTo = [&](const char* dst) -> Node* {
        const auto links = hiddenLinksAt(f.terminal(dst, 1));
        if (links.size() != 1)
            return nullptr;
        EXPECT_EQ(links[0]->node1, &f.terminal(dst, 1)) << dst;
        return links[0]->node2;
    };
    EXPECT_EQ(linkedTo("D1"), &f.terminal("A", 1));
    EXPECT_EQ(linkedTo("D2"), &f.terminal("A", 1));
    EXPECT_EQ(linkedTo("D4"), &f.terminal("C", 1));
    EXPECT_TRUE(hiddenLinksAt(f.terminal("D3", 1)).empty());
    EXPECT_TRUE(hiddenLinksAt(f.terminal("D5", 1)).empty()); // texts compare case-sensitively
    EXPECT_TRUE(hiddenLinksAt(f.terminal("B", 1)).empty());
    EXPECT_EQ(hiddenLinksAt(f.terminal("A", 1)).size(), 2u);
    // Hidden links are in no list of the project: never drawn, hit or saved.
    for (const auto& v : f.project->mVisuals)
        EXPECT_FALSE(v->kinds & Kind::CONNECTOR && static_cast<BaseConnector*>(v.get())->isArrow);
}

// L1 feeds a lamp through a switch and a junction; a second lamp hangs on
// L1 directly.
const char* const kTwoLamps = R"(
    L1 = SourceL1
    N = SourceN
    S = SwitchNO -S 1
    J = Junction
    H1 = Lamp
    H2 = Lamp
    L1.1 - S.1
    S.2 - J.1
    J.2 - H1.1
    H1.2 - N.1
    L1.1 - H2.1
    H2.2 - N.1
)";

TEST(RestTest, WithoutARequestNothingChanges)
{
    Circuit f(kTwoLamps);
    f.start();
    Engine& e = f.engine();
    // start() raises some of these flags itself, so they are lowered first; one found up
    // afterwards can only come from rest().
    e.CanUpdateGen = e.CanUpdateDraw = e.CanStartSimulation = false;
    f.engine().rest();
    EXPECT_FALSE(e.CanUpdateGen);
    EXPECT_FALSE(e.CanUpdateDraw);
    EXPECT_FALSE(e.CanStartSimulation);
    // H2 hangs on L1 directly and got its value from the spread in start(). A rest that had run
    // would have left NONE here.
    EXPECT_EQ(f.value("H2", 1), VALUE::L1);
}

TEST(RestTest, ClearsEveryValueButTheSuppliesAndAsksForASpread)
{
    Circuit f(kTwoLamps);
    f.start();
    Engine& e = f.engine();
    e.CanRest = true;
    e.CanUpdateGen = e.CanUpdateDraw = e.CanStartSimulation = e.CanUpdateLoads = false;
    // Called on its own and not through tick(), because a tick would spread the potentials again
    // and hide what was cleared.
    e.rest();
    EXPECT_FALSE(e.CanRest);
    EXPECT_TRUE(e.CanUpdateGen);
    EXPECT_TRUE(e.CanUpdateDraw);
    EXPECT_TRUE(e.CanStartSimulation);
    EXPECT_TRUE(e.CanUpdateLoads); // the lamps' terminals were cleared
    for (const auto& v : f.project->mVisuals) {
        if (auto* w = as<BaseConnector>(v.get())) {
            EXPECT_EQ(w->value, VALUE::NONE);
        }
    }
    EXPECT_EQ(f.value("H2", 1), VALUE::NONE);
    EXPECT_EQ(f.value("S", 1), VALUE::NONE);
    EXPECT_EQ(f.get<BaseJunction>("J").baseConnectors[0]->value, VALUE::NONE);
    // The supplies keep their values, so the spread asked for above still has potentials to start
    // from.
    EXPECT_EQ(f.value("L1", 1), VALUE::L1);
    EXPECT_EQ(f.value("N", 1), VALUE::N);
}

TEST(RestTest, AnOpenedPathLosesItsValuesAndTheRestIsSpreadAgainInTheSameTick)
{
    Circuit f(kTwoLamps);
    f.start();
    f.press("S");
    f.tick();
    ASSERT_TRUE(f.isOn("H1"));
    ASSERT_EQ(f.value("J", 2), VALUE::L1);

    // A switch toggles on each press, so this one opens it.
    f.press("S");
    f.tick(); // opening pass, rest, spread, closing pass, loads
    EXPECT_FALSE(f.isOn("H1"));
    EXPECT_EQ(f.value("S", 2), VALUE::NONE);
    EXPECT_EQ(f.value("J", 1), VALUE::NONE);
    EXPECT_EQ(f.value("J", 2), VALUE::NONE);
    EXPECT_EQ(f.value("H1", 1), VALUE::NONE);
    // Only the side behind the switch goes dark. The other end of H1 is wired to N and has its
    // value back within the tick, as has S.1 on the feed side.
    EXPECT_EQ(f.value("H1", 2), VALUE::N);
    EXPECT_EQ(f.value("S", 1), VALUE::L1);
    EXPECT_TRUE(f.isOn("H2"));
    // Both requests are used up inside the tick; a CanRest left up would ask for another clearing
    // on the next one.
    EXPECT_FALSE(f.engine().CanRest);
    EXPECT_FALSE(f.engine().CanStartSimulation);
}

// A rest writes back only the values that changed since its last write-back,
// while nothing else has written one: what others wrote meanwhile must still
// be cleared.
TEST(RestTest, APotentialAFloodOverTheObjectsLeftIsClearedByTheNextRest)
{
    Circuit f(kTwoLamps);
    f.start();
    f.engine().CanRest = true;
    // The switch is open, so this rest ends with the junction dark, and NONE is what it last wrote
    // there.
    f.tick();
    ASSERT_EQ(f.value("J", 2), VALUE::NONE);
    // As a supply's pass would between two rests.
    f.terminal("J", 2).setValue(VALUE::L2);
    // The flood runs along the wire to the lamp at once, without a tick.
    ASSERT_EQ(f.value("H1", 1), VALUE::L2);
    // To this rest the result for J is NONE again, the same as last time. Skipping the write as
    // unchanged would leave L2 standing on J and H1.
    f.engine().CanRest = true;
    f.tick();
    EXPECT_EQ(f.value("J", 1), VALUE::NONE);
    EXPECT_EQ(f.value("J", 2), VALUE::NONE);
    EXPECT_EQ(f.value("H1", 1), VALUE::NONE);
    EXPECT_FALSE(f.isOn("H1"));
    EXPECT_EQ(f.value("H2", 1), VALUE::L1);
}

TEST(RestTest, TheWiresAtAnArrowKeepTheirPotentialThroughTheArrowsOwnRest)
{
    Circuit f(R"(
        L1 = SourceL1
        N = SourceN
        A = ArrowSource -REF 1
        D = ArrowDestination -REF 1
        H = Lamp
        H.2 - N.1
    )");
    // Drawn here and not in the text, to get hold of the wires themselves. The potential passes
    // L1, this wire, A, the hidden link, D, the second wire and the lamp.
    const Connector& fed = f.wire("L1", 1, "A", 1);
    const Connector& feeding = f.wire("D", 1, "H", 1);
    f.start();
    // Repeated because the second and third rests start from what the one before them left.
    for (int k = 0; k < 3; ++k) {
        f.engine().CanRest = true;
        f.tick();
        EXPECT_EQ(fed.value, VALUE::L1) << k;
        EXPECT_EQ(feeding.value, VALUE::L1) << k;
        EXPECT_EQ(f.value("H", 1), VALUE::L1) << k;
        EXPECT_TRUE(f.isOn("H")) << k;
    }
}

TEST(StartTest, PreparesTheRunInOrder)
{
    Circuit f(R"(
        L1 = SourceL1
        N = SourceN
        A = ArrowSource -REF 1
        D = ArrowDestination -REF 1
        K = CoilK -K 1
        C = ContactNO -K 1
        L1.1 - A.1
        D.1 - K.1
        K.2 - N.1
    )");
    Manager& m = *f.project->manager;
    // A selection and two lowered flags are set up so that the checks below can show start()
    // changing them.
    f["C"].setSelected(true);
    m.currentSlc = f["C"].shared_from_this();
    f.engine().CanUpdateLoads = false;
    f.engine().CanUpdateGen = false;
    f.start();
    EXPECT_EQ(m.mode, MODE::SIMULATION);
    EXPECT_TRUE(f.engine().IsSimulating);
    EXPECT_TRUE(f.engine().CanUpdateLoads);
    EXPECT_TRUE(f.engine().CanUpdateGen);
    EXPECT_FALSE(f["C"].isSelected);
    // The contact still lives in the project, so an expired pointer means that start() reset it.
    EXPECT_TRUE(m.currentSlc.expired());
    ASSERT_EQ(f.get<BaseCoil>("K").contacts.size(), 1u);
    // Spread at once, across the arrows, before any tick.
    EXPECT_EQ(f.value("K", 1), VALUE::L1);
    EXPECT_EQ(f.value("K", 2), VALUE::N);
    // The coil has L1 and N across it already, but it pulls in only when a tick runs.
    EXPECT_FALSE(f.isOn("K"));
    ASSERT_TRUE(f.project->mainThread->cgTimer);
    EXPECT_TRUE(f.project->mainThread->cgTimer->isValid());

    // A second start while running links, binds and spreads nothing again.
    f.project->manager->startSimulation(nullptr);
    EXPECT_EQ(f.engine().hiddenLinks.size(), 1u);
    EXPECT_EQ(f.get<BaseCoil>("K").contacts.size(), 1u);
}

// A start after a run spreads over what that run kept, where nothing has
// changed; each edit between the runs must show in the second run as it
// would in a first one.
TEST(StartTest, ASecondRunFollowsTheEditsMadeSinceTheFirst)
{
    // The edit text only labels failures. apply changes the stopped circuit, and lampOn is what
    // the second run must show.
    struct Case {
        const char* edit;
        std::function<void(Circuit&)> apply;
        bool lampOn;
    };
    const std::vector<Case> cases = {
        {"none", [](Circuit&) {}, true},
        {"the destination takes the tag of an unfed source",
         [](Circuit& f) { f["D"].setNumber(QStringLiteral("2")); }, false},
        {"the lamp is wired to the fed source directly",
         [](Circuit& f) {
             // The new number pairs D with B, which nothing feeds, so the lamp can be lit only
             // through the new wire from A.
             f["D"].setNumber(QStringLiteral("2"));
             f.wire("A", 1, "H", 1);
         },
         true},
        {"the feed of the source is deleted",
         [](Circuit& f) { f.remove(QStringLiteral("W")); }, false},
        {"the wire to the source is deleted", [](Circuit& f) { f.unwire("W", 2, "A", 1); }, false},
        {"the wire to the source is deleted and drawn again",
         [](Circuit& f) {
             // The circuit ends up the same as before, but the wire is a new one.
             f.unwire("W", 2, "A", 1);
             f.wire("W", 2, "A", 1);
         },
         true},
        {"the lamp's wire is deleted", [](Circuit& f) { f.unwire("D", 1, "H", 1); }, false},
        {"the lamp's wire is deleted, and one drawn from the feed and one to the destination",
         [](Circuit& f) {
             // The lamp is now fed from the junction's third terminal, while D passes its
             // potential on to B instead.
             f.unwire("D", 1, "H", 1);
             f.wire("W", 3, "H", 1);
             f.wire("D", 1, "B", 1);
         },
         true},
    };
    for (const Case& test : cases) {
        Circuit f(R"(
            L1 = SourceL1
            N = SourceN
            W = Junction4
            A = ArrowSource -REF 1
            B = ArrowSource -REF 2
            D = ArrowDestination -REF 1
            H = Lamp
            L1.1 - W.1
            W.2 - A.1
            D.1 - H.1
            H.2 - N.1
        )");
        f.start();
        f.tick(2);
        ASSERT_TRUE(f.isOn("H")) << test.edit;
        f.stop();
        test.apply(f);
        f.start();
        f.tick(2);
        EXPECT_EQ(f.isOn("H"), test.lampOn) << test.edit;
        // The terminal is checked besides the lamp, so a potential left over from the first run
        // fails the case even if the lamp is dark.
        EXPECT_EQ(f.value("H", 1) != VALUE::NONE, test.lampOn) << test.edit;
        f.stop();
    }
}

// A start after a run takes back the bindings of coils to contacts that the
// stop kept, unless a tag or the list has changed since they were made,
// during the run or after it.
TEST(StartTest, ASecondRunBindsCoilsToTheContactsTheirTagsNowName)
{
    // duringTheRun chooses whether apply comes before or after the stop. newLampOn concerns H2,
    // which only addContact creates, so H2 is looked up only when it is true.
    struct Case {
        const char* edit;
        bool duringTheRun;
        std::function<void(Circuit&)> apply;
        bool lampOn;
        bool newLampOn;
    };
    // No coil has number 2, so the contact must stay open in the second run, and H dark.
    const auto retag = [](Circuit& f) { f["C"].setNumber(QStringLiteral("2")); };
    // Only the tag is set. The number stays as load() gives it, and H2 can light only if it
    // matches the coil's.
    const auto addContact = [](Circuit& f) {
        f.load(QStringLiteral("C2"), QStringLiteral("ContactNO")).setTag(QStringLiteral("-K"));
        f.load(QStringLiteral("H2"), QStringLiteral("Lamp"));
        f.wire("L1", 1, "C2", 1);
        f.wire("C2", 2, "H2", 1);
        f.wire("H2", 2, "N", 1);
    };
    const std::vector<Case> cases = {
        {"none", false, [](Circuit&) {}, true, false},
        {"the contact takes another number", false, retag, false, false},
        {"the contact takes another number during the run", true, retag, false, false},
        {"a contact of the coil is added during the run", true, addContact, true, true},
    };
    for (const Case& test : cases) {
        Circuit f(R"(
            L1 = SourceL1
            N = SourceN
            K = CoilK -K 1
            C = ContactNO -K 1
            H = Lamp
            L1.1 - K.1
            K.2 - N.1
            L1.1 - C.1
            C.2 - H.1
            H.2 - N.1
        )");
        f.start();
        // The coil pulls in on one tick and its contact closes on a later one, so a single tick
        // would be too few.
        f.tick(3);
        ASSERT_TRUE(f.isOn("H")) << test.edit;
        if (test.duringTheRun) {
            test.apply(f);
            f.tick();
        }
        f.stop();
        if (!test.duringTheRun)
            test.apply(f);
        f.start();
        f.tick(3);
        EXPECT_EQ(f.isOn("H"), test.lampOn) << test.edit;
        if (test.newLampOn) {
            EXPECT_TRUE(f.isOn("H2")) << test.edit;
        }
        f.stop();
    }
}

TEST(StartTest, DropsAHalfChosenWireEndWithItsMark)
{
    Circuit f("C = ContactNO");
    Manager& m = *f.project->manager;
    Node& end = f.terminal("C", 1);
    // A half-drawn wire shows in two places, the manager's weak node1 and the marks on the
    // terminal, and start() has to clear both.
    m.node1 = f["C"].nodeList[0];
    end.IsPressed = true;
    end.isHold = true;
    f.start();
    EXPECT_TRUE(m.node1.expired());
    EXPECT_FALSE(end.IsPressed);
    EXPECT_FALSE(end.isHold);
}

TEST(StartTest, NeverStacksASecondTimerAndStartsAFreshOneAfterAStop)
{
    CircuitFixture f;
    MainThread& loop = *f.project->mainThread;
    f.start();
    // Still read after the stop, so the loop must keep the stopped link until the next start. That
    // start replaces it, and this pointer must not be used from then on.
    platform::DisplayLink* first = loop.cgTimer.get();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isRunning());
    loop.start();
    EXPECT_EQ(loop.cgTimer.get(), first);

    f.stop();
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(first->isValid());
    EXPECT_EQ(simulationClock, 0.0);
    f.start(); // the stopped link is replaced by a live one
    ASSERT_TRUE(loop.cgTimer);
    EXPECT_TRUE(loop.cgTimer->isValid());
    EXPECT_TRUE(loop.cgTimer->isRunning());
    f.stop();
}

TEST(StartTest, TheDisplayLinkTicksTheLoop)
{
    Circuit f;
    // The qualified call bypasses Circuit's own start(), as this test needs ticks that come from
    // the link and not from tick().
    f.CircuitFixture::start(); // keeps the link running
    simulationClock = 0;
    // Handles events while it waits and returns on the first tick, or fails after two seconds.
    EXPECT_TRUE(QTest::qWaitFor([] { return simulationClock != 0; }, 2000));
    EXPECT_EQ(simulationClock, f.clock);
    f.stop();
    EXPECT_EQ(simulationClock, 0.0);
}

} // namespace
