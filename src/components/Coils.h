#pragma once

#include "components/BaseCoil.h"

// Auxiliary relay coil.
class CoilK : public BaseCoil {
public:
    CoilK(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Contactor coil.
class CoilKM : public BaseCoil {
public:
    CoilKM(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Solenoid valve coil.
class SolenoidCoil : public BaseCoil {
public:
    SolenoidCoil(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// Latching step relay: changes state once on every rising edge of its supply
// and holds it while the supply is absent. Evaluated by the latch pass.
class CoilImpulse : public BaseCoil {
public:
    static constexpr std::uint64_t kKind = Kind::COIL_IMPULSE;

    CoilImpulse(MProject* project, double x, double y);

    // The supply has been seen absent since the last change of state.
    bool isReady = true;

    void updateLatch();

    void setupShape() override;
    void updateLoad() override;
    void resetState() override;
    void buildPath(QPainter* context) override;
};

// Phase-sequence relay on three terminals L1, L2, L3: pulls in only while
// they carry the three phases in the right rotation; a wrong rotation or one
// missing phase is a fault. Its contacts are bound like a relay's.
class PhaseFailure : public BaseCoil {
public:
    static constexpr std::uint64_t kKind = Kind::PHASE_FAILURE;

    PhaseFailure(MProject* project, double x, double y);

    // The last evaluation found a wrong rotation or a missing phase; kept
    // through the stop and recomputed by the first load pass of a run.
    bool isFoul = false;

    void setupShape() override;
    void updateLoad() override;
    void buildPath(QPainter* context) override;
};
