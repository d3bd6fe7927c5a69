// Generators, power supplies, motors and the phase-failure relay in running
// circuits, tick by tick.
#include "support/Circuit.h"

#include "components/Coils.h"
#include "components/Generators.h"
#include "components/Motors.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using V = VALUE;

// The control circuits of the scenarios: switch S<k> energises coil -KM<k>
// from L1 to N, for k from 1 to coils.
QString controlCircuit(int coils)
{
    QString s = QStringLiteral("CL = SourceL1\nCN = SourceN\n");
    for (int k = 1; k <= coils; ++k) {
        const QString n = QString::number(k);
        s += QStringLiteral("S%1 = SwitchNO -S %1\nKM%1 = CoilKM -KM %1\n"
                            "CL.1 - S%1.1\nS%1.2 - KM%1.1\nKM%1.2 - CN.1\n")
                 .arg(n);
    }
    return s;
}

// A three-pole contactor of coil -KM<coil>, made of three make contacts
// <name>1 to <name>3 bound to that coil; pole k is wired from from[k] to to[k] (terminal names such as "L.3";
// an empty name leaves that side open).
QString contactor(const QString& name, int coil, const std::array<QString, 3>& from, const std::array<QString, 3>& to)
{
    QString s;
    for (int k = 0; k < 3; ++k) {
        const QString pole = name + QString::number(k + 1);
        s += QStringLiteral("%1 = ContactNO -KM %2\n").arg(pole).arg(coil);
        if (!from[k].isEmpty())
            s += QStringLiteral("%1 - %2.1\n").arg(from[k], pole);
        if (!to[k].isEmpty())
            s += QStringLiteral("%1.2 - %2\n").arg(pole, to[k]);
    }
    return s;
}

// Ticks enough for a switch to move its pole, its coil to pull in and the
// coil's contacts to move theirs.
constexpr int kSettle = 3;

TEST(GeneratorScenarioTest, AtOnItFeedsALampFromTheFirstTickAndOffClearsItOneTickLater)
{
    Circuit c(R"(
        G = Generator3 -G 1
        H = Lamp -H 1
        G.3 - H.1     # L1
        H.2 - G.4     # N
    )");
    c.start();
    c.tick();
    const V outputs[] = {V::L3, V::L2, V::L1, V::N};
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(c.value("G", t), outputs[t - 1]) << t;
    EXPECT_TRUE(c.isOn("H"));

    // The position bar turns it off: stopped on the next tick, cleared on the one after.
    c["G"].setPosition(POSITION_SWITCH::OFF);
    c.tick();
    EXPECT_FALSE(c.isOn("G"));
    EXPECT_EQ(c.value("G", 3), V::L1);
    c.tick();
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(c.value("G", t), V::NONE) << t;
    EXPECT_FALSE(c.isOn("H"));
}

TEST(GeneratorScenarioTest, InAutoItRunsWhileAStartRelayJoinsItsControlTerminals)
{
    Circuit c(controlCircuit(1) + R"(
        G = Generator3 -G 1
        KC = ContactNO -KM 1    # start relay contact across C1 and C2
        G.5 - KC.1
        KC.2 - G.6
        H = Lamp -H 1
        G.3 - H.1
        H.2 - G.4
    )");
    c["G"].setPosition(POSITION_SWITCH::AUTO);
    c.start();
    c.tick(kSettle);
    EXPECT_FALSE(c.isOn("G"));
    EXPECT_FALSE(c.isOn("H"));

    c.press("S1");
    c.tick(kSettle);
    EXPECT_TRUE(c.isOn("G"));
    EXPECT_TRUE(c.isOn("H"));
    // The probe has been withdrawn from the control circuit.
    EXPECT_EQ(c.value("G", 5), V::NONE);
    EXPECT_EQ(c.value("G", 6), V::NONE);

    c.press("S1");
    c.tick(kSettle + 1);
    EXPECT_FALSE(c.isOn("G"));
    EXPECT_FALSE(c.isOn("H"));
    EXPECT_EQ(c.value("G", 3), V::NONE);
    EXPECT_TRUE(c.isSimulating());
}

TEST(PowerSupplyScenarioTest, TurnsAnAlternatingFeedIntoPlusAndNegative)
{
    Circuit c(R"(
        L1 = SourceL1
        N = SourceN
        V = PowerSupply -V 1
        M = MotorDC -M 1
        L1.1 - V.3    # C
        N.1 - V.1     # LV
        V.2 - M.1     # + to A1
        V.6 - M.2     # - to A2
    )");
    c.start();
    c.tick();
    EXPECT_TRUE(c.isOn("V"));
    EXPECT_EQ(c.value("V", 4), V::PLUS);
    EXPECT_EQ(c.value("V", 8), V::NEGATIVE);
    EXPECT_TRUE(c.isOn("M"));
    EXPECT_TRUE(c.get<BaseMotor>("M").isToLeft);

    // A rest clears the supply; the same tick feeds it again before the loads.
    c.engine().CanRest = true;
    c.tick();
    EXPECT_TRUE(c.isOn("V"));
    EXPECT_TRUE(c.isOn("M"));
    EXPECT_EQ(c.value("M", 1), V::PLUS);
}

TEST(PowerSupplyScenarioTest, FedFromAGeneratorItSwitchesOnOneTickLater)
{
    Circuit c(R"(
        G = Generator3 -G 1
        V = PowerSupply -V 1
        G.3 - V.3     # L1 to C
        G.4 - V.1     # N to LV
    )");
    c.start();
    c.tick();
    EXPECT_TRUE(c.isOn("G"));
    EXPECT_FALSE(c.isOn("V"));
    c.tick();
    EXPECT_TRUE(c.isOn("V"));
}

TEST(MotorScenarioTest, AReversingPairOfContactorsTurnsTheMotorEitherWay)
{
    // The supply bar's terminals are L3, L2, L1 from left to right.
    Circuit c(controlCircuit(2) + R"(
        L = SourceL1L2L3
        M = Motor3ph -M 1
    )" + contactor("KF", 1, {"L.3", "L.2", "L.1"}, {"M.1", "M.2", "M.3"})    // forward: L1, L2, L3
              + contactor("KR", 2, {"L.2", "L.3", "L.1"}, {"M.1", "M.2", "M.3"})); // reverse: L2, L1, L3
    c.start();
    c.tick(kSettle);
    EXPECT_FALSE(c.isOn("M"));
    struct Step {
        const char* press;
        bool on, left;
    };
    const Step steps[] = {{"S1", true, true}, {"S1", false, true}, {"S2", true, false}, {"S2", false, false}};
    for (const Step& s : steps) {
        c.press(s.press);
        c.tick(kSettle);
        EXPECT_EQ(c.isOn("M"), s.on) << s.press;
        EXPECT_EQ(c.get<BaseMotor>("M").isToLeft, s.left) << s.press;
    }
    EXPECT_TRUE(c.isSimulating());
}

TEST(MotorScenarioTest, StarDeltaStartThroughThreeContactors)
{
    Circuit c(controlCircuit(3) + R"(
        L = SourceL1L2L3
        M = Motor3ph_6p -M 1
    )" + contactor("KN", 1, {"L.3", "L.2", "L.1"}, {"M.1", "M.2", "M.3"})    // main: U1, V1, W1
              + contactor("KY", 2, {"M.4", "M.5", "M.6"}, {})                 // star point on W2, U2, V2
              + "KY1.2 - KY2.2\nKY2.2 - KY3.2\n"
              + contactor("KD", 3, {"L.3", "L.2", "L.1"}, {"M.4", "M.5", "M.6"})); // delta: same phases on W2, U2, V2
    c.start();
    auto& m = c.get<BaseMotor>("M");
    struct Step {
        const char* press;
        bool on;
        MOTOR_RUNNING running;
        bool delta;
    };
    const Step steps[] = {
        {"S1", false, MOTOR_RUNNING::DEFAULT, false}, // main only: the star point is open
        {"S2", true, MOTOR_RUNNING::STAR, false},
        {"S2", false, MOTOR_RUNNING::STAR, false},    // star opened
        {"S3", true, MOTOR_RUNNING::DELTA, true},
    };
    for (const Step& s : steps) {
        c.press(s.press);
        c.tick(kSettle + 1);
        EXPECT_EQ(m.isOn, s.on) << s.press;
        EXPECT_EQ(m.motorRunning, s.running) << s.press;
        EXPECT_EQ(m.isDelta, s.delta) << s.press;
        EXPECT_FALSE(m.isFoul) << s.press;
        if (s.on) {
            EXPECT_TRUE(m.isToLeft) << s.press;
        }
    }
    EXPECT_TRUE(c.isSimulating());
}

TEST(MotorScenarioTest, DahlanderAtHighSpeedNeedsItsStarContactor)
{
    Circuit c(controlCircuit(3) + R"(
        L = SourceL1L2L3
        M = Motor3phDhalander -M 1
    )" + contactor("KL", 1, {"L.3", "L.2", "L.1"}, {"M.1", "M.2", "M.3"})    // low speed: U1, V1, W1
              + contactor("KH", 2, {"L.3", "L.2", "L.1"}, {"M.4", "M.5", "M.6"}) // high speed: U2, V2, W2
              + contactor("KS", 3, {"M.1", "M.2", "M.3"}, {})
              + "KS1.2 - KS2.2\nKS2.2 - KS3.2\n"); // star point on U1, V1, W1
    c.start();
    auto& m = c.get<BaseMotor>("M");
    struct Step {
        const char* press;
        bool on;
        MOTOR_RUNNING running;
    };
    const Step steps[] = {
        {"S1", true, MOTOR_RUNNING::SPEEDI},
        {"S1", false, MOTOR_RUNNING::SPEEDI},
        {"S2", false, MOTOR_RUNNING::SPEEDI}, // high speed without its star point
        {"S3", true, MOTOR_RUNNING::SPEEDII},
    };
    for (const Step& s : steps) {
        c.press(s.press);
        c.tick(kSettle + 1);
        EXPECT_EQ(m.isOn, s.on) << s.press;
        EXPECT_EQ(m.motorRunning, s.running) << s.press;
        EXPECT_FALSE(m.isFoul) << s.press;
    }
    EXPECT_TRUE(c.isSimulating());
}

TEST(PhaseFailureScenarioTest, ItsContactLetsALampLightOnlyOnTheRightRotation)
{
    struct Case {
        const char* wiring; // the bar's terminals (L3, L2, L1) on the relay's L1, L2, L3
        bool on, foul;
    };
    const Case cases[] = {
        {"L.3 - U.1\nL.2 - U.2\nL.1 - U.3", true, false},  // L1, L2, L3
        {"L.2 - U.1\nL.3 - U.2\nL.1 - U.3", false, true},  // L2, L1, L3
        {"L.3 - U.1\nL.1 - U.2", false, true},             // L1, L3 and nothing
    };
    for (const Case& k : cases) {
        Circuit c(QStringLiteral(R"(
            L = SourceL1L2L3
            U = PhaseFailure -U 1
            CL = SourceL1
            CN = SourceN
            KU = ContactNO -U 1
            H = Lamp -H 1
            CL.1 - KU.1
            KU.2 - H.1
            H.2 - CN.1
        )") + QString::fromLatin1(k.wiring));
        c.start();
        c.tick();
        EXPECT_EQ(c.isOn("U"), k.on) << k.wiring;
        EXPECT_FALSE(c.isOn("H")) << "its contact moves one tick later";
        c.tick();
        EXPECT_EQ(c.isOn("H"), k.on) << k.wiring;
        EXPECT_EQ(c.get<PhaseFailure>("U").isFoul, k.foul) << k.wiring;
    }
}

TEST(PhaseFailureScenarioTest, AnInterruptedPhaseDropsItOutWithAFault)
{
    Circuit c(R"(
        L = SourceL1L2L3
        U = PhaseFailure -U 1
        B = ButtonNC -S 1        # interrupts L2
        L.3 - U.1
        L.2 - B.1
        B.2 - U.2
        L.1 - U.3
        CL = SourceL1
        CN = SourceN
        KU = ContactNO -U 1
        H = Lamp -H 1
        CL.1 - KU.1
        KU.2 - H.1
        H.2 - CN.1
    )");
    c.start();
    c.tick(2);
    ASSERT_TRUE(c.isOn("H"));
    c.press("B");
    c.tick(); // the button's pole opens: rest, and the relay drops out with a fault
    EXPECT_FALSE(c.isOn("U"));
    EXPECT_TRUE(c.get<PhaseFailure>("U").isFoul);
    EXPECT_TRUE(c.isOn("H"));
    c.tick();
    EXPECT_FALSE(c.isOn("H"));
}

} // namespace
