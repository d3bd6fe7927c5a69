#pragma once

#include "simulation/MLoad.h"

#include <memory>
#include <vector>

class BaseContactControlled;

// The load that makes a relay or contactor act: on while its terminals A1 and
// A2 carry a supply pair, it hands its on state to every controlled contact
// that bears its tag and number.
class BaseCoil : public MLoad {
public:
    static constexpr std::uint64_t kKind = Kind::COIL;

    BaseCoil(MProject* project, double x, double y);

    // Bound while simulating: every controlled contact of equal tagNumber, in
    // project order. Not owning.
    std::vector<std::weak_ptr<BaseContactControlled>> contacts;

    void setOn(bool on) override;
    void setNumber(const QString& s) override;
    void remove() override;
};
