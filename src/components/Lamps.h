#pragma once

#include "components/BaseLamp.h"

namespace rows {
extern const LampRow Lamp, FlashingLamp, Horn, Ring, Siren, Buzzer;
}

// Signal lamp, lit in the lamp colour index5Color while powered.
class Lamp : public Component<BaseLamp, rows::Lamp> { using Component::Component; };

// Lamp that flashes while powered: lit at once, then dark and lit in turn,
// each phase index3DelayOff x tick seconds long.
class FlashingLamp : public Component<BaseLamp, rows::FlashingLamp>, public IDelayed {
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
};

// Horn: switched like a lamp, but it draws no symbol; only the file reader
// creates it.
class Horn : public Component<BaseLamp, rows::Horn> { using Component::Component; };

// Bell, siren and buzzer.
class Ring : public Component<BaseLamp, rows::Ring> { using Component::Component; };
class Siren : public Component<BaseLamp, rows::Siren> { using Component::Component; };
class Buzzer : public Component<BaseLamp, rows::Buzzer> { using Component::Component; };
