/*
 * Drives the four kinds of timer coil tick by tick and checks when they switch, what countdown
 * they show and when they are redrawn. The Timer fixture writes the supply straight onto the
 * coil's two nodes, then runs updateLoad and updateTimer on each tick while TickClock records a
 * Timeline. Forty ticks make one second. Tick numbers carry on from one run to the next, so a
 * switch is expected at the tick where its delay began plus 40 times the delay.
 */
#include "support/CircuitFixture.h"
#include "support/TickClock.h"

#include "components/Catalogue.h"
#include "components/Contacts.h"
#include "components/TimerCoils.h"

#include <gtest/gtest.h>

namespace {

QString label(const Element& e) { return e.labelInsides.at(0)->label; }

// A timer coil whose supply the test switches, with a contact of its tag
// and number bound to it, run through the load and timing steps of each tick.
template <class Coil>
struct Timer {
    // Members are initialised in the order declared, and the coil and contact are placed in f, so
    // f must come before them.
    CircuitFixture f;
    TickClock clock;
    std::shared_ptr<Coil> coil = f.place<Coil>("-KT", "1");
    std::shared_ptr<ContactNO> contact = f.place<ContactNO>("-KT", "1");
    bool supplied = false;

    Timer() { f.start(); }

    void supply(bool on)
    {
        supplied = on;
        // No wires are involved: the potentials are set by hand on the coil's own nodes.
        coil->node(0)->value = on ? VALUE::L1 : VALUE::NONE;
        coil->node(1)->value = on ? VALUE::N : VALUE::NONE;
    }

    // Ticks `from` to `to`, the supply switched to `on` on the first one.
    Timeline run(int from, int to, bool on)
    {
        return clock.run(f.engine(), *coil, from, to, [&](int n) {
            // The supply changes before updateLoad, so the coil meets it on the same tick and its
            // delay counts from `from`, not from one tick later.
            if (n == from)
                supply(on);
            coil->updateLoad();
            coil->updateTimer();
        });
    }
};

TEST(TimerCoilTest, OnDelayCountsItsSecondsAndPullsInAtTheFirstTickAtItsEnd)
{
    Timer<CoilDelayOn> t;
    t.coil->setDelay(3);
    EXPECT_EQ(label(*t.coil), "3");
    // The label shows the whole seconds left, rounded down: 80 ticks left at tick 40 show 2, 79
    // left at tick 41 show 1. From tick 81 it shows 0, although the coil pulls in only at 120.
    const Timeline r = t.run(0, 200, true);
    const std::map<int, const char*> shown = {{0, "3"},   {1, "2"},   {40, "2"},  {41, "1"},
                                              {80, "1"},  {81, "0"},  {119, "0"}, {200, "0"}};
    for (const auto& [tick, text] : shown)
        EXPECT_EQ(r.at(tick), text) << "tick " << tick;
    EXPECT_EQ(r.switches, std::vector<int>{120});
    EXPECT_TRUE(t.contact->isOn);
    // The label is rewritten once a second, and the pull-in is drawn.
    EXPECT_EQ(r.redraws, (std::vector<int>{1, 41, 81, 120}));
}

TEST(TimerCoilTest, OnDelayReleasedEarlyStaysOffAndStartsAfreshNextTime)
{
    Timer<CoilDelayOn> t;
    t.run(0, 39, true);
    const Timeline off = t.run(40, 59, false);
    EXPECT_TRUE(off.switches.empty());
    EXPECT_EQ(label(*t.coil), "2");
    EXPECT_FALSE(t.coil->IsDelay);
    // The 40 ticks counted before the release are not credited: with the default 2 s the end is 60
    // + 80 = 140, not 100.
    EXPECT_EQ(t.run(60, 200, true).switches, std::vector<int>{140});
    // Released while held in: out at once, the delay shown again.
    EXPECT_EQ(t.run(201, 210, false).switches, std::vector<int>{201});
    EXPECT_FALSE(t.contact->isOn);
    EXPECT_EQ(label(*t.coil), "2");
}

TEST(TimerCoilTest, AZeroDelayPullsInOnTheTickOfTheSupply)
{
    Timer<CoilDelayOn> t;
    t.coil->setDelay(0);
    EXPECT_EQ(t.run(0, 5, true).switches, std::vector<int>{0});
}

TEST(TimerCoilTest, OffDelayHoldsOnThroughAShortBreak)
{
    Timer<CoilDelayOff> t;
    EXPECT_EQ(t.run(0, 9, true).switches, std::vector<int>{0});
    EXPECT_TRUE(t.contact->isOn);
    // The break lasts 40 ticks, half of the default off-delay of 80.
    const Timeline gap = t.run(10, 49, false);
    EXPECT_TRUE(gap.switches.empty());
    EXPECT_EQ(gap.at(10), "2");
    EXPECT_EQ(gap.at(11), "1");
    // Back before the end: still on, the contacts are told so again.
    t.contact->isOn = false;
    const Timeline back = t.run(50, 59, true);
    EXPECT_TRUE(back.switches.empty());
    // The contact was cleared by hand, so finding it on shows that the coil told it again without
    // switching itself.
    EXPECT_TRUE(t.contact->isOn);
    EXPECT_EQ(back.at(50), "2");
    EXPECT_FALSE(t.coil->IsDelay);

    const Timeline end = t.run(60, 200, false);
    // The earlier break leaves nothing behind: the whole delay runs again, 60 + 80 = 140.
    EXPECT_EQ(end.switches, std::vector<int>{140});
    EXPECT_EQ(end.at(140), "2");
    EXPECT_FALSE(t.contact->isOn);
}

TEST(TimerCoilTest, OnOffDelayPullsInLateAndDropsOutLate)
{
    Timer<CoilDelayOnOff> t;
    t.coil->setDelayOn(2);
    t.coil->setDelayOff(3);
    EXPECT_EQ(label(*t.coil), "3"); // the value just set
    const Timeline in = t.run(0, 100, true);
    EXPECT_EQ(in.at(0), "2");
    EXPECT_EQ(in.at(1), "1");
    EXPECT_EQ(in.switches, std::vector<int>{80});
    // Held in, it shows 0.
    EXPECT_EQ(in.at(81), "0");
    EXPECT_EQ(in.at(100), "0");

    const Timeline out = t.run(101, 300, false);
    // The off-delay, shown the moment the supply drops, counts from this tick.
    EXPECT_EQ(out.at(101), "3");
    EXPECT_EQ(out.at(102), "2");
    // The off-delay of 3 s runs from the tick the supply dropped: 101 + 120 = 221.
    EXPECT_EQ(out.switches, std::vector<int>{221});
    EXPECT_EQ(out.at(221), "2"); // the on-delay again
    EXPECT_FALSE(t.coil->isDelayOff);
    EXPECT_FALSE(t.coil->isDelayOn);
}

TEST(TimerCoilTest, OnOffDelayEnergisedDuringItsOffDelayDropsOutAndWaitsTheWholeOnDelay)
{
    Timer<CoilDelayOnOff> t;
    t.run(0, 100, true);
    ASSERT_TRUE(t.coil->isOn);
    const Timeline gap = t.run(101, 140, false);
    EXPECT_EQ(gap.at(102), "1"); // counting its default 2 s
    EXPECT_TRUE(gap.switches.empty());
    const Timeline back = t.run(141, 300, true);
    // Left alone, the off-delay would end at 101 + 80 = 181. The supply's return at 141 ends it at
    // once, and the on-delay then runs in full: 141 + 80 = 221.
    EXPECT_EQ(back.switches, (std::vector<int>{141, 221}));
    EXPECT_EQ(back.at(141), "2");
}

TEST(TimerCoilTest, FlasherAlternatesWhileEnergised)
{
    Timer<CoilFlasher> t;
    t.coil->setDelayOn(2);
    t.coil->setDelayOff(1);
    EXPECT_EQ(label(*t.coil), "1");
    const Timeline r = t.run(0, 250, true);
    // On at once for 2 s, off 1 s, on 2 s, ...
    EXPECT_EQ(r.switches, (std::vector<int>{0, 80, 120, 200, 240}));
    EXPECT_EQ(r.at(0), "2");
    EXPECT_EQ(r.at(81), "0"); // the off phase of 1 s
    EXPECT_TRUE(t.contact->isOn);

    for (const int stopAt : {260, 330}) { // in an on phase, in an off phase
        // A new coil for each pass, with the default delays instead of the 2 and 1 set above.
        Timer<CoilFlasher> u;
        u.run(0, stopAt - 1, true);
        u.run(stopAt, stopAt + 50, false);
        EXPECT_FALSE(u.coil->isOn) << stopAt;
        EXPECT_FALSE(u.contact->isOn) << stopAt;
        EXPECT_FALSE(u.coil->isFlashOn) << stopAt;
        EXPECT_EQ(label(*u.coil), "2") << stopAt;
    }
}

TEST(TimerCoilTest, TheStopLeavesEveryKindIdle)
{
    const auto check = [](auto& t, const char* idle, const char* name) {
        t.run(0, 90, true);
        t.run(91, 100, false); // an off-delay, where the kind has one
        // The first run is long enough for a 2 s on-delay to end at 80. The off-delays of 7 s and
        // 5 s set below began at 91 and are still counting at tick 100, so the stop has to cancel
        // them.
        t.f.engine().stopSimulation();
        EXPECT_FALSE(t.coil->isOn) << name;
        EXPECT_FALSE(t.coil->IsDelay) << name;
        EXPECT_EQ(t.coil->StartTime, 0) << name;
        EXPECT_EQ(t.coil->lastValue, 0) << name;
        EXPECT_EQ(label(*t.coil), idle) << name;
    };
    Timer<CoilDelayOn> on;
    check(on, "2", "on");
    Timer<CoilDelayOff> off;
    off.coil->setDelay(7);
    check(off, "7", "off");
    Timer<CoilDelayOnOff> both;
    both.coil->setDelayOff(5);
    // The idle label is the on-delay, 2, even though the off-delay of 5 was the last value set.
    check(both, "2", "on/off");
    EXPECT_FALSE(both.coil->isDelayOn);
    EXPECT_FALSE(both.coil->isDelayOff);
    Timer<CoilFlasher> flasher;
    check(flasher, "2", "flasher");
    EXPECT_FALSE(flasher.coil->isFlashOn);
}

TEST(TimerCoilTest, CountdownLabelsAtCreation)
{
    struct Case {
        const char* name;
        QPointF r0, r90, r180, r270;
    };
    const Case cases[] = {
        {"CoilDelayOn", {68, 68}, {60, 75}, {53, 68}, {60, 60}},
        {"CoilDelayOff", {68, 68}, {60, 75}, {53, 68}, {60, 60}},
        {"CoilDelayOnOff", {74, 68}, {60, 82}, {45, 68}, {60, 54}},
        {"CoilFlasher", {68, 68}, {60, 75}, {53, 68}, {60, 60}},
    };
    for (const Case& c : cases) {
        CircuitFixture f;
        auto e = Catalogue::create(c.name, f.project.get(), 0, 0);
        ASSERT_EQ(e->labelInsides.size(), 1u) << c.name;
        const LabelInside& l = *e->labelInsides.front();
        EXPECT_EQ(l.label, "2") << c.name;
        EXPECT_EQ(l.size, 22) << c.name;
        EXPECT_EQ(QPointF(l.x0, l.y0), c.r0) << c.name;
        EXPECT_EQ(QPointF(l.x90, l.y90), c.r90) << c.name;
        EXPECT_EQ(QPointF(l.x180, l.y180), c.r180) << c.name;
        EXPECT_EQ(QPointF(l.x270, l.y270), c.r270) << c.name;
        EXPECT_EQ(e->node(0)->tagNumber, "A1") << c.name;
        EXPECT_EQ(e->node(1)->tagNumber, "A2") << c.name;
    }
    // One delay: the on and off settings are stored, not shown.
    CircuitFixture f;
    auto on = f.place<CoilDelayOn>();
    on->setDelayOn(9);
    on->setDelayOff(8);
    EXPECT_EQ(label(*on), "2");
    // The setting is kept even though the label still shows the single delay.
    EXPECT_EQ(on->index2DelayOn, 9);
}

TEST(TimerCoilTest, TimingGoesOnWithoutTheEngine)
{
    Timer<CoilDelayOn> t;
    t.run(0, 10, true);
    // The clock's run needs an engine by reference, and the project's own is destroyed on the next
    // line, so a separate one stands by.
    Engine detached(nullptr);
    t.f.project->engine.reset();
    // Only updateTimer runs here, so the load state found at tick 10 stands. The count begun at
    // tick 0 still ends at 80.
    const Timeline r = t.clock.run(detached, *t.coil, 11, 100, [&](int) { t.coil->updateTimer(); });
    EXPECT_EQ(r.switches, std::vector<int>{80});
    EXPECT_TRUE(r.redraws.empty());
}

} // namespace
