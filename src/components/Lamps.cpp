#include "components/Lamps.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
#include "render/MGraphics.h"
#include "render/MGraphicsElements.h"
#include "simulation/Engine.h"
#include "simulation/SimulationClock.h"

namespace {
ElementsSetup* setupOf(const Element& e) { return e.mProject ? e.mProject->elementsSetup.get() : nullptr; }
const QString kTag = QStringLiteral("-H");
const QString X1 = QStringLiteral("X1");
const QString X2 = QStringLiteral("X2");

void setupLampShape(Element& e)
{
    if (ElementsSetup* s = setupOf(e))
        s->setupTwoTerminalLoad(&e, kTag, BUILD_TYPE::NUMBER_COLOR, X1, X2);
}

void setupSounderShape(Element& e)
{
    if (ElementsSetup* s = setupOf(e))
        s->setupSounder(&e, kTag, BUILD_TYPE::NUMBER, X1, X2);
}

using Symbol = QPainterPath (*)(const Element&, MGraphics*, double, double);

// The symbol from the symbol origin into the renderer's scratch path; a lit
// lamp's disc or a sounding shape goes straight into its live layer.
void buildSymbol(Element& e, Symbol symbol)
{
    MGraphics* g = e.graphics();
    if (!g)
        return;
    const QPointF o = e.symbolOrigin();
    g->MPath = symbol(e, g, o.x(), o.y());
}
} // namespace

Lamp::Lamp(MProject* project, double x, double y)
    : BaseLamp(project, x, y)
{
    className = QStringLiteral("Lamp");
}

void Lamp::setupShape() { setupLampShape(*this); }

void Lamp::buildPath(QPainter*) { buildSymbol(*this, MGraphicsElements::pathLamp); }

FlashingLamp::FlashingLamp(MProject* project, double x, double y)
    : BaseLamp(project, x, y)
{
    kinds |= Kind::DELAYED;
    className = QStringLiteral("FlashingLamp");
}

void FlashingLamp::setupShape() { setupLampShape(*this); }

void FlashingLamp::updateLoad()
{
    if (!isEnergised()) {
        isOn = false;
        isFlashOn = false;
        IsDelay = false;
        StartTime = 0;
        return;
    }
    if (IsDelay)
        return;
    // Lit at once; the timing step takes over from here.
    StartTime = simulationClock;
    IsDelay = true;
    isFlashOn = true;
    isOn = true;
}

void FlashingLamp::updateTimer()
{
    if (!IsDelay || isFlashOn != isOn)
        return;
    if (simulationClock < StartTime + index3DelayOff * tick)
        return;
    // The next phase begins on this tick.
    StartTime = simulationClock;
    isOn = !isOn;
    isFlashOn = isOn;
    if (Engine* e = engine())
        e->CanUpdateDraw = true;
}

void FlashingLamp::resetState()
{
    Element::resetState();
    isFlashOn = false;
}

void FlashingLamp::buildPath(QPainter*) { buildSymbol(*this, MGraphicsElements::pathFlashingLamp); }

Horn::Horn(MProject* project, double x, double y)
    : BaseLamp(project, x, y)
{
    className = QStringLiteral("Horn");
}

void Horn::setupShape() { setupSounderShape(*this); }

// The horn has no symbol: only its terminals, tag and comment are drawn.
void Horn::buildPath(QPainter*) {}

Ring::Ring(MProject* project, double x, double y)
    : BaseLamp(project, x, y)
{
    className = QStringLiteral("Ring");
}

void Ring::setupShape() { setupSounderShape(*this); }

void Ring::buildPath(QPainter*) { buildSymbol(*this, MGraphicsElements::pathRing); }

Siren::Siren(MProject* project, double x, double y)
    : BaseLamp(project, x, y)
{
    className = QStringLiteral("Siren");
}

void Siren::setupShape() { setupSounderShape(*this); }

void Siren::buildPath(QPainter*) { buildSymbol(*this, MGraphicsElements::pathSiren); }

Buzzer::Buzzer(MProject* project, double x, double y)
    : BaseLamp(project, x, y)
{
    className = QStringLiteral("Buzzer");
}

void Buzzer::setupShape() { setupSounderShape(*this); }

void Buzzer::buildPath(QPainter*) { buildSymbol(*this, MGraphicsElements::pathBuzzer); }
