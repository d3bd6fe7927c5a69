#pragma once

#include "components/BaseLamp.h"

// Signal lamp, lit in the lamp colour index5Color while powered.
class Lamp : public BaseLamp {
public:
    Lamp(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Lamp that flashes while powered: lit at once, then dark and lit in turn,
// each phase index3DelayOff x tick seconds long.
class FlashingLamp : public BaseLamp, public IDelayed {
public:
    FlashingLamp(MProject* project, double x, double y);

    // In the lit phase.
    bool isFlashOn = false;
    // Clock of the tick on which the current phase began; 0 when idle.
    double StartTime = 0;
    // Flashing, because the lamp is powered.
    bool IsDelay = false;
    // Seconds per unit of index3DelayOff in the phase length.
    double tick = 0.25;

    void updateLoad() override;
    void updateTimer() override;
    IDelayed* delayed() override { return this; }
    void resetState() override;
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Horn: switched like a lamp, but it builds no symbol; only the file reader
// creates it.
class Horn : public BaseLamp {
public:
    Horn(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Bell.
class Ring : public BaseLamp {
public:
    Ring(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

class Siren : public BaseLamp {
public:
    Siren(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

class Buzzer : public BaseLamp {
public:
    Buzzer(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};
