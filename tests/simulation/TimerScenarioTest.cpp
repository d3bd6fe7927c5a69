#include "support/Circuit.h"

#include "components/BaseCoilDelayed.h"
#include "components/BaseMotor.h"
#include "components/BaseDelayContact.h"
#include "components/TimerCoils.h"
#include "editor/MCommands.h"


#include <gtest/gtest.h>

namespace {

QString label(const Element& e) { return e.labelInsides.at(0)->label; }

// Ticks until `done` holds, at most `limit` ticks; the number of ticks run.
template <class Done>
int ticksUntil(Circuit& c, Done done, int limit = 1000)
{
    for (int n = 1; n <= limit; ++n) {
        c.tick();
        if (done())
            return n;
    }
    return -1;
}

TEST(TimerScenarioTest, StaircaseLightStaysOnItsDelayAfterTheButton)
{
    Circuit c(R"(
        L1 = SourceL1
        N = SourceN
        S1 = ButtonNO -S 1
        K1 = CoilK -K 1
        T = ContactDelayOffNO -K 1
        H1 = Lamp -H 1
        L1.1 - S1.1
        S1.2 - K1.1
        K1.2 - N.1
        L1.1 - T.1
        T.2 - H1.1
        H1.2 - N.1
    )");
    auto& timer = c.get<BaseDelayContact>("T");
    timer.setDelay(5);
    c.start();
    c.tick();

    c.press("S1");
    c.tick(); // the button's pole closes, the coil pulls in, the contact is on
    EXPECT_TRUE(c.isOn("K1"));
    EXPECT_TRUE(timer.isOn);
    EXPECT_EQ(label(timer), "5");
    EXPECT_FALSE(c.isOn("H1"));
    c.tick();
    EXPECT_TRUE(c.isOn("H1"));

    c.release();
    c.tick(); // the release acts at the end of this tick
    EXPECT_TRUE(c.isOn("K1"));
    c.tick(); // the pole opens, the coil drops, the count starts
    EXPECT_FALSE(c.isOn("K1"));
    EXPECT_TRUE(timer.IsDelay);
    EXPECT_EQ(label(timer), "5");
    c.tick();
    EXPECT_EQ(label(timer), "4");
    // 5 s after the release, counted from the tick the coil dropped.
    const int rest = ticksUntil(c, [&] { return !timer.isOn; });
    EXPECT_EQ(rest, 199);
    EXPECT_EQ(label(timer), "5");
    EXPECT_TRUE(c.isOn("H1"));
    c.tick();
    EXPECT_FALSE(c.isOn("H1"));

    // Pressed again during a count: the count is cancelled, the light stays.
    c.press("S1");
    c.tick(2);
    c.release();
    c.tick(2);
    c.run(3);
    c.press("S1");
    c.tick();
    EXPECT_FALSE(timer.IsDelay);
    c.release();
    c.tick(2);
    c.run(4.5);
    EXPECT_TRUE(c.isOn("H1"));
    EXPECT_TRUE(timer.IsDelay);
    EXPECT_FALSE(c.isOn("K1"));
    EXPECT_EQ(c.shortedAlerts(), 0);
}

// A switch S1 feeds the timer coil KT1; its contact K lights the lamp H1.
QString timerAndLamp(const char* timerClass)
{
    return QStringLiteral(R"(
        L1 = SourceL1
        N = SourceN
        S1 = SwitchNO -S 1
        KT1 = %1 -KT 1
        K = ContactNO -KT 1
        H1 = Lamp -H 1
        L1.1 - S1.1
        S1.2 - KT1.1
        KT1.2 - N.1
        L1.1 - K.1
        K.2 - H1.1
        H1.2 - N.1
    )")
        .arg(QLatin1String(timerClass));
}

TEST(TimerScenarioTest, FlasherDrivesALamp)
{
    Circuit c(timerAndLamp("CoilFlasher"));
    auto& flasher = c.get<CoilFlasher>("KT1");
    flasher.setDelayOn(2);
    flasher.setDelayOff(1);
    c["H1"].setColorIndex(4);
    c.project->mCommands->updateContactTypes();
    // The flasher gives its contacts no delay kind.
    EXPECT_EQ(c.get<BaseContact>("K").contactType, CONTACT_TYPE::DEFAULT);
    c.start();
    c.tick();

    c.press("S1");
    c.tick(); // the switch's pole closes, the flasher pulls in at once
    EXPECT_TRUE(flasher.isOn);
    EXPECT_TRUE(flasher.isFlashOn);
    EXPECT_EQ(label(flasher), "2");
    EXPECT_FALSE(c.isOn("H1"));
    c.tick();
    EXPECT_TRUE(c.isOn("H1"));
    EXPECT_EQ(c["H1"].index5Color, 4);

    // Lit 2 s, dark 1 s, lit again: the flasher switches on the first tick
    // at the end of each phase, the lamp one tick later.
    std::vector<int> lampSwitches;
    bool lit = true;
    for (int n = 3; n <= 300; ++n) {
        c.tick();
        if (c.isOn("H1") != lit) {
            lit = !lit;
            lampSwitches.push_back(n);
        }
    }
    EXPECT_EQ(lampSwitches, (std::vector<int>{82, 122, 202, 242}));

    c.press("S1"); // off again, in an on phase
    c.tick();
    EXPECT_FALSE(flasher.isOn);
    EXPECT_FALSE(flasher.IsDelay);
    EXPECT_EQ(label(flasher), "2");
    EXPECT_TRUE(c.isOn("H1"));
    c.tick();
    EXPECT_FALSE(c.isOn("H1"));
    EXPECT_EQ(c.shortedAlerts(), 0);
}

TEST(TimerScenarioTest, OnDelayTimerCountsInTheLoopAndTheStopLeavesItIdle)
{
    Circuit c(timerAndLamp("CoilDelayOn"));
    auto& timer = c.get<CoilDelayOn>("KT1");
    timer.setDelay(3);
    c.project->mCommands->updateContactTypes();
    EXPECT_EQ(c.get<BaseContact>("K").contactType, CONTACT_TYPE::DELAY_ON);
    c.start();
    c.tick();
    c.press("S1");
    std::map<int, QString> shown;
    int pulledIn = -1, lit = -1;
    for (int n = 1; n <= 130; ++n) {
        c.tick();
        shown[n] = label(timer);
        if (pulledIn < 0 && timer.isOn)
            pulledIn = n;
        if (lit < 0 && c.isOn("H1"))
            lit = n;
    }
    EXPECT_EQ(shown[1], "3");
    EXPECT_EQ(shown[2], "2");
    EXPECT_EQ(shown[40], "2");
    EXPECT_EQ(shown[41], "1");
    EXPECT_EQ(shown[81], "0");
    EXPECT_EQ(pulledIn, 121);
    EXPECT_EQ(lit, 122);
    EXPECT_EQ(shown[130], "0");

    c.engine().stopSimulation();
    EXPECT_FALSE(timer.isOn);
    EXPECT_FALSE(timer.IsDelay);
    EXPECT_EQ(label(timer), "3");
    EXPECT_FALSE(c.isOn("H1"));
}

// The star-delta starter: S1 (stop) and S2 (start) with a hold contact feed
// KM1 and the on-delay timer KT1; KT1's break contact and KM3's interlock
// feed KM2 (star), KT1's make contact and KM2's interlock feed KM3 (delta).
const char* const kStarDelta = R"(
    L1 = SourceL1
    N = SourceN
    P = SourceL1L2L3             # terminals L3, L2, L1
    S1 = ButtonNC -S 1
    S2 = ButtonNO -S 2
    HOLD = ContactNO -KM 1
    KM1 = CoilKM -KM 1
    KT1 = CoilDelayOn -KT 1
    KT1NC = ContactNC -KT 1
    KM3NC = ContactNC -KM 3
    KM2 = CoilKM -KM 2
    KT1NO = ContactNO -KT 1
    KM2NC = ContactNC -KM 2
    KM3 = CoilKM -KM 3
    MAIN = Contactor3 -KM 1
    DELTA = Contactor3 -KM 3
    STAR = Contactor3 -KM 2
    M = Motor3ph_6p -M 1
    L1.1 - S1.1
    S1.2 - S2.1
    S2.2 - KM1.1
    S1.2 - HOLD.1
    HOLD.2 - KM1.1
    KM1.2 - N.1
    KM1.1 - KT1.1
    KT1.2 - N.1
    KM1.1 - KT1NC.1
    KT1NC.2 - KM3NC.1
    KM3NC.2 - KM2.1
    KM2.2 - N.1
    KM1.1 - KT1NO.1
    KT1NO.2 - KM2NC.1
    KM2NC.2 - KM3.1
    KM3.2 - N.1
    P.3 - MAIN.1
    P.2 - MAIN.3
    P.1 - MAIN.5
    MAIN.2 - M.1
    MAIN.4 - M.2
    MAIN.6 - M.3
    M.1 - DELTA.1                # U1 net to W2
    DELTA.2 - M.4
    M.2 - DELTA.3                # V1 net to U2
    DELTA.4 - M.5
    M.3 - DELTA.5                # W1 net to V2
    DELTA.6 - M.6
    M.4 - STAR.1                 # W2, U2, V2 joined through the star poles
    M.5 - STAR.3
    M.6 - STAR.5
    STAR.2 - STAR.4
    STAR.4 - STAR.6
)";

TEST(TimerScenarioTest, StarDeltaStarterRunsStarThenDeltaWithOneOpenTick)
{
    Circuit c(kStarDelta, true);
    auto& timer = c.get<CoilDelayOn>("KT1");
    timer.setDelay(3);
    auto& motor = c.get<BaseMotor>("M");
    c.start();
    c.tick();
    EXPECT_FALSE(motor.isOn);

    c.press("S2");
    c.tick(); // tick p
    EXPECT_TRUE(c.isOn("KM1"));
    EXPECT_TRUE(c.isOn("KM2"));
    EXPECT_FALSE(c.isOn("KM3"));
    EXPECT_EQ(label(timer), "3");
    c.release();
    c.tick(); // p + 1: the poles close, the motor runs in star
    EXPECT_TRUE(motor.isOn);
    EXPECT_EQ(motor.motorRunning, MOTOR_RUNNING::STAR);
    EXPECT_FALSE(motor.isDelta);

    std::map<QString, int> firstShown;
    int k = -1;
    for (int n = 3; n <= 130 && k < 0; ++n) {
        c.tick();
        firstShown.emplace(label(timer), n);
        if (timer.isOn)
            k = n;
        EXPECT_FALSE(c.isOn("KM3")) << n;
        EXPECT_EQ(motor.motorRunning, MOTOR_RUNNING::STAR) << n;
    }
    
    EXPECT_EQ(firstShown["1"], 41);
    EXPECT_EQ(firstShown["0"], 81);
    EXPECT_EQ(k, 121); // the first tick 3 s after tick p

    c.tick(); // k + 1: KT1's break contact drops KM2; KM3 waits for its interlock
    EXPECT_FALSE(c.isOn("KM2"));
    EXPECT_FALSE(c.isOn("KM3"));
    EXPECT_TRUE(motor.isOn);
    EXPECT_EQ(motor.motorRunning, MOTOR_RUNNING::STAR);
    c.tick(); // k + 2: KM2's poles open, its interlock closes, KM3 pulls in
    EXPECT_TRUE(c.isOn("KM3"));
    EXPECT_FALSE(motor.isOn);
    EXPECT_FALSE(motor.isFoul);
    c.tick(); // k + 3: delta
    EXPECT_TRUE(motor.isOn);
    EXPECT_TRUE(motor.isDelta);
    EXPECT_EQ(motor.motorRunning, MOTOR_RUNNING::DELTA);
    c.run(2);
    EXPECT_TRUE(motor.isDelta);
    EXPECT_TRUE(c.isSimulating());
    EXPECT_EQ(c.shortedAlerts(), 0);
}

TEST(TimerScenarioTest, StarDeltaWithoutInterlocksStillNeverShorts)
{
    // The interlocks bypassed: KM2's poles open in the opening pass of the
    // tick in which KM3's close, so star and delta never overlap.
    Circuit c(kStarDelta, true);
    c.wire(&c.terminal("KT1NC", 2), &c.terminal("KM3NC", 2));
    c.wire(&c.terminal("KT1NO", 2), &c.terminal("KM2NC", 2));
    c.get<CoilDelayOn>("KT1").setDelay(1);
    auto& motor = c.get<BaseMotor>("M");
    c.start();
    c.press("S2");
    c.tick(2);
    c.release();
    const int toDelta = ticksUntil(c, [&] { return motor.isDelta && motor.isOn; }, 200);
    EXPECT_GT(toDelta, 0);
    EXPECT_TRUE(c.isSimulating());
    EXPECT_EQ(c.shortedAlerts(), 0);
}

} // namespace
