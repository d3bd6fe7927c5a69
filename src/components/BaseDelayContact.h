#pragma once

#include "components/BaseContact.h"
#include "components/Countdown.h"
#include "simulation/IDelayed.h"

// A controlled contact with a timer of its own: it follows its coil or
// controller only after a delay (on-delay: when switched on; off-delay: when
// switched off), and shows the whole seconds left in its first inside label.
// Its timer decides when isOn changes; the poles follow in the contact
// passes of the next tick, as for every contact.
class BaseDelayContact : public BaseContactControlled, public IDelayed, public DelayState {
public:
    static constexpr std::uint64_t kKind = Kind::DELAY_CONTACT;

    BaseDelayContact(MProject* project, double x, double y);

    // Length of one unit of the delay setting, in seconds.
    double tick = 1.0;

    IDelayed* delayed() override { return this; }

    // The state that is delayed starts (or keeps) the delay; the other one is
    // taken at once and cancels a running delay.
    void setOn(bool on) override;
    // Ends an elapsed delay by taking the delayed state; otherwise shows the
    // whole seconds left.
    void updateTimer() override;

    // The row's shape, then the countdown label, the delay kind as
    // contact type, and the delay edit kind.
    void setupShape() override;
    // Back to idle: off, no delay, the delay shown.
    void resetState() override;
    // Stores the delay and shows it; a running delay keeps its start and
    // ends at its start plus the new delay.
    void setDelay(double seconds) override;

protected:
    // The on state that comes only after the delay: true for an on-delay.
    bool delayedState = true;
    // The contact type of the delay kind.
    CONTACT_TYPE delayKind = CONTACT_TYPE::DEFAULT;

private:
    // No delay runs any more, and the label shows the delay.
    void endDelay();
};

// Switches on a delay after it is switched on; off at once.
class BaseDelayOnContact : public BaseDelayContact {
public:
    static constexpr std::uint64_t kKind = Kind::DELAY_ON_CONTACT;
    BaseDelayOnContact(MProject* project, double x, double y);
};

// Switches on at once; off a delay after it is switched off.
class BaseDelayOffContact : public BaseDelayContact {
public:
    static constexpr std::uint64_t kKind = Kind::DELAY_OFF_CONTACT;
    BaseDelayOffContact(MProject* project, double x, double y);
};
