#include "support/CircuitFixture.h"
#include "support/TickClock.h"

#include "components/DelayContacts.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

QString label(const Element& e) { return e.labelInsides.at(0)->label; }

// The timing step of a delay contact over ticks `from` to `to`.
Timeline timer(CircuitFixture& f, TickClock& clock, BaseDelayContact& c, int from, int to)
{
    return clock.run(f.engine(), c, from, to, [&](int) { c.updateTimer(); });
}

int firstSwitch(const Timeline& t) { return t.switches.empty() ? -1 : t.switches.front(); }

TEST(DelayContactTest, OnDelayCountsDownAndSwitchesOnAtTheFirstTickAtItsEnd)
{
    CircuitFixture f;
    TickClock clock;
    auto c = f.place<ContactDelayOnNO>();
    f.start();
    c->setOn(true); // the coil pulls in on tick 0
    EXPECT_FALSE(c->isOn);
    const Timeline r = timer(f, clock, *c, 0, 100);
    EXPECT_EQ(r.at(0), "2");
    EXPECT_EQ(r.at(1), "1");
    EXPECT_EQ(r.at(40), "1");
    EXPECT_EQ(r.at(41), "0");
    EXPECT_EQ(firstSwitch(r), 80);
    EXPECT_EQ(r.at(100), "0"); // kept while on
    // The label is rewritten only when its seconds change; the switch asks
    // for a redraw too.
    EXPECT_EQ(r.redraws, (std::vector<int>{1, 41, 80}));
    EXPECT_FALSE(c->IsDelay);
    EXPECT_EQ(c->StartTime, 0);
    // The pole follows in the next tick's closing pass.
    EXPECT_FALSE(c->baseConnectors[0]->isEnabled);
    f.contactPasses();
    EXPECT_TRUE(c->baseConnectors[0]->isEnabled);
}

TEST(DelayContactTest, OnDelayCancelledByTheCoilAndNotRestartedByARepeat)
{
    CircuitFixture f;
    TickClock clock;
    auto c = f.place<ContactDelayOnNC>();
    f.start();
    c->setOn(true);
    timer(f, clock, *c, 0, 60);
    c->setOn(false); // released at 1.5 s
    EXPECT_FALSE(c->isOn);
    EXPECT_FALSE(c->IsDelay);
    EXPECT_EQ(label(*c), "2");
    EXPECT_EQ(firstSwitch(timer(f, clock, *c, 61, 200)), -1);

    c->setOn(true); // tick 200
    clock.at(240);
    c->setOn(true); // a repeat while counting changes nothing
    EXPECT_EQ(firstSwitch(timer(f, clock, *c, 201, 300)), 280);

    // Already on: a repeat counts anew, and its end changes nothing but the label.
    clock.at(300);
    c->setOn(true);
    EXPECT_TRUE(c->IsDelay);
    const Timeline again = timer(f, clock, *c, 300, 400);
    EXPECT_TRUE(c->isOn);
    EXPECT_EQ(again.redraws.back(), 380);
}

TEST(DelayContactTest, OffDelayIsOnAtOnceAndGoesOffItsDelayAfterTheRelease)
{
    CircuitFixture f;
    TickClock clock;
    auto c = f.place<ContactDelayOffNO>();
    f.start();
    c->setOn(true);
    EXPECT_TRUE(c->isOn);
    EXPECT_EQ(label(*c), "2");
    timer(f, clock, *c, 0, 10);
    clock.at(10);
    c->setOn(false); // released on tick 10
    EXPECT_TRUE(c->isOn);
    const Timeline r = timer(f, clock, *c, 10, 120);
    EXPECT_EQ(r.at(10), "2");
    EXPECT_EQ(r.at(11), "1");
    EXPECT_EQ(r.at(51), "0");
    EXPECT_EQ(firstSwitch(r), 90);
    EXPECT_EQ(r.at(90), "2");
    EXPECT_EQ(c->lastValue, 0);

    // Energised again while counting: the count is cancelled, it stays on.
    c->setOn(true);
    clock.at(200);
    c->setOn(false);
    timer(f, clock, *c, 200, 230);
    c->setOn(true);
    EXPECT_FALSE(c->IsDelay);
    EXPECT_EQ(label(*c), "2");
    EXPECT_EQ(firstSwitch(timer(f, clock, *c, 231, 400)), -1);
    EXPECT_TRUE(c->isOn);
}

TEST(DelayContactTest, ADelayEditedWhileCountingMovesTheEnd)
{
    CircuitFixture f;
    TickClock clock;
    auto c = f.place<ContactDelayOnC_CO>();
    f.start();
    c->setOn(true);
    timer(f, clock, *c, 0, 40);
    c->setDelay(5);
    EXPECT_EQ(label(*c), "5");
    const Timeline r = timer(f, clock, *c, 41, 250);
    EXPECT_EQ(r.at(41), "3");
    EXPECT_EQ(firstSwitch(r), 200);
}

TEST(DelayContactTest, TheStopLeavesItIdleWithTheDelayShown)
{
    for (const bool offDelay : {false, true}) {
        CircuitFixture f;
        TickClock clock;
        std::shared_ptr<BaseDelayContact> c;
        if (offDelay)
            c = f.place<ContactDelayOffNCNO>();
        else
            c = f.place<ContactDelayOnNCNO>();
        f.start();
        c->setOn(true);
        if (offDelay)
            c->setOn(false);
        timer(f, clock, *c, 0, 50);
        ASSERT_TRUE(c->IsDelay);
        f.engine().stopSimulation();
        EXPECT_FALSE(c->isOn);
        EXPECT_FALSE(c->IsDelay);
        EXPECT_EQ(c->StartTime, 0);
        EXPECT_EQ(c->lastValue, 0);
        EXPECT_EQ(label(*c), "2");
        EXPECT_FALSE(c->baseConnectors[1]->isEnabled); // the make path, at rest
    }
}

TEST(DelayContactTest, DelaysFromOutsideAreKeptFiniteAndInRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double delay;
        const char* shown; // on the first tick of the count
        int switchesAt;    // tick of the switch; -1: not within 100 ticks
    };
    // Beyond what a circuit file holds: the largest value below 2^63 it does.
    const char* largest = "9223372036854774784";
    const Case cases[] = {{nan, "0", 0}, {-3, "-3", 0}, {inf, largest, -1}, {1e300, largest, -1}, {0.6, "0", 24}};
    for (const Case& c : cases) {
        // Through the setter, and written straight into the field as a
        // reader of a damaged file could.
        for (const bool direct : {false, true}) {
            CircuitFixture f;
            TickClock clock;
            auto d = f.place<ContactDelayOffNO>();
            f.start();
            if (direct)
                d->index1Delay = c.delay;
            else
                d->setDelay(c.delay);
            EXPECT_TRUE(std::isfinite(d->index1Delay) || direct);
            d->setOn(true);
            d->setOn(false);
            const Timeline r = timer(f, clock, *d, 0, 100);
            EXPECT_EQ(firstSwitch(r), c.switchesAt) << c.delay;
            EXPECT_EQ(r.at(0), c.shown) << c.delay;
        }
    }
}

} // namespace
