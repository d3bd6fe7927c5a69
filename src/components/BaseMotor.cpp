/*
 * Shapes, evaluates and draws motors according to the frame in their row. The row's rule is run by
 * updateLoad, and buildPath then shows the direction, running mode and fault held in the motor.
 * Resetting clears mode and fault but not direction.
 */
#include "components/BaseMotor.h"

#include "components/setup/ElementsSetup.h"
#include "render/MGraphicsElements.h"

namespace {
// The terminals a frame's rule reads.
std::size_t terminalsRead(MotorFrame f)
{
    switch (f) {
    case MotorFrame::DC:
    case MotorFrame::SinglePhase: return 2;
    case MotorFrame::ThreePhase: return 3;
    case MotorFrame::SixTerminal: return 6;
    }
    return 0;
}
} // namespace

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

void BaseMotor::setupShape()
{
    ElementsSetup* s = elementsSetup();
    if (!row || !s)
        return;
    const BUILD_TYPE b = BUILD_TYPE::NUMBER;
    const TagList& tags = MResource::tagsMotor();
    switch (row->frame) {
    case MotorFrame::DC: s->setupMotorDC(this, b, tags); break;
    case MotorFrame::SinglePhase: s->setupMotorSinglePhase(this, b, tags, row->motorType); break;
    case MotorFrame::ThreePhase: s->setupMotorThreePhase(this, b, tags, row->motorType); break;
    case MotorFrame::SixTerminal: s->setupMotorSixTerminal(this, b, tags, row->motorType); break;
    }
    // DEFAULT means the row has no opinion, so the present mode stays.
    if (row->runningAtCreation != MOTOR_RUNNING::DEFAULT)
        motorRunning = row->runningAtCreation;
}

void BaseMotor::updateLoad()
{
    Engine* e = engine();
    // The count check lets a rule index its leading terminals without checks of its own: a
    // three-phase motor with only two nodes is not evaluated.
    if (e && row && row->evaluate && nodeList.size() >= terminalsRead(row->frame))
        row->evaluate(*e, *this);
}

void BaseMotor::buildPath(QPainter*)
{
    if (!row)
        return;
    // The builder adds the running disc, the rotation arrow with its mode
    // glyph and the fault straight into the live layers.
    buildSymbol(*this, [this](MGraphics* g, double x, double y) {
        namespace G = MGraphicsElements;
        switch (row->frame) {
        case MotorFrame::DC: return G::pathMotorDC(*this, g, isToLeft, motorRunning, x, y);
        case MotorFrame::SinglePhase: return G::pathMotor1ph(*this, g, isToLeft, motorRunning, x, y);
        case MotorFrame::ThreePhase: return G::pathMotor3ph(*this, g, isToLeft, motorRunning, isFoul, x, y);
        // Leaves the switch for the return below, which also gives the lambda a result on every
        // path.
        case MotorFrame::SixTerminal: break;
        }
        return G::pathMotor3ph_6p(*this, g, isToLeft, motorRunning, isFoul, x, y);
    });
}

void BaseMotor::resetState()
{
    Element::resetState();
    // Goes to DEFAULT, not to the row's runningAtCreation, so the creation mode is not restored
    // here.
    motorRunning = MOTOR_RUNNING::DEFAULT;
    isFoul = false;
}
