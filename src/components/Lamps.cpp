#include "components/Lamps.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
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
} // namespace

Lamp::Lamp(MProject* project, double x, double y)
    : BaseLamp(project, x, y)
{
    className = QStringLiteral("Lamp");
}

void Lamp::setupShape() { setupLampShape(*this); }

// Symbol drawing comes with the symbol library.
void Lamp::buildPath(QPainter*) {}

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

// Symbol drawing comes with the symbol library.
void FlashingLamp::buildPath(QPainter*) {}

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

// Symbol drawing comes with the symbol library.
void Ring::buildPath(QPainter*) {}

Siren::Siren(MProject* project, double x, double y)
    : BaseLamp(project, x, y)
{
    className = QStringLiteral("Siren");
}

void Siren::setupShape() { setupSounderShape(*this); }

// Symbol drawing comes with the symbol library.
void Siren::buildPath(QPainter*) {}

Buzzer::Buzzer(MProject* project, double x, double y)
    : BaseLamp(project, x, y)
{
    className = QStringLiteral("Buzzer");
}

void Buzzer::setupShape() { setupSounderShape(*this); }

// Symbol drawing comes with the symbol library.
void Buzzer::buildPath(QPainter*) {}
