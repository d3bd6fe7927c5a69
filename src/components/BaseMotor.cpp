#include "components/BaseMotor.h"

BaseMotor::BaseMotor(MProject* project, double x, double y)
    : MLoad(project, x, y)
{
    kinds |= kKind;
    isMultiTags = true;
    motorType = MOTOR_TYPE::DEFAULT;
    motorRunning = MOTOR_RUNNING::DEFAULT;
    maxAdd = 20;
    max = 200;
}

void BaseMotor::resetState()
{
    Element::resetState();
    motorRunning = MOTOR_RUNNING::DEFAULT;
    isFoul = false;
}
