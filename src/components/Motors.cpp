/*
 * Links each motor class to the engine rule that judges its terminal values. The rows hold plain
 * function pointers of one signature; the small functions behind them read the values by terminal
 * position and pass them to the engine's evaluation methods. For six-terminal motors the rule is a
 * template argument, so each instantiation is an ordinary function that fits the same pointer.
 */
#include "components/Motors.h"

#include "simulation/Engine.h"

namespace {

// The values of three terminals from position first on.
Engine::Phases valuesFrom(const BaseMotor& m, std::size_t first)
{
    // Indexes nodeList directly, so first + 3 terminals must exist; with first = 3 it reads
    // positions 3, 4 and 5.
    return {m.nodeList[first]->value, m.nodeList[first + 1]->value, m.nodeList[first + 2]->value};
}

void ruleDC(Engine& e, BaseMotor& m) { e.evaluateMotorDC(m, m.nodeList[0]->value, m.nodeList[1]->value); }
void rule1ph(Engine& e, BaseMotor& m) { e.evaluateMotor1ph(m, m.nodeList[0]->value, m.nodeList[1]->value); }
void rule3ph(Engine& e, BaseMotor& m) { e.evaluateMotor3ph(m, valuesFrom(m, 0)); }

// The six-terminal rules read the first and the second set of three.
template <void (Engine::*Rule)(BaseMotor&, const Engine::Phases&, const Engine::Phases&)>
void twoSets(Engine& e, BaseMotor& m)
{
    (e.*Rule)(m, valuesFrom(m, 0), valuesFrom(m, 3));
}

using F = MotorFrame;
using T = MOTOR_TYPE;
using R = MOTOR_RUNNING;

} // namespace

namespace rows {
constexpr MotorRow MotorDC{.className = "MotorDC", .frame = F::DC, .evaluate = &ruleDC};
constexpr MotorRow Motor1ph{
    .className = "Motor1ph", .frame = F::SinglePhase, .motorType = T::SINGLE_PHASE, .evaluate = &rule1ph};
constexpr MotorRow Motor3ph{
    .className = "Motor3ph", .frame = F::ThreePhase, .motorType = T::THREE_PHASE, .evaluate = &rule3ph};
// Shares twoSets with the two-speed motors, but its second set is ordered W2, U2, V2, so equal
// positions in the two sets are the pairs that delta joins.
constexpr MotorRow Motor3ph_6p{.className = "Motor3ph_6p",
                               .frame = F::SixTerminal,
                               .motorType = T::STAR_DELTA,
                               .evaluate = &twoSets<&Engine::evaluateMotorStarDelta>};
constexpr MotorRow Motor3phDhalander{.className = "Motor3phDhalander",
                                     .frame = F::SixTerminal,
                                     .motorType = T::DHALANDER,
                                     .evaluate = &twoSets<&Engine::evaluateMotorDhalander>,
                                     .runningAtCreation = R::STAR};
constexpr MotorRow Motor3phTwoSpeed{.className = "Motor3phTwoSpeed",
                                    .frame = F::SixTerminal,
                                    .motorType = T::TWO_SPEED_SEPARATED_COILS,
                                    .evaluate = &twoSets<&Engine::evaluateMotorTwoSpeed>,
                                    .runningAtCreation = R::SPEEDII};
} // namespace rows
