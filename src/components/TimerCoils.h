#pragma once

#include "components/BaseCoilDelayed.h"

// On-delay timer: pulls in index1Delay seconds after it is energised, drops
// out at once when the supply goes.
class CoilDelayOn : public BaseCoilDelayed {
public:
    CoilDelayOn(MProject* project, double x, double y);
    void updateLoad() override;
    void updateTimer() override;
};

// Off-delay timer: pulls in at once, drops out index1Delay seconds after the
// supply goes.
class CoilDelayOff : public BaseCoilDelayed {
public:
    CoilDelayOff(MProject* project, double x, double y);
    void updateLoad() override;
    void updateTimer() override;
};

// On- and off-delay timer: pulls in index2DelayOn seconds after it is
// energised and drops out index3DelayOff seconds after the supply goes.
// Energised again during the off-delay, it drops out at once and starts the
// on-delay from zero.
class CoilDelayOnOff : public BaseCoilDelayed {
public:
    CoilDelayOnOff(MProject* project, double x, double y);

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
class CoilFlasher : public BaseCoilDelayed {
public:
    CoilFlasher(MProject* project, double x, double y);

    // The flasher is in its on phase.
    bool isFlashOn = false;

    void updateLoad() override;
    void updateTimer() override;
    void resetState() override;
};
