#include "components/Coils.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
#include "render/MGraphics.h"
#include "render/MGraphicsElements.h"
#include "simulation/Engine.h"

namespace {
ElementsSetup* setupOf(const Element& e) { return e.mProject ? e.mProject->elementsSetup.get() : nullptr; }

using CoilSymbol = QPainterPath (*)(const Element&, MGraphics*, double, double);

// The symbol from the top centre of the frame into the renderer's scratch
// path; the energised body goes straight into the live layer.
void buildCoilSymbol(Element& coil, CoilSymbol symbol)
{
    MGraphics* g = coil.graphics();
    if (!g)
        return;
    const QPointF o = coil.symbolOrigin();
    g->MPath = symbol(coil, g, o.x(), o.y());
}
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

void CoilK::buildPath(QPainter*) { buildCoilSymbol(*this, MGraphicsElements::pathCoil); }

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

void CoilKM::buildPath(QPainter*) { buildCoilSymbol(*this, MGraphicsElements::pathCoil); }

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

void SolenoidCoil::buildPath(QPainter*) { buildCoilSymbol(*this, MGraphicsElements::pathSolenoidCoil); }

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

void CoilImpulse::buildPath(QPainter*) { buildCoilSymbol(*this, MGraphicsElements::pathCoilImpulse); }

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

void PhaseFailure::buildPath(QPainter*)
{
    MGraphics* g = graphics();
    if (!g)
        return;
    const QPointF o = symbolOrigin();
    g->MPath = MGraphicsElements::pathPhaseFailure(*this, g, isFoul, o.x(), o.y());
}
