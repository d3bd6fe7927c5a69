#pragma once

#include "components/BaseCoilDelayed.h"

namespace rows {
extern const CoilRow CoilDelayOn, CoilDelayOff, CoilDelayOnOff, CoilFlasher;
}

// On-delay timer: pulls in index1Delay seconds after it is energised, drops
// out at once when the supply goes.
class CoilDelayOn : public Component<BaseCoilDelayed, rows::CoilDelayOn> {
public:
    using Component::Component;
    void updateLoad() override;
    void updateTimer() override;
};

// Off-delay timer: pulls in at once, drops out index1Delay seconds after the
// supply goes.
class CoilDelayOff : public Component<BaseCoilDelayed, rows::CoilDelayOff> {
public:
    using Component::Component;
    void updateLoad() override;
    void updateTimer() override;
};

// On- and off-delay timer: pulls in index2DelayOn seconds after it is
// energised and drops out index3DelayOff seconds after the supply goes.
// Energised again during the off-delay, it drops out at once and starts the
// on-delay from zero.
class CoilDelayOnOff : public Component<BaseCoilDelayed, rows::CoilDelayOnOff> {
public:
    using Component::Component;

    // The off-delay is running.
    bool isDelayOff = false;
    // The on-delay is running or has pulled the coil in.
    bool isDelayOn = false;

    void updateLoad() override;
    void updateTimer() override;
    void resetState() override;
};

// Flasher relay: while energised, on for index2DelayOn seconds, then off for
// index3DelayOff seconds, and so on, starting with an on phase.
class CoilFlasher : public Component<BaseCoilDelayed, rows::CoilFlasher> {
public:
    using Component::Component;

    // The flasher is in its on phase.
    bool isFlashOn = false;

    void updateLoad() override;
    void updateTimer() override;
    void resetState() override;
};
