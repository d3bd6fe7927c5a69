/*
 * Supplies the coil rows and the behaviour of the two coils that differ from the plain ones. The
 * impulse coil toggles in updateLatch and leaves the load pass empty; the phase-failure relay
 * sends its load pass to the Engine and draws from isFoul.
 */
#include "components/Coils.h"

#include "components/setup/ElementsSetup.h"
#include "render/MGraphicsElements.h"
#include "simulation/Engine.h"

namespace G = MGraphicsElements;

namespace rows {
constexpr CoilRow CoilK{.className = "CoilK", .symbol = &G::pathCoil};
constexpr CoilRow CoilKM{.className = "CoilKM", .tag = "-KM", .symbol = &G::pathCoil, .limits = Limits{200, 200}};
constexpr CoilRow SolenoidCoil{.className = "SolenoidCoil", .tag = "-EV", .symbol = &G::pathSolenoidCoil,
                               .limits = Limits{200, 200}, .turnedTagShift = 10};
constexpr CoilRow CoilImpulse{.className = "CoilImpulse", .symbol = &G::pathCoilImpulse};
// Its own shape and symbol.
constexpr CoilRow PhaseFailure{.className = "PhaseFailure", .limits = Limits{50, 50}};
} // namespace rows

// --- Impulse coil

// Evaluated by the latch pass instead.
void CoilImpulse::updateLoad() {}

// With the supply off, on, on, off, on, the state toggles at the first and third "on" only:
// isReady blocks repeats until a pass finds the supply absent.
void CoilImpulse::updateLatch()
{
    if (!isEnergised()) {
        isReady = true;
        return;
    }
    if (!isReady)
        return;
    setOn(!isOn);
    isReady = false;
}

// Re-arms the coil, so a supply already present at the next latch pass counts as an edge.
void CoilImpulse::resetState()
{
    Element::resetState();
    isReady = true;
}

// --- Phase-failure relay

void PhaseFailure::setupShape()
{
    if (ElementsSetup* s = elementsSetup())
        s->setupPhaseFailure(this, BUILD_TYPE::NUMBER, MResource::tagsPhaseFailure());
}

void PhaseFailure::updateLoad()
{
    if (Engine* e = engine())
        e->evaluatePhaseFailure(*this);
}

void PhaseFailure::buildPath(QPainter*)
{
    buildSymbol(*this, [this](MGraphics* g, double x, double y) { return G::pathPhaseFailure(*this, g, isFoul, x, y); });
}
