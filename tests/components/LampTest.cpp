/*
 * Checks loads that light up or sound: plain ones follow the pair of values on their two
 * terminals, and a flashing lamp follows the clock as well. The plain cases write node values and
 * run the load rule directly, without starting the engine. The flashing cases drive a small wired
 * circuit, where a press is followed by a tick before the lamp is looked at, and phases are
 * counted in ticks of 25 ms.
 */
#include "support/Circuit.h"

#include "components/Lamps.h"

#include <gtest/gtest.h>

namespace {

TEST(LampTest, LampsAndSoundersFollowTheSupplyPair)
{
    struct Case {
        VALUE x1, x2;
        bool lit;
    };
    const Case cases[] = {
        {VALUE::L1, VALUE::N, true},         {VALUE::L1, VALUE::L3, true},     {VALUE::PLUS, VALUE::NEGATIVE, true},
        {VALUE::L1, VALUE::PLUS, false},     {VALUE::L2, VALUE::L2, false},    {VALUE::PE, VALUE::L1, false},
        {VALUE::NONE, VALUE::N, false},
    };
    // All classes share one table, and each case gets a fresh circuit so that no state carries
    // over.
    for (const char* className : {"Lamp", "Horn", "Ring", "Siren", "Buzzer"}) {
        for (const Case& c : cases) {
            Circuit f(QStringLiteral("H = %1").arg(className));
            Element& h = f["H"];
            h.node(0)->value = c.x1;
            h.node(1)->value = c.x2;
            static_cast<MLoad&>(h).updateLoad();
            EXPECT_EQ(h.isOn, c.lit) << className << " " << int(c.x1) << "/" << int(c.x2);
            // Emptying one terminal must switch off a lit load, so the rule has to write false and
            // not merely skip.
            h.node(0)->value = VALUE::NONE;
            static_cast<MLoad&>(h).updateLoad();
            EXPECT_FALSE(h.isOn) << className;
        }
    }
}

// A flashing lamp behind a switch, on L1 and N.
struct FlashingCircuit : Circuit {
    FlashingCircuit()
        : Circuit(R"(
            L1 = SourceL1
            N = SourceN
            S = SwitchNO -S 1
            H = FlashingLamp
            L1.1 - S.1
            S.2 - H.1
            H.2 - N.1
        )")
    {
        start();
    }
    FlashingLamp& lamp() { return get<FlashingLamp>("H"); }
};

TEST(FlashingLampTest, LitAtOnceThenHalfASecondDarkAndLitInTurn)
{
    FlashingCircuit f;
    f.tick();
    EXPECT_FALSE(f.lamp().isOn);
    f.press("S");
    f.tick(); // the switch closes and the load pass lights the lamp
    EXPECT_TRUE(f.lamp().isOn);
    EXPECT_TRUE(f.lamp().isFlashOn);
    EXPECT_TRUE(f.lamp().IsDelay);
    const double litAt = f.clock;
    EXPECT_EQ(f.lamp().StartTime, litAt);

    // Phases are whole ticks: dark on the first tick at least 0.5 s later.
    f.tick(19);
    EXPECT_TRUE(f.lamp().isOn);
    // The 20th tick after lighting: 20 x 0.025 s = 0.5 s.
    f.tick();
    EXPECT_FALSE(f.lamp().isOn);
    EXPECT_FALSE(f.lamp().isFlashOn);
    // The start moves to the phase change, so the next phase is measured from there. The tolerance
    // absorbs rounding in the summed ticks.
    EXPECT_NEAR(f.lamp().StartTime, litAt + 0.5, 1e-6);
    f.tick(19);
    EXPECT_FALSE(f.lamp().isOn);
    f.tick();
    EXPECT_TRUE(f.lamp().isOn);
    EXPECT_TRUE(f.lamp().isFlashOn);
}

TEST(FlashingLampTest, LosingPowerLeavesItDarkAndPowerRestoredLightsItAtOnce)
{
    FlashingCircuit f;
    f.press("S");
    f.tick();
    f.run(0.6); // into the dark phase
    ASSERT_FALSE(f.lamp().isOn);
    f.press("S");
    f.tick();
    EXPECT_FALSE(f.lamp().isOn);
    EXPECT_FALSE(f.lamp().IsDelay);
    EXPECT_EQ(f.lamp().StartTime, 0);
    f.run(1);
    EXPECT_FALSE(f.lamp().isOn);
    f.press("S");
    f.tick();
    EXPECT_TRUE(f.lamp().isOn);
    EXPECT_EQ(f.lamp().StartTime, f.clock);
}

TEST(FlashingLampTest, ThePhaseLengthComesFromTheOffDelay)
{
    FlashingCircuit f;
    // 1 s is 40 ticks, so the lamp is lit after 39 and dark on the next.
    f.lamp().index3DelayOff = 4; // 4 x 0.25 s
    f.press("S");
    f.tick();
    f.tick(39);
    EXPECT_TRUE(f.lamp().isOn);
    f.tick();
    EXPECT_FALSE(f.lamp().isOn);
}

TEST(FlashingLampTest, TheStopSwitchesItOffButKeepsItsPhaseStart)
{
    FlashingCircuit f;
    f.press("S");
    f.tick();
    const double start = f.lamp().StartTime;
    f.stop();
    EXPECT_FALSE(f.lamp().isOn);
    EXPECT_FALSE(f.lamp().isFlashOn);
    EXPECT_TRUE(f.lamp().IsDelay);
    EXPECT_EQ(f.lamp().StartTime, start);

    // Powered again at the next start, it lights through its timing step.
    f.clock += 10;
    // With the clock 10 s further on, the kept phase start lies more than one phase back, so the
    // timing step is due to turn dark into lit.
    f["S"].setOn(true);
    f.start();
    f.tick();
    EXPECT_TRUE(f.lamp().isOn);
}

} // namespace
