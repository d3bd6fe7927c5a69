#include "components/TimerCoils.h"

#include "render/MGraphicsElements.h"
#include "simulation/SimulationClock.h"

namespace {
// Where a timer coil shows its countdown: D for one delay, E for two.
constexpr CountdownSpot kSpotD{68, 68, 60, 75, 53, 68, 60, 60, 22};
constexpr CountdownSpot kSpotE{74, 68, 60, 82, 45, 68, 60, 54, 22};

// A timer coil: the coil shape with the tag "-KT", the number of delays its
// build type edits, and the countdown.
constexpr CoilRow timer(const char* className, BUILD_TYPE delays, const CountdownSpot& spot, CONTACT_TYPE given,
                        LiveSymbol symbol)
{
    return {.className = className, .tag = "-KT", .buildType = delays, .symbol = symbol, .countdown = &spot,
            .givenContactType = given};
}

using B = BUILD_TYPE;
using T = CONTACT_TYPE;
namespace G = MGraphicsElements;
} // namespace

namespace rows {
constexpr CoilRow CoilDelayOn = timer("CoilDelayOn", B::NUMBER_DELAY, kSpotD, T::DELAY_ON, &G::pathCoilDelayOn);
constexpr CoilRow CoilDelayOff = timer("CoilDelayOff", B::NUMBER_DELAY, kSpotD, T::DELAY_OFF, &G::pathCoilDelayOff);
constexpr CoilRow CoilDelayOnOff =
    timer("CoilDelayOnOff", B::NUMBER_DELAY_ON_OFF, kSpotE, T::DELAY_ON_OFF, &G::pathCoilDelayOnOff);
constexpr CoilRow CoilFlasher = timer("CoilFlasher", B::NUMBER_DELAY_ON_OFF, kSpotD, T::DEFAULT, &G::pathCoilFlasher);
} // namespace rows

// --- On-delay

void CoilDelayOn::updateLoad()
{
    if (isEnergised()) {
        if (!IsDelay) {
            StartTime = simulationClock;
            IsDelay = true;
        }
        return;
    }
    if (!IsDelay)
        return;
    IsDelay = false;
    showSeconds(index1Delay);
    lastValue = 0;
    StartTime = 0;
    if (isOn)
        setOn(false);
}

void CoilDelayOn::updateTimer()
{
    if (!IsDelay)
        return;
    if (!isOn && hasElapsed(index1Delay)) {
        // Held in while energised: IsDelay stays set.
        setOn(true);
        StartTime = 0;
        countdown::requestRedraw(*this);
        return;
    }
    showRemaining(index1Delay, isOn);
}

// --- Off-delay

void CoilDelayOff::updateLoad()
{
    const bool energised = isEnergised();
    if (energised) {
        if (isOn && !IsDelay)
            return;
        // Pulls in, or cancels a running off-delay; the contacts receive the
        // state again.
        setOn(true);
        IsDelay = false;
        showSeconds(index1Delay);
        lastValue = 0;
        return;
    }
    if (isOn && !IsDelay) {
        StartTime = simulationClock;
        IsDelay = true;
    }
}

void CoilDelayOff::updateTimer()
{
    if (!IsDelay)
        return;
    if (!hasElapsed(index1Delay)) {
        showRemaining(index1Delay);
        return;
    }
    IsDelay = false;
    dropOut(index1Delay);
}

// --- On- and off-delay

void CoilDelayOnOff::updateLoad()
{
    if (isEnergised()) {
        if (isDelayOn)
            return;
        if (isDelayOff) {
            // Energised again during the off-delay: out at once, and the
            // on-delay starts from zero.
            isDelayOff = false;
            setOn(false);
            showSeconds(index2DelayOn);
            lastValue = 0;
            countdown::requestRedraw(*this);
        }
        StartTime = simulationClock;
        isDelayOn = true;
        return;
    }
    if (isOn) {
        if (isDelayOff)
            return;
        StartTime = simulationClock;
        isDelayOff = true;
        isDelayOn = false;
        showSeconds(index3DelayOff);
        return;
    }
    if (isDelayOn) {
        isDelayOn = false;
        showSeconds(index2DelayOn);
        lastValue = 0;
        StartTime = 0;
    }
}

void CoilDelayOnOff::updateTimer()
{
    if (isDelayOn) {
        if (!isOn && hasElapsed(index2DelayOn)) {
            // Held in; the label goes to "0" with the next countdown step.
            setOn(true);
            StartTime = 0;
            countdown::requestRedraw(*this);
        } else {
            showRemaining(index2DelayOn, isOn);
        }
    }
    if (isDelayOff) {
        if (hasElapsed(index3DelayOff)) {
            isDelayOff = false;
            dropOut(index2DelayOn);
        } else {
            showRemaining(index3DelayOff);
        }
    }
}

void CoilDelayOnOff::resetState()
{
    isDelayOn = false;
    isDelayOff = false;
    BaseCoilDelayed::resetState();
}

// --- Flasher

void CoilFlasher::updateLoad()
{
    if (isEnergised()) {
        if (IsDelay)
            return;
        // Starts in its on phase and pulls in at once.
        StartTime = simulationClock;
        IsDelay = true;
        isFlashOn = true;
        if (!isOn)
            setOn(true);
        return;
    }
    setOn(false);
    isFlashOn = false;
    IsDelay = false;
    showSeconds(index2DelayOn);
    lastValue = 0;
    StartTime = 0;
}

void CoilFlasher::updateTimer()
{
    if (!IsDelay)
        return;
    // A phase is as long as its setting in whole ticks: the next one starts
    // at the clock of the tick on which this one ended.
    const bool onPhase = isFlashOn;
    if (isOn != onPhase)
        return;
    const double length = onPhase ? index2DelayOn : index3DelayOff;
    if (!hasElapsed(length)) {
        showRemaining(length);
        return;
    }
    StartTime = simulationClock;
    isFlashOn = !onPhase;
    setOn(!onPhase);
    countdown::requestRedraw(*this);
}

void CoilFlasher::resetState()
{
    isFlashOn = false;
    BaseCoilDelayed::resetState();
}
