/*
 * Follows a run from the binding of contacts to its end, and checks that stopping gives the
 * circuit back in its edit state. Binding fills each controller's contact list, a switched
 * controller marks its contacts, and a later contact pass moves their poles. The stop empties
 * those lists, clears potentials and removes the hidden links that the start drew between arrows,
 * even when it comes from a short circuit in the middle of a flood. The last tests drive the same
 * stop through the manager and the run loop, which also involve the global simulationClock and the
 * screen.
 */
#include "support/Circuit.h"
#include "support/CircuitFixture.h"

#include "components/Arrows.h"
#include "components/Buttons.h"
#include "components/Coils.h"
#include "components/Contacts.h"
#include "components/Generators.h"
#include "components/Junctions.h"
#include "components/Switches.h"
#include "editor/Manager.h"
#include "platform/DisplayLink.h"
#include "simulation/SimulationClock.h"

#include <gtest/gtest.h>

namespace {

// Turns the weak list into shared pointers, so that it can be compared with an expected list in
// one step. An expired entry becomes a null pointer in its place, so size and order are kept.
std::vector<std::shared_ptr<BaseContactControlled>> bound(const std::vector<std::weak_ptr<BaseContactControlled>>& list)
{
    std::vector<std::shared_ptr<BaseContactControlled>> out;
    for (const auto& w : list)
        out.push_back(w.lock());
    return out;
}

// Compares addresses only and never reads through c.
bool listed(const Node* n, const BaseConnector* c)
{
    return std::find(n->baseConnectorList.begin(), n->baseConnectorList.end(), c) != n->baseConnectorList.end();
}

TEST(BindContactsTest, CoilsAndControllersBindContactsOfEqualTagNumberInListOrder)
{
    CircuitFixture f;
    auto coil = f.place<CoilK>("-K", "1");
    auto k1a = f.place<ContactNO>("-K", "1");
    auto k2 = f.place<ContactNC>("-K", "2");
    auto k1b = f.place<ContactC_CO>("-K", "1");
    auto twin = f.place<CoilKM>("-K", "1");
    auto s1 = f.place<SwitchNO>("-S", "1");
    auto s1contact = f.place<ContactNONC>("-S", "1");
    auto otherSwitch = f.place<ButtonNO>("-S", "1");
    f.engine().bindContacts();
    using List = std::vector<std::shared_ptr<BaseContactControlled>>;
    // The coil was placed before both contacts and twin after them, yet both get the same list:
    // placing order decides the order within a list, not who is bound. The contact numbered 2 is
    // left out.
    EXPECT_EQ(bound(coil->contacts), (List{k1a, k1b}));
    EXPECT_EQ(bound(twin->contacts), (List{k1a, k1b}));
    EXPECT_EQ(bound(s1->contacts), (List{s1contact}));
    // The two switching elements share a tag and number, but neither appears in the other's list;
    // only the contact does.
    EXPECT_EQ(bound(otherSwitch->contacts), (List{s1contact}));
    EXPECT_TRUE(k2->isOn == false);
}

TEST(BindContactsTest, TagAndNumberAreComparedAsOneText)
{
    CircuitFixture f;
    auto coil = f.place<CoilK>("-K1", "");
    auto contact = f.place<ContactNO>("-K", "1");
    auto blankCoil = f.place<CoilK>("", "");
    auto blankContact = f.place<ContactNO>("", "");
    f.engine().bindContacts();
    // The size is asserted before the first entry is read. A count of one also shows that the two
    // pairs in this circuit do not bind across each other.
    ASSERT_EQ(coil->contacts.size(), 1u);
    EXPECT_EQ(coil->contacts[0].lock(), contact);
    ASSERT_EQ(blankCoil->contacts.size(), 1u);
    EXPECT_EQ(blankCoil->contacts[0].lock(), blankContact);
}

TEST(ClearSelectionTest, DeselectsAndUnmarksTheHalfChosenWireEnd)
{
    CircuitFixture f;
    auto coil = f.place<CoilK>();
    auto contact = f.place<ContactNO>();
    Manager& m = *f.project->manager;
    coil->setSelected(true);
    m.currentSlc = coil;
    // These two lines imitate a wire begun but not finished: the first terminal is marked as
    // pressed and remembered in node1.
    contact->node(0)->IsPressed = true;
    m.node1 = contact->nodeList[0];
    f.engine().clearSelection();
    EXPECT_FALSE(coil->isSelected);
    EXPECT_TRUE(m.currentSlc.expired());
    EXPECT_FALSE(contact->node(0)->IsPressed);
    // Only the mark is taken away; node1 still refers to the terminal, while currentSlc was
    // emptied.
    EXPECT_EQ(m.node1.lock(), contact->nodeList[0]);
}

TEST(CoilTest, PullInSwitchesBoundContactsInTheNextTicksPasses)
{
    // L1 - S1 (switch) - K1 coil - N; a ContactNO K1 feeds a junction from L1,
    // a ContactNC K1 feeds another one.
    CircuitFixture f;
    Node* l1 = f.source(VALUE::L1);
    Node* n = f.source(VALUE::N);
    auto s1 = f.place<SwitchNO>("-S", "1");
    auto coil = f.place<CoilK>("-K", "1");
    auto make = f.place<ContactNO>("-K", "1");
    auto brk = f.place<ContactNC>("-K", "1");
    auto out1 = f.place<Junction>();
    auto out2 = f.place<Junction>();
    f.wire(l1, s1->node(0));
    f.wire(s1->node(1), coil->node(0));
    f.wire(coil->node(1), n);
    f.wire(l1, make->node(0));
    f.wire(make->node(1), out1->node(0));
    f.wire(l1, brk->node(0));
    f.wire(brk->node(1), out2->node(0));
    f.start();
    // With the switch open only N reaches the coil, so it stays off, while the break contact
    // already passes L1 to its junction.
    coil->updateLoad();
    EXPECT_FALSE(coil->isOn);
    EXPECT_EQ(out2->node(1)->value, VALUE::L1);

    s1->setOn(true); // the user's tap
    // Closing the switch's pole floods L1 on to the coil and raises CanUpdateLoads, the request
    // for the load pass that follows.
    f.contactPasses(); // tick 1: the switch's pole closes
    EXPECT_EQ(coil->node(0)->value, VALUE::L1);
    EXPECT_TRUE(f.engine().CanUpdateLoads);
    coil->updateLoad(); // tick 1's load pass
    EXPECT_TRUE(coil->isOn);
    // The coil marks both contacts as on, but their poles have not moved yet: the make contact is
    // still open and the break contact still closed. They follow in the next contact passes, one
    // tick later.
    EXPECT_TRUE(make->isOn);
    EXPECT_TRUE(brk->isOn);
    EXPECT_FALSE(make->baseConnectors[0]->isEnabled);
    EXPECT_TRUE(brk->baseConnectors[0]->isEnabled);

    // Lowered first, so that the true read at the end can only come from the passes of this tick.
    f.engine().CanRest = false;
    f.contactPasses(); // tick 2
    EXPECT_TRUE(make->baseConnectors[0]->isEnabled);
    EXPECT_FALSE(brk->baseConnectors[0]->isEnabled);
    EXPECT_EQ(out1->node(1)->value, VALUE::L1);
    EXPECT_TRUE(f.engine().CanRest); // the break contact asked for a rest
}

TEST(StopTest, ReturnsEveryObjectToItsEditState)
{
    CircuitFixture f;
    Node* l1 = f.source(VALUE::L1);
    auto s1 = f.place<SwitchNO>("-S", "1");
    // The coil carries the same tag and number as the switch, so two controllers hold the one
    // contact, and the stop has to empty both lists.
    auto coil = f.place<CoilK>("-S", "1");
    auto contact = f.place<ContactNO>("-S", "1");
    auto impulse = f.place<CoilImpulse>();
    Connector* w = f.wire(l1, s1->node(0));
    f.wire(f.source(VALUE::L2), contact->node(1));
    f.project->manager->mode = MODE::SIMULATION;
    f.start();
    s1->setOn(true);
    coil->setOn(true);
    impulse->isOn = true;
    // An impulse coil that is on and not ready is the reverse of the state expected after the
    // stop, so both fields have to be reset.
    impulse->isReady = false;
    f.contactPasses();
    // Makes sure that the pole really closed; otherwise finding it open after the stop would prove
    // nothing.
    ASSERT_TRUE(contact->baseConnectors[0]->isEnabled);
    // Each flag is given the opposite of what is expected after the stop: CanUpdateLoads must end
    // up true, the other three false.
    f.engine().CanUpdateLoads = false;
    f.engine().CanRest = true;
    f.engine().CanUpdateDraw = true;
    f.engine().CanStartSimulation = true;

    f.engine().stopSimulation();
    EXPECT_FALSE(f.engine().IsSimulating);
    EXPECT_EQ(f.project->manager->mode, MODE::EDIT);
    EXPECT_TRUE(s1->contacts.empty());
    EXPECT_TRUE(coil->contacts.empty());
    EXPECT_FALSE(s1->isOn);
    EXPECT_FALSE(coil->isOn);
    EXPECT_FALSE(contact->isOn);
    EXPECT_FALSE(contact->baseConnectors[0]->isEnabled);
    EXPECT_EQ(contact->baseConnectors[0]->value, VALUE::NONE);
    EXPECT_FALSE(impulse->isOn);
    EXPECT_TRUE(impulse->isReady);
    EXPECT_EQ(w->value, VALUE::NONE);
    EXPECT_EQ(s1->node(0)->value, VALUE::NONE);
    EXPECT_EQ(l1->value, VALUE::L1); // supply points keep their potential
    EXPECT_FALSE(f.engine().CanRest);
    EXPECT_FALSE(f.engine().CanUpdateDraw);
    EXPECT_FALSE(f.engine().CanStartSimulation);
    // The reset ran while still simulating: the flags it raised stay set.
    EXPECT_TRUE(f.engine().CanUpdateLoads);

    // A second stop changes nothing.
    f.project->manager->mode = MODE::VIEW;
    // The mode was moved to VIEW first. A stop that ran its course again would show by putting it
    // back to EDIT.
    f.engine().stopSimulation();
    EXPECT_EQ(f.project->manager->mode, MODE::VIEW);
}

TEST(StopTest, SwitchingAControllerOffAtTheStopDoesNotReachItsContacts)
{
    CircuitFixture f;
    auto s1 = f.place<SwitchNO>("-S", "1");
    auto contact = f.place<ContactNO>("-S", "1");
    f.start();
    // During the run, switching the controller on marks its bound contact at once, which the next
    // check confirms.
    s1->setOn(true);
    ASSERT_TRUE(contact->isOn);
    // The contact is reset by its own resetState, after the list was emptied.
    f.engine().stopSimulation();
    EXPECT_FALSE(contact->isOn);
    EXPECT_TRUE(s1->contacts.empty());
}

// A destination arrow and the source arrow of equal tag and number; the
// start joins them by a hidden link.
struct ArrowCircuit : CircuitFixture {
    std::shared_ptr<ArrowSource> src = place<ArrowSource>();
    std::shared_ptr<ArrowDestination> dst = place<ArrowDestination>();

    explicit ArrowCircuit(bool withScreen)
        : CircuitFixture(withScreen)
    {
    }

    // Gives the newest hidden link, or null when there is none. The engine owns it, so the pointer
    // is good only as long as the engine keeps the link.
    Connector* link() { return engine().hiddenLinks.empty() ? nullptr : engine().hiddenLinks.back().get(); }
    // A weak pointer lets a test see the moment when the link is freed without keeping it alive.
    std::weak_ptr<Connector> watch() { return engine().hiddenLinks.empty() ? nullptr : engine().hiddenLinks.back(); }
};

TEST(StopTest, HiddenLinksAreRemovedAtTheStop)
{
    ArrowCircuit f(false);
    Connector* userWire = f.wire(f.source(VALUE::L1), f.src->node(0));
    f.start();
    ASSERT_TRUE(f.link());
    const std::weak_ptr<Connector> watch = f.watch();
    // The destination has no wire of its own, so L1 can only have come over the hidden link.
    EXPECT_EQ(f.dst->node(0)->value, VALUE::L1);
    EXPECT_TRUE(f.link()->isArrow);
    f.engine().stopSimulation();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(f.engine().hiddenLinks.empty());
    // The comparison is with the whole list: the hidden link is gone from the terminal, and the
    // wire drawn by the user is still on it.
    EXPECT_EQ(f.src->node(0)->baseConnectorList, std::vector<BaseConnector*>{userWire});
    EXPECT_TRUE(f.dst->node(0)->baseConnectorList.empty());
}

TEST(StopTest, LinksRemovedDuringAWalkLiveUntilTheWalkEnds)
{
    ArrowCircuit f(false);
    f.start();
    Connector* link = f.link();
    const std::weak_ptr<Connector> watch = f.watch();
    ASSERT_TRUE(link);
    {
        // While this guard lives, the engine counts as walking. The stop then takes the link off
        // both terminals at once but parks it instead of freeing it; the end of the block releases
        // it.
        Engine::Busy walking(f.engine());
        f.engine().stopSimulation();
        EXPECT_FALSE(watch.expired());
        EXPECT_EQ(f.engine().parkedLinkCount(), 1u);
        EXPECT_FALSE(listed(f.src->node(0), link));
        EXPECT_FALSE(listed(f.dst->node(0), link));
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(f.engine().parkedLinkCount(), 0u);
}

TEST(StopTest, AShortCircuitInsideAFloodThroughALinkFreesItOnlyAfterTheFlood)
{
    // L1 reaches the destination through the link; the destination's wire to
    // L2 is the conflict. The stop removes the link while the flood is still
    // walking the source terminal's copy of its list, which holds the link
    // (the sanitizer build catches any use after it is freed).
    ArrowCircuit f(true);
    f.wire(f.source(VALUE::L1), f.src->node(0));
    Connector* toL2 = f.wire(f.dst->node(0), f.source(VALUE::L2));
    // The start draws the link, floods, meets the conflict and stops, all within this call. The
    // checks below therefore see the state after the flood, with nothing left parked.
    f.start();
    EXPECT_FALSE(f.engine().IsSimulating);
    EXPECT_EQ(f.shortedAlerts(), 1);
    EXPECT_TRUE(f.engine().hiddenLinks.empty());
    EXPECT_EQ(f.engine().parkedLinkCount(), 0u);
    EXPECT_EQ(f.dst->node(0)->baseConnectorList, std::vector<BaseConnector*>{toL2});
}

TEST(StopTest, ReleasingTheProjectMidRunTakesHiddenLinksOffTheTerminals)
{
    ArrowCircuit f(false);
    f.start();
    const std::weak_ptr<Connector> watch = f.watch();
    ASSERT_FALSE(watch.expired());
    // Called with no stop before it. The fixture's own shared pointers keep both arrows alive, so
    // their terminals can still be read afterwards and must hold no link.
    f.project->releaseAll();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(f.src->node(0)->baseConnectorList.empty());
    EXPECT_TRUE(f.dst->node(0)->baseConnectorList.empty());
}

TEST(StopTest, DeletingAnArrowDuringARunTakesItsHiddenLinkWithIt)
{
    // The delete command is hidden during a run, but closing the circuit is
    // not, and the model must not depend on the editor: whichever arrow goes,
    // the link goes with it, and neither the stop nor the release touches the
    // freed terminal (the sanitizer build catches any read of it).
    struct Case {
        const char* deleted;
        const char* kept;
        bool release;
    };
    // Each arrow is deleted once before a stop and once before a release, which makes four cases.
    const Case cases[] = {{"AS", "AD", false}, {"AD", "AS", false}, {"AS", "AD", true}, {"AD", "AS", true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.deleted) + (k.release ? ", then release" : ", then stop"));
        Circuit c(R"(
            AS = ArrowSource
            AD = ArrowDestination
        )");
        c.start();
        ASSERT_EQ(c.engine().hiddenLinks.size(), 1u);
        const std::weak_ptr<Connector> link = c.engine().hiddenLinks.back();
        // Taken before the deletion, so that the same terminal can be checked after it and again
        // after the stop or release.
        Node& kept = c.terminal(k.kept, 1);
        c.remove(k.deleted);
        EXPECT_TRUE(link.expired());
        EXPECT_TRUE(c.engine().hiddenLinks.empty());
        EXPECT_TRUE(kept.baseConnectorList.empty());
        if (k.release)
            c.project->releaseAll();
        else
            c.stop();
        EXPECT_TRUE(kept.baseConnectorList.empty());
    }
}

// Every potential still on a terminal of the circuit, but the supply points'
// own, as "class.terminal=value".
std::vector<std::string> potentialsLeft(const Circuit& c)
{
    std::vector<std::string> left;
    for (const auto& v : c.project->mVisuals) {
        const auto* e = as<Element>(v.get());
        // Supply points keep their potential after a stop and would show up as false leftovers.
        // Entries that are not elements are passed over.
        if (!e || (e->kinds & Kind::SOURCE))
            continue;
        // Terminals are numbered from 1 in the text, as in the circuit descriptions, so index 0 is
        // written as ".1". The value appears as its enumerator's number.
        for (std::size_t i = 0; i < e->nodeList.size(); ++i)
            if (e->nodeList[i]->value != VALUE::NONE)
                left.push_back(e->className.toStdString() + "." + std::to_string(i + 1) + "="
                               + std::to_string(static_cast<int>(e->nodeList[i]->value)));
    }
    return left;
}

TEST(StopTest, ASupplyCutShortByItsOwnOutputLeavesNothingBehind)
{
    // The first output written meets a potential of another supply: the
    // short stops the run and resets the circuit, and the outputs after it
    // must not land on the reset circuit.
    const char* circuits[] = {
        R"(
            G = Generator3
            P = SourceL1
            G.1 - P.1
        )",
        R"(
            V = PowerSupply
            L1 = SourceL1
            N = SourceN
            M = SourceNegative
            L1.1 - V.3
            N.1 - V.1
            V.2 - M.1
        )",
    };
    for (const char* description : circuits) {
        SCOPED_TRACE(description);
        Circuit c(description, true);
        c.start();
        // The conflict may come at the start or only once a tick writes the outputs, so up to
        // three ticks are allowed, and none is run after the stop.
        for (int i = 0; i < 3 && c.isSimulating(); ++i)
            c.tick();
        EXPECT_FALSE(c.isSimulating());
        EXPECT_EQ(c.shortedAlerts(), 1);
        EXPECT_EQ(potentialsLeft(c), std::vector<std::string>{});
    }
}

TEST(StopTest, AShortOfAGeneratorLeavesNoFalseShortForTheNextRun)
{
    Circuit c(R"(
        G = Generator3
        P = SourceL1
    )",
              true);
    // The reference is kept so that exactly this wire can be removed between the two runs.
    Connector& wire = c.wire("G", 1, "P", 1);
    c.start();
    c.tick(2);
    ASSERT_FALSE(c.isSimulating());
    ASSERT_EQ(c.shortedAlerts(), 1);
    // Stopped, and the wire moved to the generator's L2 output: nothing runs,
    // so nothing can conflict.
    c["G"].setPosition(POSITION_SWITCH::OFF);
    wire.remove();
    c.wire("P", 1, "G", 2);
    c.start();
    c.tick(2);
    EXPECT_TRUE(c.isSimulating());
    // Still the one alert of the first run; the second run must add none.
    EXPECT_EQ(c.shortedAlerts(), 1);
    EXPECT_FALSE(c.isOn("G"));
    // The generator is off, so terminal 2 holds L1 only because the source is now wired to it.
    // Terminal 1 lost its wire and must be empty, with nothing kept from the first run.
    EXPECT_EQ(c.value("G", 2), VALUE::L1);
    EXPECT_EQ(c.value("G", 1), VALUE::NONE);
    c.stop();
}

TEST(ManagerStopTest, StopsTheLoopZeroesTheClockAndStopsTheEngine)
{
    CircuitFixture f(true);
    // A reference to the project's own slot, so the loop assigned next is the one that the manager
    // will stop.
    auto& loop = f.project->mainThread->cgTimer;
    loop = std::make_unique<platform::DisplayLink>();
    loop->start([] {});
    // Any value but zero would do; it lets the check below see that the stop set the clock back.
    simulationClock = 1234.5;
    f.start();
    f.project->manager->mode = MODE::SIMULATION;
    f.project->manager->stopSimulation(f.screen.get());
    EXPECT_FALSE(loop->isRunning());
    EXPECT_FALSE(loop->isValid());
    EXPECT_EQ(simulationClock, 0.0);
    EXPECT_FALSE(f.engine().IsSimulating);
    EXPECT_EQ(f.project->manager->mode, MODE::EDIT);
    // An ordinary stop opens no short-circuit alert.
    EXPECT_EQ(f.shortedAlerts(), 0);
}

TEST(ManagerStopTest, WithoutALoopTheClockIsLeftAlone)
{
    CircuitFixture f;
    simulationClock = 99;
    // The flag is set directly, which gives the engine something to stop without a loop or a
    // started circuit. The manager also has to manage with a null screen.
    f.engine().IsSimulating = true;
    f.project->manager->stopSimulation(nullptr);
    EXPECT_EQ(simulationClock, 99.0);
    EXPECT_FALSE(f.engine().IsSimulating);
    // The clock is a global that outlives the fixture, so it is set back to keep 99 out of later
    // tests.
    simulationClock = 0;
}

TEST(RunTest, TheLoopRunsACircuitWithoutAnInteractionState)
{
    Circuit c(R"(
        L1 = SourceL1
        N = SourceN
        H = Lamp
        L1.1 - H.1
        H.2 - N.1
    )");
    // From here the project has no manager, so the start, the tick and the stop must all work
    // without one.
    c.project->manager.reset();
    c.project->mainThread->startRun();
    // If the start created a display link, it is paused, so that only the explicit tick below
    // moves the run forward.
    if (const auto& link = c.project->mainThread->cgTimer)
        link->pause();
    c.tick();
    EXPECT_TRUE(c.isOn("H"));
    c.project->mainThread->stopRun();
    EXPECT_FALSE(c.isSimulating());
    EXPECT_FALSE(c.isOn("H"));
}

TEST(RunTest, AScreenThatIsGoneIsNoLongerAsked)
{
    Circuit c(R"(
        L1 = SourceL1
        L2 = SourceL2
        L1.1 - L2.1
    )",
              true);
    EXPECT_EQ(c.project->screen(), c.screen.get());
    // Once the screen is destroyed the project must answer null, so it may not keep the screen
    // alive or hand out a stale pointer.
    c.screen.reset();
    EXPECT_EQ(c.project->screen(), nullptr);
    c.start(); // the short stops the run; no alert, no bars, no redraw asked of anyone
    EXPECT_FALSE(c.isSimulating());
}

TEST(RunTest, TheScreenIsToldOfTheShortAndOfTheBarsOnceTheRunHasStopped)
{
    Circuit c(kShortL1L2ThroughSwitch, true);
    c.start();
    // The number of updates so far is noted, because the start already causes at least one; only a
    // higher count at the end shows that the stop was reported too.
    const int barsWhileRunning = c.screen->barUpdates;
    EXPECT_GE(barsWhileRunning, 1);
    // The press alone does not end the run. The tick after it closes the switch between L1 and L2,
    // and that causes the short.
    c.press("S");
    c.tick();
    EXPECT_FALSE(c.isSimulating());
    EXPECT_EQ(c.project->manager->mode, MODE::EDIT);
    EXPECT_EQ(c.shortedAlerts(), 1);
    EXPECT_GT(c.screen->barUpdates, barsWhileRunning);
}

} // namespace
