#pragma once

#include "components/BaseCoil.h"
#include "components/Countdown.h"
#include "simulation/IDelayed.h"

// A timer coil: its pull-in or drop-out is delayed against the simulation
// clock, or it pulls in and drops out by itself while energised (flasher). It
// shows the whole seconds left of the running delay or phase in its first
// inside label. The load pass calls its load step, the timing pass its
// timing step on every tick, after the load pass of that tick.
// StartTime is 0 once an on-delay has pulled the coil in.
class BaseCoilDelayed : public BaseCoil, public IDelayed, public DelayState {
public:
    static constexpr std::uint64_t kKind = Kind::COIL_DELAYED;

    // Its row's build type is NUMBER_DELAY (one delay) or
    // NUMBER_DELAY_ON_OFF (two), and it names where the countdown shows.
    BaseCoilDelayed(MProject* project, double x, double y);

    IDelayed* delayed() override { return this; }
    void updateTimer() override {}

    // The coil shape, then the countdown label showing the idle delay.
    void setupShape() override;
    // Back to idle: off, nothing running, the idle delay shown.
    void resetState() override;
    void setDelay(double seconds) override;
    // The kinds with two delays (on/off-delay, flasher) show the value just
    // set; the others only store it.
    void setDelayOn(double seconds) override;
    void setDelayOff(double seconds) override;

protected:

    // Whether the kind has an on and an off delay rather than one delay.
    bool hasTwoDelays() const { return row && row->buildType == BUILD_TYPE::NUMBER_DELAY_ON_OFF; }
    // The delay the label shows while nothing runs: the on-delay of the kinds
    // with two.
    double idleDelay() const { return hasTwoDelays() ? index2DelayOn : index1Delay; }

    // Whether `delay` seconds have passed since StartTime at this tick.
    bool hasElapsed(double delay) const;
    // Shows the whole seconds left of `delay` since StartTime; 0 while the
    // coil is held in by an elapsed on-delay.
    void showRemaining(double delay, bool heldIn = false);
    // Label := whole seconds of `seconds`; true when it changed.
    bool showSeconds(double seconds);
    // The running delay has ended the coil's pull: off, nothing left to
    // count, the label back at `shown` seconds, and a redraw.
    void dropOut(double shown);
    // Stores a delay setting and shows it.
    void storeShown(double& slot, double seconds);
};
