// The motor rules, the two probes and the phase-failure rule of the Engine.
#include "simulation/Engine.h"

#include "components/BaseMotor.h"
#include "components/Coils.h"
#include "model/Node.h"

#include <algorithm>

// --- Phase terms

bool Engine::isPhase(VALUE v) { return v == VALUE::L1 || v == VALUE::L2 || v == VALUE::L3; }

bool Engine::isPermutation(const Phases& s)
{
    return std::all_of(s.begin(), s.end(), isPhase) && s[0] != s[1] && s[1] != s[2] && s[0] != s[2];
}

bool Engine::isCyclic(const Phases& s)
{
    using V = VALUE;
    return s == Phases{V::L1, V::L2, V::L3} || s == Phases{V::L2, V::L3, V::L1} || s == Phases{V::L3, V::L1, V::L2};
}

bool Engine::isFree(const Phases& s)
{
    return std::none_of(s.begin(), s.end(), [](VALUE v) { return isPhase(v) || v == VALUE::N; });
}

namespace {

void run(BaseMotor& m, bool toLeft)
{
    m.isOn = true;
    m.isToLeft = toLeft;
    m.isFoul = false;
}

void halt(BaseMotor& m, bool foul)
{
    m.isOn = false;
    m.isFoul = foul;
}

bool allNone(const Engine::Phases& s)
{
    return std::all_of(s.begin(), s.end(), [](VALUE v) { return v == VALUE::NONE; });
}

// Withdraws a probe that is still on the terminal.
void withdrawProbe(Node* n)
{
    if (n->value == VALUE::MOTOR)
        n->retractValue();
}

} // namespace

// --- Motor rules. The first case that matches decides; a fault case that
// names no running state leaves the motor as it was.

void Engine::evaluateMotorDC(BaseMotor& m, VALUE a, VALUE b)
{
    if (isPhase(a)) {
        if (b == VALUE::NONE)
            halt(m, false);
        else
            m.isFoul = true;
    } else if (a == VALUE::NEGATIVE && b == VALUE::PLUS) {
        run(m, false);
    } else if (a == VALUE::PLUS && b == VALUE::NEGATIVE) {
        run(m, true);
    } else if (a != VALUE::NONE && isPhase(b)) {
        m.isFoul = true;
    } else {
        halt(m, false);
    }
}

void Engine::evaluateMotor1ph(BaseMotor& m, VALUE u, VALUE v)
{
    if ((isPhase(u) && v == VALUE::N) || (u == VALUE::N && isPhase(v))) {
        m.isOn = true;
        m.isFoul = false;
    } else if (isPhase(u) && isPhase(v)) {
        m.isFoul = true;
    } else {
        halt(m, false);
    }
}

void Engine::evaluateMotor3ph(BaseMotor& m, const Phases& s)
{
    if (isPermutation(s)) {
        m.isOn = true;
        m.isToLeft = isCyclic(s);
    } else {
        m.isOn = false;
    }
}

void Engine::evaluateMotorStarDelta(BaseMotor& m, const Phases& s1, const Phases& s2)
{
    const auto star = [&m](bool toLeft) {
        run(m, toLeft);
        m.motorRunning = MOTOR_RUNNING::STAR;
        m.isDelta = false;
    };
    if (isPermutation(s1) && s2 == s1) {
        run(m, isCyclic(s1));
        m.motorRunning = MOTOR_RUNNING::DELTA;
        m.isDelta = true;
    } else if (isPermutation(s1) && isPermutation(s2)) {
        m.isFoul = true;
    } else if (isPermutation(s1) && allNone(s2)) {
        if (starPointTest(m.node(3), m.node(4), m.node(5)))
            star(isCyclic(s1));
        else
            halt(m, false);
    } else if (allNone(s1) && isPermutation(s2)) {
        if (starPointTest(m.node(0), m.node(1), m.node(2)))
            star(isCyclic(s2));
        else
            halt(m, false);
    } else {
        halt(m, false);
    }
}

void Engine::evaluateMotorDhalander(BaseMotor& m, const Phases& s1, const Phases& s2)
{
    evaluateTwoSpeeds(m, s1, s2, true);
}

void Engine::evaluateMotorTwoSpeed(BaseMotor& m, const Phases& s1, const Phases& s2)
{
    evaluateTwoSpeeds(m, s1, s2, false);
}

// The pole-changing winding runs at high speed only with its first set
// joined into a star point; separate windings need none.
void Engine::evaluateTwoSpeeds(BaseMotor& m, const Phases& s1, const Phases& s2, bool needsStarPoint)
{
    if (isPermutation(s1) && isFree(s2)) {
        run(m, isCyclic(s1));
        m.motorRunning = MOTOR_RUNNING::SPEEDI;
    } else if (isFree(s1) && isPermutation(s2)) {
        if (!needsStarPoint || starPointTest(m.node(0), m.node(1), m.node(2))) {
            run(m, isCyclic(s2));
            m.motorRunning = MOTOR_RUNNING::SPEEDII;
        } else {
            halt(m, false);
        }
    } else if (isPermutation(s1) || isPermutation(s2)) {
        // One set is fed and the other carries a phase or N.
        halt(m, true);
    } else {
        halt(m, false);
    }
}

// --- Probes

bool Engine::starPointTest(Node* a, Node* b, Node* c)
{
    // Outside a run the probe would neither flood nor be withdrawn, and would
    // only leave MOTOR on the terminal.
    if (!IsSimulating || !a || !b || !c)
        return false;
    if (a->value != VALUE::NONE && b->value != VALUE::NONE && c->value != VALUE::NONE)
        return false;
    a->setValue(VALUE::MOTOR);
    const bool joined = b->value == VALUE::MOTOR && c->value == VALUE::MOTOR;
    // The first withdrawal normally clears all three.
    withdrawProbe(a);
    withdrawProbe(b);
    withdrawProbe(c);
    return joined;
}

bool Engine::connectedTest(Node* a, Node* b)
{
    if (!IsSimulating || !a || !b)
        return false;
    if (a->value != VALUE::NONE && b->value != VALUE::NONE)
        return false;
    a->setValue(VALUE::MOTOR);
    const bool joined = b->value == VALUE::MOTOR;
    withdrawProbe(a);
    withdrawProbe(b);
    return joined;
}

// --- Phase-failure relay

void Engine::evaluatePhaseFailure(PhaseFailure& relay)
{
    if (relay.nodeList.size() < 3)
        return;
    const Phases s{relay.nodeList[0]->value, relay.nodeList[1]->value, relay.nodeList[2]->value};
    if (isCyclic(s)) {
        if (!relay.isOn) {
            relay.setOn(true);
            relay.isFoul = false;
        }
        return;
    }
    if (relay.isOn)
        relay.setOn(false);
    // A fault is all three phases in the wrong rotation, or exactly two
    // different phases (one missing).
    const auto phases = std::count_if(s.begin(), s.end(), isPhase);
    bool twoDifferent = false;
    if (phases == 2) {
        VALUE first = VALUE::NONE;
        for (VALUE v : s) {
            if (!isPhase(v))
                continue;
            if (first == VALUE::NONE)
                first = v;
            else
                twoDifferent = v != first;
        }
    }
    relay.isFoul = isPermutation(s) || twoDifferent;
}
