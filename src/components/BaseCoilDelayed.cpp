/*
 * Holds the timing and countdown shared by coils that act with a delay. A delay is measured from
 * StartTime against simulationClock: hasElapsed tells when it is over, and showRemaining puts the
 * seconds left in the label. dropOut ends the pull and resets both.
 */
#include "components/BaseCoilDelayed.h"

#include "simulation/SimulationClock.h"

#include <algorithm>

BaseCoilDelayed::BaseCoilDelayed(MProject* project, double x, double y)
    : BaseCoil(project, x, y)
{
    kinds |= kKind | Kind::DELAYED;
    isMultiTags = true;
    updateTags = true;
    buildType = BUILD_TYPE::NUMBER_DELAY;
    maxAdd = 100;
    max = 400;
}

void BaseCoilDelayed::setupShape()
{
    // Checked before the base shape is built, so the countdown is not read through null.
    if (!row || !row->countdown || !elementsSetup())
        return;
    BaseCoil::setupShape();
    countdown::addLabel(*this, idleDelay(), *row->countdown);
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
    // The label shows the sanitised value, which may differ from the one passed in.
    slot = sanitizeDelay(seconds);
    showSeconds(slot);
}

// With StartTime 10 and an effective delay of 3, this is true from clock 13 on, 13 included.
bool BaseCoilDelayed::hasElapsed(double delay) const { return simulationClock >= StartTime + countdown::delay(delay); }

// With StartTime 10 and an effective delay of 3, clock 11.5 leaves 1.5; at clock 14 the -1 is
// raised to 0.
void BaseCoilDelayed::showRemaining(double delay, bool heldIn)
{
    // A held-in coil has nothing left to count, whatever the clock reads.
    const double remaining = heldIn ? 0.0 : std::max(StartTime + countdown::delay(delay) - simulationClock, 0.0);
    countdown::showRemaining(*this, lastValue, remaining);
}

void BaseCoilDelayed::dropOut(double shown)
{
    setOn(false);
    StartTime = 0;
    showSeconds(shown);
    lastValue = 0;
    countdown::requestRedraw(*this);
}

bool BaseCoilDelayed::showSeconds(double seconds) { return countdown::show(*this, countdown::wholeSeconds(seconds)); }
