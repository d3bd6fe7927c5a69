/*
 * Holds the rows of the lamps and sounders and the flashing logic. In FlashingLamp, updateLoad
 * starts or stops the flashing with the supply, and updateTimer swaps the lit and dark phases by
 * the simulation clock; they share StartTime, IsDelay and isFlashOn.
 */
#include "components/Lamps.h"

#include "render/MGraphicsElements.h"
#include "simulation/Engine.h"
#include "simulation/SimulationClock.h"

namespace G = MGraphicsElements;

namespace rows {
constexpr LampRow Lamp{.className = "Lamp", .symbol = &G::pathLamp};
constexpr LampRow FlashingLamp{.className = "FlashingLamp", .symbol = &G::pathFlashingLamp};
constexpr LampRow Horn{.className = "Horn", .isSounder = true};
constexpr LampRow Ring{.className = "Ring", .isSounder = true, .symbol = &G::pathRing};
constexpr LampRow Siren{.className = "Siren", .isSounder = true, .symbol = &G::pathSiren};
constexpr LampRow Buzzer{.className = "Buzzer", .isSounder = true, .symbol = &G::pathBuzzer};
} // namespace rows

FlashingLamp::FlashingLamp(MProject* project, double x, double y)
    : Component(project, x, y)
{
    kinds |= Kind::DELAYED;
}

void FlashingLamp::updateLoad()
{
    if (!isEnergised()) {
        isOn = false;
        isFlashOn = false;
        IsDelay = false;
        StartTime = 0;
        return;
    }
    // Already flashing: going on would relight the lamp and restart the phase whenever the load is
    // evaluated again.
    if (IsDelay)
        return;
    // Lit at once; the timing step takes over from here.
    StartTime = simulationClock;
    IsDelay = true;
    isFlashOn = true;
    isOn = true;
}

void FlashingLamp::updateTimer()
{
    if (!IsDelay || isFlashOn != isOn)
        return;
    // With index3DelayOff 4 and tick 0.25 a phase lasts 1 s: begun at 10, it ends on the first
    // call with the clock at 11 or later.
    if (simulationClock < StartTime + index3DelayOff * tick)
        return;
    // The next phase begins on this tick.
    StartTime = simulationClock;
    isOn = !isOn;
    isFlashOn = isOn;
    if (Engine* e = engine())
        e->CanUpdateDraw = true;
}

void FlashingLamp::resetState()
{
    Element::resetState();
    isFlashOn = false;
}
