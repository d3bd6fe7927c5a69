#include "components/Motors.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
#include "render/MGraphics.h"
#include "render/MGraphicsElements.h"
#include "simulation/Engine.h"

namespace {

ElementsSetup* setupOf(const Element& e) { return e.mProject ? e.mProject->elementsSetup.get() : nullptr; }

// The values of three terminals from position first on.
Engine::Phases valuesFrom(const Element& e, std::size_t first)
{
    return {e.nodeList[first]->value, e.nodeList[first + 1]->value, e.nodeList[first + 2]->value};
}

// The engine to evaluate with, when the motor has the terminals its rule reads.
Engine* evaluator(const Element& e, std::size_t terminals)
{
    return e.nodeList.size() >= terminals ? e.engine() : nullptr;
}

namespace G = MGraphicsElements;

// The symbol from the symbol origin into the renderer's scratch path; the
// builder adds the running disc, the rotation arrow with its mode glyph and
// the fault straight into the live layers.
template <class Build>
void buildMotorSymbol(BaseMotor& m, Build build)
{
    MGraphics* g = m.graphics();
    if (!g)
        return;
    const QPointF o = m.symbolOrigin();
    g->MPath = build(g, o.x(), o.y());
}

// The six-terminal symbol, shared by the star/delta, Dahlander and
// two-speed motors.
void buildSixTerminalSymbol(BaseMotor& m)
{
    buildMotorSymbol(m, [&m](MGraphics* g, double x, double y) {
        return G::pathMotor3ph_6p(m, g, m.isToLeft, m.motorRunning, m.isFoul, x, y);
    });
}

} // namespace

MotorDC::MotorDC(MProject* project, double x, double y)
    : BaseMotor(project, x, y)
{
    className = QStringLiteral("MotorDC");
}

void MotorDC::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupMotorDC(this, BUILD_TYPE::NUMBER, MResource::tagsMotor());
}

void MotorDC::updateLoad()
{
    if (Engine* e = evaluator(*this, 2))
        e->evaluateMotorDC(*this, nodeList[0]->value, nodeList[1]->value);
}

void MotorDC::buildPath(QPainter*)
{
    buildMotorSymbol(*this, [this](MGraphics* g, double x, double y) {
        return G::pathMotorDC(*this, g, isToLeft, motorRunning, x, y);
    });
}

Motor1ph::Motor1ph(MProject* project, double x, double y)
    : BaseMotor(project, x, y)
{
    className = QStringLiteral("Motor1ph");
}

void Motor1ph::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupMotorSinglePhase(this, BUILD_TYPE::NUMBER, MResource::tagsMotor(), MOTOR_TYPE::SINGLE_PHASE);
}

void Motor1ph::updateLoad()
{
    if (Engine* e = evaluator(*this, 2))
        e->evaluateMotor1ph(*this, nodeList[0]->value, nodeList[1]->value);
}

void Motor1ph::buildPath(QPainter*)
{
    buildMotorSymbol(*this, [this](MGraphics* g, double x, double y) {
        return G::pathMotor1ph(*this, g, isToLeft, motorRunning, x, y);
    });
}

Motor3ph::Motor3ph(MProject* project, double x, double y)
    : BaseMotor(project, x, y)
{
    className = QStringLiteral("Motor3ph");
}

void Motor3ph::setupShape()
{
    // The shape only records the type; nothing reads it.
    if (ElementsSetup* s = setupOf(*this))
        s->setupMotorThreePhase(this, BUILD_TYPE::NUMBER, MResource::tagsMotor(), MOTOR_TYPE::THREE_PHASE);
}

void Motor3ph::updateLoad()
{
    if (Engine* e = evaluator(*this, 3))
        e->evaluateMotor3ph(*this, valuesFrom(*this, 0));
}

void Motor3ph::buildPath(QPainter*)
{
    buildMotorSymbol(*this, [this](MGraphics* g, double x, double y) {
        return G::pathMotor3ph(*this, g, isToLeft, motorRunning, isFoul, x, y);
    });
}

Motor3ph_6p::Motor3ph_6p(MProject* project, double x, double y)
    : BaseMotor(project, x, y)
{
    className = QStringLiteral("Motor3ph_6p");
}

void Motor3ph_6p::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupMotorSixTerminal(this, BUILD_TYPE::NUMBER, MResource::tagsMotor(), MOTOR_TYPE::STAR_DELTA);
}

void Motor3ph_6p::updateLoad()
{
    if (Engine* e = evaluator(*this, 6))
        e->evaluateMotorStarDelta(*this, valuesFrom(*this, 0), valuesFrom(*this, 3));
}

void Motor3ph_6p::buildPath(QPainter*) { buildSixTerminalSymbol(*this); }

Motor3phDhalander::Motor3phDhalander(MProject* project, double x, double y)
    : BaseMotor(project, x, y)
{
    className = QStringLiteral("Motor3phDhalander");
}

void Motor3phDhalander::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupMotorSixTerminal(this, BUILD_TYPE::NUMBER, MResource::tagsMotor(), MOTOR_TYPE::DHALANDER);
    motorRunning = MOTOR_RUNNING::STAR;
}

void Motor3phDhalander::updateLoad()
{
    if (Engine* e = evaluator(*this, 6))
        e->evaluateMotorDhalander(*this, valuesFrom(*this, 0), valuesFrom(*this, 3));
}

void Motor3phDhalander::buildPath(QPainter*) { buildSixTerminalSymbol(*this); }

Motor3phTwoSpeed::Motor3phTwoSpeed(MProject* project, double x, double y)
    : BaseMotor(project, x, y)
{
    className = QStringLiteral("Motor3phTwoSpeed");
}

void Motor3phTwoSpeed::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupMotorSixTerminal(this, BUILD_TYPE::NUMBER, MResource::tagsMotor(), MOTOR_TYPE::TWO_SPEED_SEPARATED_COILS);
    motorRunning = MOTOR_RUNNING::SPEEDII;
}

void Motor3phTwoSpeed::updateLoad()
{
    if (Engine* e = evaluator(*this, 6))
        e->evaluateMotorTwoSpeed(*this, valuesFrom(*this, 0), valuesFrom(*this, 3));
}

void Motor3phTwoSpeed::buildPath(QPainter*) { buildSixTerminalSymbol(*this); }
