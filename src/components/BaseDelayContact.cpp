#include "components/BaseDelayContact.h"

#include "simulation/SimulationClock.h"

#include <algorithm>

BaseDelayContact::BaseDelayContact(MProject* project, double x, double y)
    : BaseContactControlled(project, x, y)
{
    kinds |= kKind | Kind::DELAYED;
    isMultiTags = true;
    maxAdd = 100;
    max = 200;
}

void BaseDelayContact::setupShape()
{
    BaseContact::setupShape();
    if (row && row->countdown)
        countdown::addLabel(*this, index1Delay, *row->countdown);
    contactType = delayKind;
    buildType = BUILD_TYPE::NUMBER_DELAY;
}

void BaseDelayContact::setOn(bool on)
{
    if (on != delayedState) {
        isOn = on;
        endDelay();
        return;
    }
    // A call while the delay runs changes nothing; one while the contact is
    // already in that state counts anew, with no visible change but the label.
    if (IsDelay)
        return;
    StartTime = simulationClock;
    IsDelay = true;
}

void BaseDelayContact::updateTimer()
{
    if (!IsDelay)
        return;
    // The end is computed on every step, so an edited delay moves it.
    const double end = StartTime + countdown::delay(index1Delay) * tick;
    if (simulationClock < end) {
        countdown::showRemaining(*this, lastValue, std::max((end - simulationClock) / tick, 0.0));
        return;
    }
    isOn = delayedState;
    if (delayedState) {
        // An on-delay contact keeps its last countdown text while it is on.
        StartTime = 0;
        IsDelay = false;
    } else {
        endDelay();
    }
    countdown::requestRedraw(*this);
}

void BaseDelayContact::endDelay()
{
    StartTime = 0;
    lastValue = 0;
    IsDelay = false;
    countdown::show(*this, countdown::wholeSeconds(index1Delay));
}

void BaseDelayContact::resetState()
{
    // The reset's setOn(false) may start an off-delay: it ends idle whatever.
    BaseContact::resetState();
    isOn = false;
    endDelay();
}

void BaseDelayContact::setDelay(double seconds)
{
    MVisual::setDelay(seconds);
    countdown::show(*this, countdown::wholeSeconds(index1Delay));
}

BaseDelayOnContact::BaseDelayOnContact(MProject* project, double x, double y)
    : BaseDelayContact(project, x, y)
{
    kinds |= kKind;
    delayedState = true;
    delayKind = CONTACT_TYPE::DELAY_ON;
}

BaseDelayOffContact::BaseDelayOffContact(MProject* project, double x, double y)
    : BaseDelayContact(project, x, y)
{
    kinds |= kKind;
    delayedState = false;
    delayKind = CONTACT_TYPE::DELAY_OFF;
}
