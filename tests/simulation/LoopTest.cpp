#include "support/Circuit.h"

#include "components/Arrows.h"
#include "components/BaseButton.h"
#include "components/Coils.h"
#include "platform/DisplayLink.h"
#include "simulation/IDelayed.h"
#include "simulation/SimulationClock.h"

#include <QCoreApplication>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

// Stand-ins that write down which pass reached them. One may be asked to
// raise a flag again when a given pass reaches it (`raise`, `raiseIn`).
class RecordingContact : public BaseContact {
public:
    // Its terminals are joined by a pole of a kind the base rule leaves to
    // the contact's own pass, as a selector switch's are: both contact
    // passes visit it on every tick.
    RecordingContact(MProject* p, double x, double y)
        : BaseContact(p, x, y)
    {
        for (int i = 1; i <= 2; ++i)
            nodeList.push_back(std::make_shared<Node>(p, this, QString::number(i), DIRECTION::TOP, i, NATURE::CONTACT));
        baseConnectors.push_back(std::make_shared<BaseConnector>(p, node(0), node(1)));
        baseConnectors.back()->elementType = ELEMENT_TYPE::SELECTOR;
    }
    Log* log = nullptr;
    void applyContactState(bool closing) override { log->push_back(closing ? "close" : "open"); }
    void clearValues() override { log->push_back("rest"); }
};

class RecordingLoad : public MLoad, public IDelayed {
public:
    RecordingLoad(MProject* p, double x, double y)
        : MLoad(p, x, y)
    {
        kinds |= Kind::POWER_SUPPLY | Kind::GENERATOR | Kind::DELAYED;
    }
    Log* log = nullptr;
    bool Engine::*raise = nullptr;
    std::string raiseIn;

    void updateSupply() override { record("supply"); }
    void updateGenerator() override { record("generator"); }
    void updateLoad() override { record("load"); }
    void updateTimer() override { record("timer"); }
    IDelayed* delayed() override { return this; }

private:
    void record(const char* what)
    {
        log->push_back(what);
        if (raise && raiseIn == what)
            engine()->*raise = true;
    }
};

class RecordingImpulse : public CoilImpulse {
public:
    using CoilImpulse::CoilImpulse;
    Log* log = nullptr;
    bool Engine::*raise = nullptr;
    void setOn(bool on) override
    {
        log->push_back("latch");
        if (raise)
            engine()->*raise = true;
        CoilImpulse::setOn(on);
    }
};

class RecordingButton : public BaseButton {
public:
    RecordingButton(MProject* p, double x, double y)
        : BaseButton(p, x, y)
    {
    }
    Log* log = nullptr;
    void setOn(bool on) override
    {
        log->push_back(on ? "press" : "release");
        BaseButton::setOn(on);
    }
};

// A running circuit of one of each stand-in, ticked once so that the start's
// requests are served.
struct Passes : Circuit {
    Log log;
    std::shared_ptr<RecordingContact> contact = adopt(std::make_shared<RecordingContact>(project.get(), 0, 0));
    std::shared_ptr<RecordingLoad> load = adopt(std::make_shared<RecordingLoad>(project.get(), 0, 0));
    std::shared_ptr<RecordingImpulse> impulse = place<RecordingImpulse>();
    std::shared_ptr<RecordingButton> button = adopt(std::make_shared<RecordingButton>(project.get(), 0, 0));

    Passes()
    {
        contact->log = load->log = impulse->log = button->log = &log;
        // Energised for good (a rest leaves supply terminals alone), so it
        // toggles whenever the latch pass finds it ready. Made so before the
        // run: a terminal's nature is part of the circuit a run is built from.
        for (const auto& n : impulse->nodeList)
            n->nature = NATURE::SOURCE;
        start();
        tick();
        impulse->node(0)->value = VALUE::L1;
        impulse->node(1)->value = VALUE::N;
        log.clear();
    }

    void raiseEveryFlag()
    {
        Engine& e = engine();
        e.CanRest = e.CanUpdatePowerSupply = e.CanUpdateGen = e.CanUpdateLoads = e.CanUpdateCoilLatch = true;
        project->manager->clickable = button;
        e.CanButton = true;
    }
};

TEST(LoopTest, PassesRunInTheirFixedOrder)
{
    Passes f;
    f.raiseEveryFlag();
    f.tick();
    EXPECT_EQ(f.log, (Log{"open", "rest", "close", "supply", "generator", "load", "latch", "timer", "release"}));
    EXPECT_TRUE(f.project->manager->clickable.expired());
    const Engine& e = f.engine();
    EXPECT_FALSE(e.CanRest || e.CanStartSimulation || e.CanUpdatePowerSupply || e.CanUpdateGen || e.CanUpdateLoads
                 || e.CanUpdateCoilLatch || e.CanButton || e.CanUpdateDraw);
}

TEST(LoopTest, AnIdleTickRunsTheContactAndTimingPassesOnly)
{
    Passes f;
    f.tick();
    EXPECT_EQ(f.log, (Log{"open", "close", "timer"}));
    EXPECT_EQ(simulationClock, f.clock);
}

TEST(LoopTest, AFlagRaisedDuringItsOwnPassIsAbsorbedByIt)
{
    struct Case {
        bool Engine::*flag;
        const char* pass;
    };
    const Case cases[] = {
        {&Engine::CanUpdatePowerSupply, "supply"},
        {&Engine::CanUpdateGen, "generator"},
        {&Engine::CanUpdateLoads, "load"},
        {&Engine::CanUpdateCoilLatch, "latch"},
    };
    for (const Case& c : cases) {
        Passes f;
        f.load->raise = c.flag;
        f.load->raiseIn = c.pass;
        if (c.flag == &Engine::CanUpdateCoilLatch)
            f.impulse->raise = c.flag;
        f.engine().*c.flag = true;
        f.tick();
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), c.pass), 1) << c.pass;
        EXPECT_FALSE(f.engine().*c.flag) << c.pass;
        f.log.clear();
        f.tick();
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), c.pass), 0) << c.pass;
    }
}

TEST(LoopTest, TheReleasePassReleasesOnlyAPushButton)
{
    Passes f;
    Manager& m = *f.project->manager;
    m.clickable = f.contact;
    f.engine().CanButton = true;
    f.tick();
    EXPECT_FALSE(f.engine().CanButton);
    EXPECT_EQ(m.clickable.lock(), f.contact); // not a push button: kept
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "release"), 0);

    m.clickable = f.button;
    f.tick(); // without the finger leaving, nothing is released
    EXPECT_EQ(m.clickable.lock(), f.button);
}

TEST(LoopTest, ARedrawIsRequestedOnlyWhenSomethingChanged)
{
    Circuit f(R"(
        L1 = SourceL1
        N = SourceN
        S = SwitchNO -S 1
        H = Lamp
        L1.1 - S.1
        S.2 - H.1
        H.2 - N.1
    )",
              true);
    f.start();
    f.tick();
    f.screen->redraws = 0;

    f.tick(3);
    EXPECT_EQ(f.screen->redraws, 0);

    f.press("S");
    f.screen->redraws = 0; // the touch itself redraws at once
    f.tick();
    EXPECT_FALSE(f.engine().CanUpdateDraw);
    EXPECT_EQ(f.screen->redraws, 1);
}

TEST(LoopTest, AChangeOverNeverBridgesItsTwoPaths)
{
    // L1 on the break path and L2 on the make path of a change-over: were the
    // make path to close before the break path opened, the common terminal
    // would join L1 and L2.
    Circuit f(R"(
        L1 = SourceL1
        L2 = SourceL2
        N = SourceN
        S = SwitchNO -S 1
        K = CoilK -K 1
        C = ContactC_CO -K 1
        H = Lamp
        L1.1 - S.1
        S.2 - K.1
        K.2 - N.1
        L1.1 - C.2
        L2.1 - C.3
        C.1 - H.1
        H.2 - N.1
    )",
              true);
    f.start();
    f.tick();
    ASSERT_EQ(f.value("C", 1), VALUE::L1);
    f.press("S");
    f.tick();
    ASSERT_TRUE(f.isOn("K"));
    f.tick();
    EXPECT_TRUE(f.isSimulating());
    EXPECT_EQ(f.shortedAlerts(), 0);
    EXPECT_EQ(f.value("C", 1), VALUE::L2);
    EXPECT_TRUE(f.isOn("H"));

    f.press("S"); // and back
    f.tick(2);
    EXPECT_TRUE(f.isSimulating());
    EXPECT_EQ(f.value("C", 1), VALUE::L1);
}

// A component of the generator family that counts the generator passes.
class CountingGenerator : public Element {
public:
    CountingGenerator(MProject* p, double x, double y)
        : Element(p, x, y)
    {
        kinds |= Kind::GENERATOR;
    }
    int passes = 0;
    bool wasSimulating = false;
    void updateGenerator() override
    {
        ++passes;
        wasSimulating = isSimulating();
    }
};

TEST(LoopTest, AShortCircuitEndsTheTickAndTheRun)
{
    Circuit f(kShortL1L2ThroughSwitch, true);
    auto gen = f.adopt(std::make_shared<CountingGenerator>(f.project.get(), 0, 0));
    auto timer = f.adopt(std::make_shared<RecordingLoad>(f.project.get(), 0, 0));
    Log log;
    timer->log = &log;
    f.start();
    f.tick();
    gen->passes = 0;
    log.clear();

    f.press("S");
    f.tick(); // the closing pass shorts L1 and L2
    EXPECT_FALSE(f.isSimulating());
    EXPECT_EQ(f.project->manager->mode, MODE::EDIT);
    EXPECT_EQ(f.shortedAlerts(), 1);
    EXPECT_EQ(simulationClock, 0.0);
    EXPECT_FALSE(f.project->mainThread->cgTimer->isValid());
    // The closing pole raised the generator request, yet no later pass of the
    // tick ran on the reset circuit.
    EXPECT_TRUE(f.engine().CanUpdateGen);
    EXPECT_EQ(gen->passes, 0);
    EXPECT_EQ(log, Log{});

    f.tick(); // a stray call after the stop does nothing
    EXPECT_EQ(gen->passes, 0);
    EXPECT_EQ(simulationClock, 0.0);
    EXPECT_EQ(f.shortedAlerts(), 1);
}

TEST(LoopTest, LinksRemovedByAShortInsideATickAreFreedAfterIt)
{
    // The switch joins L1 to the destination arrow, which the hidden link
    // already holds at L2.
    Circuit f(R"(
        L1 = SourceL1
        L2 = SourceL2
        S = SwitchNO -S 1
        A = ArrowSource -REF 1
        D = ArrowDestination -REF 1
        L2.1 - A.1
        L1.1 - S.1
        S.2 - D.1
    )",
              true);
    f.start();
    ASSERT_EQ(f.value("S", 2), VALUE::L2);
    const std::weak_ptr<Connector> link = f.engine().hiddenLinks.front();
    f.press("S");
    f.tick();
    EXPECT_FALSE(f.isSimulating());
    EXPECT_EQ(f.shortedAlerts(), 1);
    EXPECT_TRUE(link.expired());
    EXPECT_EQ(f.engine().parkedLinkCount(), 0u);
    EXPECT_EQ(f.terminal("D", 1).baseConnectorList.size(), 1u);
}

TEST(LoopTest, ThePassesFollowChangesOfTheProjectsList)
{
    Circuit f(R"(
        L1 = SourceL1
        N = SourceN
        H1 = Lamp
        L1.1 - H1.1
        H1.2 - N.1
    )");
    f.start();
    f.tick();
    ASSERT_TRUE(f.isOn("H1"));

    // A lamp added during the run is served by the next tick's load pass.
    f.build(R"(
        H2 = Lamp
        L1.1 - H2.1
        H2.2 - N.1
    )");
    f.tick();
    EXPECT_TRUE(f.isOn("H2"));

    // One taken out of the list is let go by the next tick at the latest.
    // (The fixture's name table holds every component once.)
    auto& visuals = f.project->mVisuals;
    const auto takeOut = [&](const char* name) {
        MVisual* v = &f[name];
        visuals.erase(std::find_if(visuals.begin(), visuals.end(), [v](const auto& p) { return p.get() == v; }));
        v->remove();
        return v->weak_from_this();
    };
    const std::weak_ptr<MVisual> h1 = takeOut("H1");
    f.tick();
    EXPECT_EQ(h1.use_count(), 1);
    EXPECT_TRUE(f.isSimulating());

    // After the stop the loop holds nothing: what the editor deletes goes.
    f.stop();
    EXPECT_EQ(takeOut("H2").use_count(), 1);
}

} // namespace
