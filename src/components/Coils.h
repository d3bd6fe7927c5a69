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
