#pragma once

#include "components/Component.h"
#include "simulation/MLoad.h"

class Engine;
class BaseMotor;

// The frames of the motors: their terminals, labels and symbol.
enum class MotorFrame { DC, SinglePhase, ThreePhase, SixTerminal };

// What tells one motor from another.
struct MotorRow {
    const char* className;
    MotorFrame frame;
    // The kind given to the shape (nothing in the simulation reads it).
    MOTOR_TYPE motorType = MOTOR_TYPE::DEFAULT;
    // The motor's rule (see Engine::evaluateMotor*), called once the motor
    // has the terminals its frame gives.
    void (*evaluate)(Engine& e, BaseMotor& m) = nullptr;
    // The connection or speed its symbol shows until its first run.
    MOTOR_RUNNING runningAtCreation = MOTOR_RUNNING::DEFAULT;
};

// A motor: a load that decides from the potentials on its leading terminals
// whether it runs, in which direction, in which connection or at which
// speed, and whether it is wired wrongly. Each concrete class applies its
// own rule (see Engine::evaluateMotor*); the last terminal, PE, is never read.
class BaseMotor : public MLoad {
public:
    static constexpr std::uint64_t kKind = Kind::MOTOR;

    BaseMotor(MProject* project, double x, double y);

    // Direction of rotation shown by the symbol.
    bool isToLeft = false;
    // The star/delta motor runs in delta (true) or star (false).
    bool isDelta = false;
    // The kind given to the shape; nothing in the simulation reads it.
    MOTOR_TYPE motorType = MOTOR_TYPE::DEFAULT;
    // Connection or speed while a six-terminal motor runs.
    MOTOR_RUNNING motorRunning = MOTOR_RUNNING::DEFAULT;
    // The terminal values are a wiring fault for this motor.
    bool isFoul = false;

    const MotorRow* row = nullptr;

    void setupShape() override;
    // The rule of the row.
    void updateLoad() override;
    void buildPath(QPainter* context) override;
    // Off, with no running mode and no fault; direction and delta are kept.
    void resetState() override;

protected:
    void useRow(const MotorRow& r) { row = &r; }
};
