#include "components/BaseCoilDelayed.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
#include "render/MGraphics.h"
#include "simulation/SimulationClock.h"

#include <algorithm>

BaseCoilDelayed::BaseCoilDelayed(MProject* project, double x, double y, const Recipe& r)
    : BaseCoil(project, x, y)
    , recipe(r)
{
    kinds |= kKind | Kind::DELAYED;
    isMultiTags = true;
    updateTags = true;
    buildType = BUILD_TYPE::NUMBER_DELAY;
    maxAdd = 100;
    max = 400;
    className = QString::fromLatin1(r.className);
}

void BaseCoilDelayed::setupShape()
{
    if (!mProject || !mProject->elementsSetup)
        return;
    mProject->elementsSetup->setupTwoTerminalLoad(this, QStringLiteral("-KT"), recipe.buildType, QStringLiteral("A1"),
                                                  QStringLiteral("A2"));
    countdown::addLabel(*this, idleDelay(), recipe.spot);
}

void BaseCoilDelayed::buildPath(QPainter*)
{
    MGraphics* g = graphics();
    if (!g)
        return;
    const QPointF origin = symbolOrigin();
    g->MPath = recipe.symbol(*this, g, origin.x(), origin.y());
}

void BaseCoilDelayed::resetState()
{
    Element::resetState();
    StartTime = 0;
    IsDelay = false;
    lastValue = 0;
    showSeconds(idleDelay());
}

void BaseCoilDelayed::setDelay(double seconds) { storeShown(index1Delay, seconds); }

void BaseCoilDelayed::setDelayOn(double seconds)
{
    if (hasTwoDelays())
        storeShown(index2DelayOn, seconds);
    else
        MVisual::setDelayOn(seconds);
}

void BaseCoilDelayed::setDelayOff(double seconds)
{
    if (hasTwoDelays())
        storeShown(index3DelayOff, seconds);
    else
        MVisual::setDelayOff(seconds);
}

void BaseCoilDelayed::storeShown(double& slot, double seconds)
{
    slot = sanitizeDelay(seconds);
    showSeconds(slot);
}

bool BaseCoilDelayed::hasElapsed(double delay) const { return simulationClock >= StartTime + countdown::delay(delay); }

void BaseCoilDelayed::showRemaining(double delay, bool heldIn)
{
    // A held-in coil has nothing left to count, whatever the clock reads.
    const double remaining = heldIn ? 0.0 : std::max(StartTime + countdown::delay(delay) - simulationClock, 0.0);
    countdown::showRemaining(*this, lastValue, remaining);
}

bool BaseCoilDelayed::showSeconds(double seconds) { return countdown::show(*this, countdown::wholeSeconds(seconds)); }
