#include "components/Coils.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
#include "simulation/Engine.h"

namespace {
ElementsSetup* setupOf(const Element& e) { return e.mProject ? e.mProject->elementsSetup.get() : nullptr; }
const QString A1 = QStringLiteral("A1");
const QString A2 = QStringLiteral("A2");
}

CoilK::CoilK(MProject* project, double x, double y)
    : BaseCoil(project, x, y)
{
    className = QStringLiteral("CoilK");
}

void CoilK::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupTwoTerminalLoad(this, QStringLiteral("-K"), BUILD_TYPE::NUMBER, A1, A2);
}

// Symbol drawing comes with the symbol library.
void CoilK::buildPath(QPainter*) {}

CoilKM::CoilKM(MProject* project, double x, double y)
    : BaseCoil(project, x, y)
{
    maxAdd = 200;
    max = 200;
    className = QStringLiteral("CoilKM");
}

void CoilKM::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupTwoTerminalLoad(this, QStringLiteral("-KM"), BUILD_TYPE::NUMBER, A1, A2);
}

// Symbol drawing comes with the symbol library.
void CoilKM::buildPath(QPainter*) {}

SolenoidCoil::SolenoidCoil(MProject* project, double x, double y)
    : BaseCoil(project, x, y)
{
    maxAdd = 200;
    max = 200;
    className = QStringLiteral("SolenoidCoil");
}

void SolenoidCoil::setupShape()
{
    ElementsSetup* s = setupOf(*this);
    if (!s)
        return;
    s->setupTwoTerminalLoad(this, QStringLiteral("-EV"), BUILD_TYPE::NUMBER, A1, A2);
    // The solenoid's tag sits 10 units further up or left when turned.
    tag180X -= 10;
    tag270Y -= 10;
}

// Symbol drawing comes with the symbol library.
void SolenoidCoil::buildPath(QPainter*) {}

CoilImpulse::CoilImpulse(MProject* project, double x, double y)
    : BaseCoil(project, x, y)
{
    kinds |= kKind;
    className = QStringLiteral("CoilImpulse");
}

void CoilImpulse::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupTwoTerminalLoad(this, QStringLiteral("-K"), BUILD_TYPE::NUMBER, A1, A2);
}

// Evaluated by the latch pass instead.
void CoilImpulse::updateLoad() {}

void CoilImpulse::updateLatch()
{
    if (!isEnergised()) {
        isReady = true;
        return;
    }
    if (!isReady)
        return;
    setOn(!isOn);
    isReady = false;
}

void CoilImpulse::resetState()
{
    Element::resetState();
    isReady = true;
}

// Symbol drawing comes with the symbol library.
void CoilImpulse::buildPath(QPainter*) {}

PhaseFailure::PhaseFailure(MProject* project, double x, double y)
    : BaseCoil(project, x, y)
{
    kinds |= kKind;
    maxAdd = 50;
    max = 50;
    className = QStringLiteral("PhaseFailure");
}

void PhaseFailure::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupPhaseFailure(this, BUILD_TYPE::NUMBER, MResource::tagsPhaseFailure());
}

void PhaseFailure::updateLoad()
{
    if (Engine* e = engine())
        e->evaluatePhaseFailure(*this);
}

// Symbol drawing comes with the symbol library.
void PhaseFailure::buildPath(QPainter*) {}
