#pragma once

#include "components/Component.h"
#include "model/Element.h"

namespace rows {
extern const NameRow PowerSupply;
}

// Turns an alternating feed into direct current. Terminals, in order: LV,
// "+", C, "+", HV, "-", PE, "-". Fed with a phase and N on C and LV (either
// way round) or with two phases on C and HV, it puts PLUS on both "+" and
// NEGATIVE on both "-" outputs.
class PowerSupply : public Component<Element, rows::PowerSupply, Kind::POWER_SUPPLY> {
public:
    PowerSupply(MProject* project, double x, double y);

    void setupShape() override;
    // Served by the power-supply pass: on while fed, off otherwise.
    void updateSupply() override;
    void setOn(bool on) override;
    // A rest: switches off without asking for another.
    void clearValues() override;
    void buildPath(QPainter* context) override;
};
