#pragma once

#include "components/BaseCoil.h"

namespace rows {
extern const CoilRow CoilK, CoilKM, SolenoidCoil, CoilImpulse, PhaseFailure;
}

// Auxiliary relay, contactor and solenoid valve coils.
class CoilK : public Component<BaseCoil, rows::CoilK> { using Component::Component; };
class CoilKM : public Component<BaseCoil, rows::CoilKM> { using Component::Component; };
class SolenoidCoil : public Component<BaseCoil, rows::SolenoidCoil> { using Component::Component; };

// Latching step relay: changes state once on every rising edge of its supply
// and holds it while the supply is absent. Evaluated by the latch pass.
class CoilImpulse : public Component<BaseCoil, rows::CoilImpulse, Kind::COIL_IMPULSE> {
public:
    using Component::Component;

    // The supply has been seen absent since the last change of state.
    bool isReady = true;

    void updateLatch();

    void updateLoad() override;
    void resetState() override;
};

// Phase-sequence relay on three terminals L1, L2, L3: pulls in only while
// they carry the three phases in the right rotation; a wrong rotation or one
// missing phase is a fault. Its contacts are bound like a relay's.
class PhaseFailure : public Component<BaseCoil, rows::PhaseFailure, Kind::PHASE_FAILURE> {
public:
    using Component::Component;

    // The last evaluation found a wrong rotation or a missing phase; kept
    // through the stop and recomputed by the first load pass of a run.
    bool isFoul = false;

    void setupShape() override;
    void updateLoad() override;
    void buildPath(QPainter* context) override;
};
