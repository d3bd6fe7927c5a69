#include "support/Circuit.h"

#include "components/Selectors.h"

#include <type_traits>

#include <gtest/gtest.h>

namespace {

using P = POSITION_SWITCH;

// A selector fed with L1 at its common terminal, run by the loop.
template <class Selector>
struct SelectorCircuit {
    explicit SelectorCircuit(const QString& more = {})
    {
        const QString name = std::is_same_v<Selector, SwitchC_3P> ? "SwitchC_3P" : "SwitchC_3P_O";
        c.build("L1 = SourceL1\nS = " + name + " -S 1\nL1.1 - S.1\n" + more);
        s = &c.get<Selector>("S");
        c.start();
        c.tick();
    }

    Circuit c{{}, true};
    Selector* s = nullptr;

    void tick() { c.tick(); }

    // Which position terminals carry L1, by their names.
    std::string live() const
    {
        std::string out;
        for (std::size_t k = 1; k < s->nodeList.size(); ++k)
            if (s->node(k)->value == VALUE::L1)
                out += std::to_string(k + 1);
        return out;
    }

    std::string closed() const
    {
        std::string out;
        for (std::size_t k = 0; k < s->baseConnectors.size(); ++k)
            if (s->baseConnectors[k]->isEnabled)
                out += std::to_string(k + 1);
        return out;
    }
};

TEST(SelectorTest, MovesOfTheThreePositionSelector)
{
    struct Case {
        P from, chosen;
        P stored;               // right after the choice
        const char* tick1;      // live position terminals after tick 1
        const char* tick2;      // ... and after tick 2
        P settled;
    };
    const Case cases[] = {
        {P::I, P::II, P::II, "3", "3", P::II},
        {P::II, P::I, P::I, "2", "2", P::I},
        {P::II, P::III, P::III, "4", "4", P::III},
        {P::III, P::II, P::II, "3", "3", P::II},
        // Between the outer positions the middle one conducts for one tick.
        {P::I, P::III, P::I2III, "3", "4", P::III},
        {P::III, P::I, P::III2I, "3", "2", P::I},
    };
    for (const Case& c : cases) {
        SelectorCircuit<SwitchC_3P> t;
        // Reach the starting position through the middle, settled.
        t.s->setPosition(c.from == P::III ? P::II : c.from);
        t.tick();
        t.s->setPosition(c.from);
        t.tick();
        t.tick();
        ASSERT_EQ(t.s->positionSwitch, c.from);

        t.s->setPosition(c.chosen);
        EXPECT_EQ(t.s->positionSwitch, c.stored);
        t.tick();
        EXPECT_EQ(t.live(), c.tick1) << static_cast<int>(c.from) << " to " << static_cast<int>(c.chosen);
        EXPECT_EQ(t.s->positionSwitch, c.settled);
        t.tick();
        EXPECT_EQ(t.live(), c.tick2) << static_cast<int>(c.from) << " to " << static_cast<int>(c.chosen);
        EXPECT_EQ(t.s->positionSwitch, c.settled);
        EXPECT_FALSE(t.s->isOn);
        EXPECT_EQ(t.c.shortedAlerts(), 0);
    }
}

TEST(SelectorTest, MovesOfTheSelectorWithAZeroPosition)
{
    struct Case {
        P from, chosen;
        P stored;
        const char* tick1; // closed poles after tick 1
        const char* tick2;
    };
    const Case cases[] = {
        {P::O, P::I, P::I, "1", "1"},
        {P::O, P::II, P::II, "2", "2"},
        {P::I, P::O, P::O, "", ""},
        {P::II, P::O, P::O, "", ""},
        // Between I and II it is open for one tick.
        {P::I, P::II, P::I2II, "", "2"},
        {P::II, P::I, P::II2I, "", "1"},
    };
    for (const Case& c : cases) {
        SelectorCircuit<SwitchC_3P_O> t;
        t.s->setPosition(c.from);
        t.tick();
        ASSERT_EQ(t.s->positionSwitch, c.from);

        t.s->setPosition(c.chosen);
        EXPECT_EQ(t.s->positionSwitch, c.stored);
        t.tick();
        EXPECT_EQ(t.closed(), c.tick1);
        t.tick();
        EXPECT_EQ(t.closed(), c.tick2);
    }
}

TEST(SelectorTest, ChoosingTheFarPositionTwiceBeforeATickSkipsTheMiddle)
{
    SelectorCircuit<SwitchC_3P> t;
    t.s->setPosition(P::III);
    EXPECT_EQ(t.s->positionSwitch, P::I2III);
    t.s->setPosition(P::III);
    EXPECT_EQ(t.s->positionSwitch, P::III);
    t.tick();
    EXPECT_EQ(t.closed(), "3");
    EXPECT_EQ(t.live(), "4");
}

TEST(SelectorTest, AMoveThroughTheMiddleChosenFromTheMiddleEndsAtTheFarPosition)
{
    // At II, the user picks I and then III before the next tick: the switch
    // stores the transition from I with pole 2 still closed. It must still
    // arrive at III.
    SelectorCircuit<SwitchC_3P> t;
    t.s->setPosition(P::II);
    t.tick();
    ASSERT_EQ(t.closed(), "2");
    t.s->setPosition(P::I);
    t.s->setPosition(P::III);
    EXPECT_EQ(t.s->positionSwitch, P::I2III);
    t.tick();
    EXPECT_EQ(t.s->positionSwitch, P::III);
    EXPECT_EQ(t.live(), "3");
    t.tick();
    EXPECT_EQ(t.closed(), "3");
    EXPECT_EQ(t.live(), "4");
}

TEST(SelectorTest, APositionOutsideItsTableIsStoredAndDoesNothing)
{
    SelectorCircuit<SwitchC_3P> t;
    t.s->setPosition(P::AUTO);
    EXPECT_EQ(t.s->positionSwitch, P::AUTO);
    t.tick();
    EXPECT_EQ(t.closed(), "1");
    EXPECT_EQ(t.live(), "2");
}

TEST(SelectorTest, TheStopReturnsItToItsRestPosition)
{
    SelectorCircuit<SwitchC_3P> three;
    three.s->setPosition(P::II);
    three.tick();
    three.s->setPosition(P::III);
    three.tick();
    ASSERT_EQ(three.closed(), "3");
    three.c.engine().stopSimulation();
    EXPECT_EQ(three.s->positionSwitch, P::I);
    EXPECT_EQ(three.closed(), "1");
    for (const auto& p : three.s->baseConnectors)
        EXPECT_EQ(p->value, VALUE::NONE);

    SelectorCircuit<SwitchC_3P_O> zero;
    zero.s->setPosition(P::II);
    zero.tick();
    ASSERT_EQ(zero.closed(), "2");
    zero.c.engine().stopSimulation();
    EXPECT_EQ(zero.s->positionSwitch, P::O);
    EXPECT_EQ(zero.closed(), "");
}

TEST(SelectorTest, AShortOnTheMiddlePoleLeavesItAtRest)
{
    // Terminal 3 is fed with N: passing through II joins L1 to N.
    SelectorCircuit<SwitchC_3P> t("N = SourceN\nN.1 - S.3");
    t.s->setPosition(P::III);
    t.tick();
    EXPECT_EQ(t.c.shortedAlerts(), 1);
    EXPECT_FALSE(t.c.isSimulating());
    EXPECT_EQ(t.s->positionSwitch, P::I);
    EXPECT_EQ(t.closed(), "1");
}

} // namespace
