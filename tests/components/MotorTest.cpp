/*
 * Checks how motors are laid out and how their load rules turn terminal values into running state,
 * direction, mode and fault. Most rule tests seed the old state, write values straight into the
 * nodes, call updateLoad once and compare. Seeding matters because several rules leave some flags
 * as they were. Six-terminal motors may also ask the engine whether terminals are wired together.
 * Those probes mark the wiring with a temporary value and must withdraw it, and they answer only
 * while IsSimulating is set.
 */
#include "support/CircuitFixture.h"

#include "components/Motors.h"
#include "components/setup/ElementsSetup.h"

#include <gtest/gtest.h>

namespace {

using V = VALUE;
using Phases = Engine::Phases;
using R = MOTOR_RUNNING;

// localLocation is offset from the middle of the terminal by 5 on both axes. Adding it lets the
// tests state positions on the 60-unit grid.
QPointF centre(const Node* n) { return n->localLocation + QPointF(5, 5); }

// --- Shapes

TEST(MotorShapeTest, SixTerminalNamesFollowTheType)
{
    CircuitFixture f;
    auto starDelta = f.place<Motor3ph_6p>();
    auto dahlander = f.place<Motor3phDhalander>();
    auto twoSpeed = f.place<Motor3phTwoSpeed>();
    // Any other type: plain names and no second label.
    auto other = std::make_shared<Motor3ph_6p>(f.project.get(), 0, 0);
    // This motor was made without place(), so it has no terminals until the setup is called here
    // with a type of its own.
    f.project->elementsSetup->setupMotorSixTerminal(other.get(), BUILD_TYPE::NUMBER, MResource::tagsMotor(),
                                                    MOTOR_TYPE::THREE_PHASE);
    struct Case {
        const BaseMotor* motor;
        // Names of nodes 3 to 5, left to right. In the star/delta motor W2 sits below U1, U2 below
        // V1 and V2 below W1. Feeding each vertical pair with the same phase therefore puts every
        // winding between two phases: U1 on L1 and U2 on L2, for example.
        const char* bottom[3];
        const char* label;
        MOTOR_TYPE type;
    };
    const Case cases[] = {
        {starDelta.get(), {"W2", "U2", "V2"}, "Star/Delta", MOTOR_TYPE::STAR_DELTA},
        {dahlander.get(), {"U2", "V2", "W2"}, "Dhalander", MOTOR_TYPE::DHALANDER},
        {twoSpeed.get(), {"U2", "V2", "W2"}, "Two Speeds", MOTOR_TYPE::TWO_SPEED_SEPARATED_COILS},
        {other.get(), {"U2", "V2", "W2"}, "", MOTOR_TYPE::THREE_PHASE},
    };
    for (const Case& c : cases) {
        const BaseMotor& m = *c.motor;
        // Two sets of three and the PE terminal. The check is fatal because the lines below index
        // up to node 6.
        ASSERT_EQ(m.nodeList.size(), 7u) << c.label;
        const char* top[] = {"U1", "V1", "W1"};
        const NATURE natures[] = {NATURE::MOTOR_L1, NATURE::MOTOR_L2, NATURE::MOTOR_L3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(m.node(i)->tagNumber, top[i]) << c.label;
            EXPECT_EQ(m.node(i + 3)->tagNumber, c.bottom[i]) << c.label;
            EXPECT_EQ(m.node(i)->nature, natures[i]) << c.label;
            // Upper and lower terminals in the same column share a phase nature, whatever the
            // lower one is called.
            EXPECT_EQ(m.node(i + 3)->nature, natures[i]) << c.label;
            EXPECT_EQ(m.node(i)->initDirection, DIRECTION::TOP);
            EXPECT_EQ(m.node(i + 3)->initDirection, DIRECTION::BOTTOM);
            // The columns lie at x = 60, 120 and 180, with the first set on the top edge and the
            // second on the bottom edge of a frame 240 high.
            EXPECT_EQ(centre(m.node(i)), QPointF(60 + 60 * i, 0)) << c.label;
            EXPECT_EQ(centre(m.node(i + 3)), QPointF(60 + 60 * i, 240)) << c.label;
        }
        EXPECT_EQ(m.node(6)->tagNumber, "PE");
        EXPECT_EQ(m.node(6)->nature, NATURE::CONTACT);
        EXPECT_EQ(m.motorType, c.type) << c.label;
        ASSERT_EQ(m.labelInsides.size(), 2u);
        EXPECT_EQ(m.labelInsides[0]->label, "M3~");
        EXPECT_EQ(m.labelInsides[1]->label, c.label);
        EXPECT_EQ(m.labelInsides[1]->size, 25);
    }
}

TEST(MotorShapeTest, FramesTerminalsAndLabels)
{
    CircuitFixture f;
    struct Case {
        std::shared_ptr<BaseMotor> motor;
        std::vector<const char*> names;
        QPointF pe[4]; // PE centre at R0, R90, R180, R270
        double tag180X;
        std::vector<QPointF> labels;
    };
    // Each quarter turn takes (x, y) to (240 - y, x) in the square frame. The corner (240, 240)
    // moves to (0, 240), then (0, 0), then (240, 0). The DC motor has its PE at (180, 240)
    // instead, which gives (0, 180), (60, 0) and (240, 60).
    const QPointF corners[4] = {{240, 240}, {0, 240}, {0, 0}, {240, 0}};
    const Case cases[] = {
        {f.place<MotorDC>(), {"A1", "A2", "PE"}, {{180, 240}, {0, 180}, {60, 0}, {240, 60}}, 0,
         {{121, 125}, {121, 135}, {121, 145}}},
        {f.place<Motor1ph>(), {"U1", "V1", "PE"}, {corners[0], corners[1], corners[2], corners[3]}, -10, {{122, 130}}},
        {f.place<Motor3ph>(), {"U1", "V1", "W1", "PE"}, {corners[0], corners[1], corners[2], corners[3]}, -10,
         {{122, 130}}},
        {f.place<Motor3ph_6p>(), {"U1", "V1", "W1", "W2", "U2", "V2", "PE"},
         {corners[0], corners[1], corners[2], corners[3]}, -10, {{122, 100}, {122, 140}}},
    };
    for (const Case& c : cases) {
        BaseMotor& m = *c.motor;
        const std::string name = m.className.toStdString();
        EXPECT_EQ(m.width, 240) << name;
        EXPECT_EQ(m.height, 240) << name;
        EXPECT_EQ(m.pX, 60) << name;
        EXPECT_EQ(m.pY, 120) << name;
        // The motors share one project, yet each is expected to carry the same first number.
        EXPECT_EQ(m.tagNumber, "-M1") << name;
        EXPECT_EQ(m.buildType, BUILD_TYPE::NUMBER) << name;
        EXPECT_EQ(QPointF(m.tag180X, m.tag180Y), QPointF(c.tag180X, 120)) << name;
        // The offset is used twice: as x at 180 degrees and as y at 270 degrees.
        EXPECT_EQ(QPointF(m.tag270X, m.tag270Y), QPointF(120, c.tag180X)) << name;
        ASSERT_EQ(m.nodeList.size(), c.names.size()) << name;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(m.node(i)->tagNumber, c.names[i]) << name;
            // Terminal ids count from 1 in list order, so node(0) has id 1.
            EXPECT_EQ(m.node(i)->iD, static_cast<std::int64_t>(i + 1));
        }
        // The cast relies on the four rotations being numbered 0 to 3 in steps of 90 degrees. PE
        // is the last node in each of these motors, so back() finds it for any terminal count.
        for (int r = 0; r < 4; ++r) {
            m.setRotation(static_cast<ROTATION>(r));
            EXPECT_EQ(centre(m.nodeList.back().get()), c.pe[r]) << name << " at " << 90 * r;
        }
        // Inside labels stay put in every rotation.
        ASSERT_EQ(m.labelInsides.size(), c.labels.size()) << name;
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            const LabelInside& l = *m.labelInsides[i];
            for (const QPointF p : {QPointF(l.x0, l.y0), QPointF(l.x90, l.y90), QPointF(l.x180, l.y180),
                                    QPointF(l.x270, l.y270)})
                EXPECT_EQ(p, c.labels[i]) << name << " label " << i + 1;
        }
    }
}

// The mode before any rule has run depends on the class: the Dhalander motor starts in STAR and
// the two-speed motor in SPEEDII, although neither is on. The mode therefore says nothing about
// running unless isOn is read with it.
TEST(MotorShapeTest, InitialRunningStateAndTypeByClass)
{
    CircuitFixture f;
    struct Case {
        std::shared_ptr<BaseMotor> motor;
        MOTOR_RUNNING running;
        MOTOR_TYPE type;
    };
    const Case cases[] = {
        {f.place<MotorDC>(), R::DEFAULT, MOTOR_TYPE::DEFAULT},
        {f.place<Motor1ph>(), R::DEFAULT, MOTOR_TYPE::SINGLE_PHASE},
        {f.place<Motor3ph>(), R::DEFAULT, MOTOR_TYPE::THREE_PHASE},
        {f.place<Motor3ph_6p>(), R::DEFAULT, MOTOR_TYPE::STAR_DELTA},
        {f.place<Motor3phDhalander>(), R::STAR, MOTOR_TYPE::DHALANDER},
        {f.place<Motor3phTwoSpeed>(), R::SPEEDII, MOTOR_TYPE::TWO_SPEED_SEPARATED_COILS},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.motor->motorRunning, c.running) << c.motor->className.toStdString();
        EXPECT_EQ(c.motor->motorType, c.type) << c.motor->className.toStdString();
        EXPECT_FALSE(c.motor->isOn || c.motor->isFoul || c.motor->isToLeft || c.motor->isDelta);
    }
}

// --- Rules of the motors with two or three terminals

struct State {
    bool on, foul, left;
};

// The text names the motor and case in a failure message, since the checks sit in a shared helper.
void expectState(const BaseMotor& m, State s, const std::string& what)
{
    EXPECT_EQ(m.isOn, s.on) << what;
    EXPECT_EQ(m.isFoul, s.foul) << what;
    EXPECT_EQ(m.isToLeft, s.left) << what;
}

// Writes the flags directly, so a case can tell a flag that the rule clears from one that it
// leaves alone. Starting from all false would hide that difference.
void setState(BaseMotor& m, State s)
{
    m.isOn = s.on;
    m.isFoul = s.foul;
    m.isToLeft = s.left;
}

// One call of the rule: the values on the first two terminals and the flags before and after it.
struct TwoValueCase {
    V a, b;
    State before, after;
};

template <class Motor>
void runTwoValueCases(const std::vector<TwoValueCase>& cases)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TwoValueCase& c = cases[i];
        // A new fixture per case keeps the wiring, the engine and the motor from carrying anything
        // over.
        CircuitFixture f;
        auto m = f.place<Motor>();
        f.engine().IsSimulating = true;
        setState(*m, c.before);
        m->node(0)->value = c.a;
        m->node(1)->value = c.b;
        m->updateLoad();
        expectState(*m, c.after, m->className.toStdString() + " case " + std::to_string(i + 1));
        // The rules for two supply terminals do not use the running mode, so it must still have
        // its first value.
        EXPECT_EQ(m->motorRunning, R::DEFAULT);
    }
}

// PLUS on A1 with NEGATIVE on A2 turns left and the reverse turns right, and both clear an old
// fault. When the motor goes off, the direction keeps its last value and the fault is cleared. A
// fault changes neither the running state nor the direction, so a stopped motor stays stopped and
// a running one runs on.
TEST(MotorRuleTest, DirectCurrentRunsByPolarity)
{
    const State off{false, false, false};
    runTwoValueCases<MotorDC>({
        {V::PLUS, V::NEGATIVE, off, {true, false, true}},
        {V::NEGATIVE, V::PLUS, {false, true, true}, {true, false, false}},
        // A phase on A1: off when A2 is empty, else a fault that keeps the running state.
        {V::L1, V::NONE, {true, true, true}, {false, false, true}},
        {V::L1, V::N, off, {false, true, false}},
        {V::L2, V::L2, {true, false, true}, {true, true, true}},
        // Anything on A1 with a phase on A2 is a fault.
        {V::PLUS, V::L1, {true, false, false}, {true, true, false}},
        {V::N, V::L3, off, {false, true, false}},
        // Nothing on A1 with a phase on A2 is simply off.
        {V::NONE, V::L1, {true, true, false}, {false, false, false}},
        {V::PLUS, V::PLUS, {true, true, true}, {false, false, true}},
        {V::PLUS, V::N, {true, false, false}, {false, false, false}},
    });
}

// The phase and N may come in either order. Pairs that are neither a phase with N nor two phases
// switch the motor off and clear the fault, while two phases only raise the fault.
TEST(MotorRuleTest, SinglePhaseRunsOnAPhaseAndNeutral)
{
    // The direction is never written by this rule.
    runTwoValueCases<Motor1ph>({
        {V::L2, V::N, {false, true, true}, {true, false, true}},
        {V::N, V::L3, {false, false, false}, {true, false, false}},
        // Two phases, also the same one: a fault that keeps the running state.
        {V::L1, V::L1, {true, false, false}, {true, true, false}},
        {V::L1, V::L2, {false, false, true}, {false, true, true}},
        {V::L1, V::NONE, {true, true, false}, {false, false, false}},
        {V::PLUS, V::NEGATIVE, {true, false, false}, {false, false, false}},
        {V::N, V::N, {true, false, true}, {false, false, true}},
    });
}

// L2, L3, L1 is L1, L2, L3 shifted by one place and keeps the sense of rotation, while L2, L1, L3
// has two phases exchanged and reverses it. A doubled or missing phase switches the motor off but
// leaves the direction as it was. Because the fault is not written, an old one remains even while
// the motor runs.
TEST(MotorRuleTest, ThreePhaseTurnsByPhaseOrder)
{
    struct Case {
        Phases s;
        State before, after;
    };
    // A cyclic order turns left, a swapped pair right; the fault is never written.
    const Case cases[] = {
        {{V::L1, V::L2, V::L3}, {false, false, false}, {true, false, true}},
        {{V::L2, V::L3, V::L1}, {false, true, false}, {true, true, true}},
        {{V::L3, V::L1, V::L2}, {true, false, false}, {true, false, true}},
        {{V::L2, V::L1, V::L3}, {false, false, true}, {true, false, false}},
        {{V::L1, V::L3, V::L2}, {true, false, true}, {true, false, false}},
        {{V::L3, V::L2, V::L1}, {false, false, true}, {true, false, false}},
        {{V::L1, V::L1, V::L2}, {true, true, true}, {false, true, true}},
        {{V::L1, V::L2, V::NONE}, {true, false, false}, {false, false, false}},
        {{V::L1, V::L2, V::N}, {true, false, true}, {false, false, true}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        CircuitFixture f;
        auto m = f.place<Motor3ph>();
        f.engine().IsSimulating = true;
        setState(*m, c.before);
        for (int k = 0; k < 3; ++k)
            m->node(k)->value = c.s[k];
        m->updateLoad();
        expectState(*m, c.after, "case " + std::to_string(i + 1));
    }
}

// --- Six-terminal motors

enum class Join { NONE, FIRST, SECOND };

// A six-terminal motor whose first or second set of terminals may be joined
// into a star point by wires.
template <class Motor>
struct SixTerminalFixture : CircuitFixture {
    // The base is built before the motor member, so place() can already be used in the initializer
    // list.
    explicit SixTerminalFixture(Join join, bool withScreen = false)
        : CircuitFixture(withScreen)
        , motor(place<Motor>())
    {
        // Index of the first terminal in the set to join: 0 for nodes 0 to 2, 3 for nodes 3 to 5.
        const std::size_t first = join == Join::SECOND ? 3 : 0;
        if (join != Join::NONE) {
            // Two wires in a chain are enough: the outer terminals are joined through the middle
            // one, so a probe has to pass through it.
            wires.push_back(wire(motor->node(first), motor->node(first + 1)));
            wires.push_back(wire(motor->node(first + 1), motor->node(first + 2)));
        }
        // Without this the probes answer no and each star point would look open.
        engine().IsSimulating = true;
    }

    void feed(const Phases& s1, const Phases& s2)
    {
        // Writes only the terminals themselves. Nothing is spread along the wires, which stay at
        // NONE until a probe runs. The PE terminal is left alone.
        for (int k = 0; k < 3; ++k) {
            motor->node(k)->value = s1[k];
            motor->node(k + 3)->value = s2[k];
        }
    }

    // The probe leaves nothing behind.
    void expectNoProbeLeft(const std::string& what)
    {
        for (const auto& n : motor->nodeList)
            EXPECT_NE(n->value, V::MOTOR) << what;
        // Covers the star point wires made by the constructor. A wire that a test adds itself is
        // not in this list.
        for (const Connector* w : wires)
            EXPECT_EQ(w->value, V::NONE) << what;
    }

    std::shared_ptr<Motor> motor;
    std::vector<Connector*> wires;
};

// Feeds and wiring of a six-terminal motor with the result expected from one call of the rule. The
// mode before it is given once for the whole table, and left is compared only when on is true.
struct SixCase {
    Phases s1, s2;
    Join join;
    bool onBefore;
    bool on, foul, left;
    MOTOR_RUNNING running;
    bool delta;
};

template <class Motor>
void runSixTerminalCases(const std::vector<SixCase>& cases, MOTOR_RUNNING runningBefore)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const SixCase& c = cases[i];
        const std::string what = "case " + std::to_string(i + 1);
        SixTerminalFixture<Motor> f(c.join);
        BaseMotor& m = *f.motor;
        m.isOn = c.onBefore;
        m.motorRunning = runningBefore;
        // Keeps the flag in step with the mode that the motor is said to have had.
        m.isDelta = runningBefore == R::DELTA;
        f.feed(c.s1, c.s2);
        m.updateLoad();
        EXPECT_EQ(m.isOn, c.on) << what;
        EXPECT_EQ(m.isFoul, c.foul) << what;
        // For a motor that is off the direction may be a leftover from earlier, so it is not
        // compared.
        if (c.on) {
            EXPECT_EQ(m.isToLeft, c.left) << what;
        }
        EXPECT_EQ(m.motorRunning, c.running) << what;
        EXPECT_EQ(m.isDelta, c.delta) << what;
        f.expectNoProbeLeft(what);
    }
}

constexpr Phases kNone{V::NONE, V::NONE, V::NONE};
constexpr Phases kL123{V::L1, V::L2, V::L3};
// Two phases exchanged against kL123, so this set turns right.
constexpr Phases kL132{V::L1, V::L3, V::L2};
// Same rotation as kL123 but a different phase on every terminal. It turns left by itself, yet
// never matches kL123 pairwise.
constexpr Phases kL231{V::L2, V::L3, V::L1};

// When both sets carry three phases, the pairs decide between delta and a fault. When only one set
// is fed, the probe looks for a star point on the other, and the direction is read from the fed
// set. The motors start in STAR, so the rows that end off show that the rule leaves the mode as it
// was.
TEST(MotorRuleTest, StarDeltaByTheStarPointProbeOrTheDeltaPairs)
{
    // Starting from a motor that ran in star (isDelta false).
    runSixTerminalCases<Motor3ph_6p>(
        {
            // Second set fed like the first, terminal by terminal: delta.
            {kL123, kL123, Join::NONE, false, true, false, true, R::DELTA, true},
            {kL132, kL132, Join::NONE, false, true, false, false, R::DELTA, true},
            // Both sets fed but not pairwise equal: a fault, nothing else changes.
            {kL123, kL231, Join::NONE, true, true, true, false, R::STAR, false},
            // First set fed, second joined into a star point.
            {kL123, kNone, Join::SECOND, false, true, false, true, R::STAR, false},
            {kL132, kNone, Join::SECOND, false, true, false, false, R::STAR, false},
            // ... or left open: off.
            {kL123, kNone, Join::NONE, true, false, false, false, R::STAR, false},
            // Fed from the second set with the first joined.
            {kNone, kL231, Join::FIRST, false, true, false, true, R::STAR, false},
            {kNone, kL132, Join::FIRST, false, true, false, false, R::STAR, false},
            {kNone, kL123, Join::NONE, true, false, false, false, R::STAR, false},
            // Anything else is off without a fault.
            {kL123, {V::L1, V::NONE, V::NONE}, Join::SECOND, true, false, false, false, R::STAR, false},
            {kL123, {V::N, V::N, V::N}, Join::NONE, true, false, false, false, R::STAR, false},
            {{V::L1, V::L1, V::L2}, kNone, Join::SECOND, true, false, false, false, R::STAR, false},
        },
        R::STAR);
}

// The table above starts in star, so it cannot show that a fault preserves delta. Here the rule
// itself first brings the motor into delta.
TEST(MotorRuleTest, DeltaFaultKeepsADeltaMotorRunning)
{
    SixTerminalFixture<Motor3ph_6p> f(Join::NONE);
    f.feed(kL123, kL123);
    f.motor->updateLoad();
    ASSERT_EQ(f.motor->motorRunning, R::DELTA);
    // Now the columns carry L1/L2, L2/L3 and L3/L1. No pair is equal, which raises the fault, but
    // running state and mode must survive.
    f.feed(kL123, kL231);
    f.motor->updateLoad();
    EXPECT_TRUE(f.motor->isOn);
    EXPECT_TRUE(f.motor->isFoul);
    EXPECT_EQ(f.motor->motorRunning, R::DELTA);
    EXPECT_TRUE(f.motor->isDelta);
}

// Low speed needs the second set free and no star point. High speed needs the first set joined, so
// the same feed without the wires gives off. Unlike in the star/delta rule, a fault stops the
// motor, and going off resets the mode to DEFAULT.
TEST(MotorRuleTest, DahlanderLowSpeedOnTheFirstSetHighSpeedOnTheSecondWithAStarPoint)
{
    // isDelta is never written by the two-speed rules.
    runSixTerminalCases<Motor3phDhalander>(
        {
            {kL123, kNone, Join::NONE, false, true, false, true, R::SPEEDI, false},
            // Free means no phase and no N: PE and PLUS leave a set free.
            {kL132, {V::PE, V::PLUS, V::NONE}, Join::NONE, false, true, false, false, R::SPEEDI, false},
            {kNone, kL231, Join::FIRST, false, true, false, true, R::SPEEDII, false},
            {kNone, kL132, Join::FIRST, false, true, false, false, R::SPEEDII, false},
            {kNone, kL123, Join::NONE, true, false, false, false, R::DEFAULT, false},
            // One set fed and the other carrying a phase or N: a fault that stops it.
            {kL123, {V::N, V::NONE, V::NONE}, Join::NONE, true, false, true, false, R::DEFAULT, false},
            {{V::L1, V::NONE, V::NONE}, kL123, Join::FIRST, true, false, true, false, R::DEFAULT, false},
            // A doubled phase is neither a permutation nor free.
            {{V::L1, V::L1, V::L2}, kNone, Join::NONE, true, false, false, false, R::DEFAULT, false},
            {kNone, kNone, Join::FIRST, true, false, false, false, R::DEFAULT, false},
        },
        R::DEFAULT);
}

// Either set alone is enough to run. With the second set fed, joining the first or leaving it open
// gives the same high speed. Feeding one set while a phase reaches the other is still a fault that
// stops the motor.
TEST(MotorRuleTest, TwoSpeedNeedsNoStarPoint)
{
    runSixTerminalCases<Motor3phTwoSpeed>(
        {
            {kNone, kL123, Join::NONE, false, true, false, true, R::SPEEDII, false},
            {kNone, kL132, Join::FIRST, false, true, false, false, R::SPEEDII, false},
            {kL231, kNone, Join::NONE, false, true, false, true, R::SPEEDI, false},
            {kL123, {V::NONE, V::L1, V::NONE}, Join::NONE, true, false, true, false, R::DEFAULT, false},
            {kNone, kNone, Join::NONE, true, false, false, false, R::DEFAULT, false},
        },
        R::DEFAULT);
}

TEST(MotorRuleTest, AStarPointWiredToALiveTerminalIsAShortCircuit)
{
    SixTerminalFixture<Motor3ph_6p> f(Join::SECOND, true);
    Node* live = f.source(V::L1);
    // The live wire has not been flooded yet when the probe runs.
    f.wire(live, f.motor->node(4));
    // Feeding leaves NONE on node 4 although a live wire is attached to it. The rule therefore
    // takes the second set for empty, starts its probe, and the probe meets L1 along that wire.
    f.feed(kL123, kNone);
    f.motor->updateLoad();
    EXPECT_EQ(f.shortedAlerts(), 1);
    // The short circuit ends the run in the middle of the rule. The motor must not be switched on
    // afterwards, and the marks must be gone as after a normal probe.
    EXPECT_FALSE(f.engine().IsSimulating);
    EXPECT_FALSE(f.motor->isOn);
    f.expectNoProbeLeft("after the short circuit");
}

TEST(MotorRuleTest, ProbesRaiseTheLoadFlagOfTheTerminalsTheyReach)
{
    SixTerminalFixture<Motor3ph_6p> f(Join::SECOND);
    // Cleared before the call, so the flag found true below was raised by the probe.
    f.engine().CanUpdateLoads = false;
    f.feed(kL123, kNone);
    f.motor->updateLoad();
    // Running in star proves that the probe really reached all three terminals. Otherwise the
    // check of the flag would say little.
    ASSERT_TRUE(f.motor->isOn);
    // Absorbed by the load pass that runs the rule.
    EXPECT_TRUE(f.engine().CanUpdateLoads);
}

TEST(MotorRuleTest, NothingIsEvaluatedWithoutTheEngineOrTheTerminals)
{
    CircuitFixture f;
    auto m = f.place<Motor3ph>();
    for (int k = 0; k < 3; ++k)
        m->node(k)->value = kL123[k];
    // The terminals carry a valid phase order, so only the missing project keeps the motor off.
    m->mProject = nullptr;
    m->updateLoad();
    EXPECT_FALSE(m->isOn);

    auto bare = std::make_shared<Motor3ph_6p>(f.project.get(), 0, 0); // no shape, no terminals
    // The node list is empty, so the rule has to leave before it reads a terminal.
    bare->updateLoad();
    EXPECT_FALSE(bare->isOn);
}

// --- Probes

TEST(ProbeTest, StarPointAndConnectionProbes)
{
    CircuitFixture f;
    auto m = f.place<Motor3ph_6p>();
    Node* a = m->node(0);
    Node* b = m->node(1);
    Node* c = m->node(2);
    Engine& e = f.engine();
    // Outside a run the probe neither floods nor withdraws: it answers no
    // and touches nothing.
    f.wire(a, b);
    f.wire(b, c);
    // The three terminals are wired together, so the answer no comes from the engine not running.
    EXPECT_FALSE(e.starPointTest(a, b, c));
    EXPECT_FALSE(e.connectedTest(a, c));
    for (Node* n : {a, b, c})
        EXPECT_EQ(n->value, V::NONE);

    e.IsSimulating = true;
    EXPECT_TRUE(e.starPointTest(a, b, c));
    // There is no direct wire between a and c. The probe finds the way through b, and the order of
    // its arguments does not matter.
    EXPECT_TRUE(e.connectedTest(c, a));
    EXPECT_FALSE(e.connectedTest(a, m->node(3)));
    // Looks at all seven terminals, since a mark left behind would be read as a supply value by
    // the next rule.
    for (const auto& n : m->nodeList)
        EXPECT_EQ(n->value, V::NONE);

    // Three terminals that all carry a value, or two for the connection
    // probe, are not probed.
    for (Node* n : {a, b, c})
        n->value = V::PE;
    EXPECT_FALSE(e.starPointTest(a, b, c));
    // The wires still join a and b. The refusal comes from the values already on them, which a
    // probe would otherwise overwrite.
    EXPECT_FALSE(e.connectedTest(a, b));
    EXPECT_EQ(a->value, V::PE);
    // A null terminal gives false and is not followed.
    EXPECT_FALSE(e.starPointTest(nullptr, b, c));
}

// --- Stop

TEST(MotorResetTest, TheStopForgetsRunningModeAndFaultButKeepsDirectionAndDelta)
{
    CircuitFixture f;
    auto m = f.place<Motor3ph_6p>();
    f.start();
    // The state is written after the start, so the checks below show the effect of the stop alone.
    m->isOn = true;
    m->motorRunning = R::DELTA;
    m->isDelta = true;
    m->isToLeft = true;
    m->isFoul = true;
    f.engine().stopSimulation();
    EXPECT_FALSE(m->isOn);
    EXPECT_EQ(m->motorRunning, R::DEFAULT);
    EXPECT_FALSE(m->isFoul);
    EXPECT_TRUE(m->isToLeft);
    // After a stop isDelta can be true while the mode is DEFAULT, so the flag alone does not mean
    // that the motor is running in delta.
    EXPECT_TRUE(m->isDelta);
}

} // namespace
