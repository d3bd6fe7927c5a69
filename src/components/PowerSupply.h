#pragma once

#include "model/Element.h"

// Turns an alternating feed into direct current. Terminals, in order: LV,
// "+", C, "+", HV, "-", PE, "-". Fed with a phase and N on C and LV (either
// way round) or with two phases on C and HV, it puts PLUS on both "+" and
// NEGATIVE on both "-" outputs.
class PowerSupply : public Element {
public:
    static constexpr std::uint64_t kKind = Kind::POWER_SUPPLY;

    PowerSupply(MProject* project, double x, double y);

    void setupShape() override;
    // Served by the power-supply pass: on while fed, off otherwise.
    void updateSupply() override;
    void setOn(bool on) override;
    // Clears the terminals and switches off without asking for a rest.
    void clearValues() override;
    void buildPath(QPainter* context) override;
};
