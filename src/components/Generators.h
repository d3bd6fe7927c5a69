#pragma once

#include "components/BaseGenerator.h"
#include "components/Component.h"

namespace rows {
extern const NameRow Generator3;
}

// Three-phase generator with a three-position selector. Terminals, in order:
// L3, L2, L1, N (outputs), C1, C2 (control inputs), PE. At ON it runs; at
// OFF it stands; at AUTO it runs while C1 and C2 are joined by a
// potential-free connection.
class Generator3 : public Component<BaseGenerator, rows::Generator3> {
public:
    Generator3(MProject* project, double x, double y);

    void setupShape() override;
    // Stores the position; the next generator pass applies it.
    void setPosition(POSITION_SWITCH p) override;
    void updateGenerator() override;
    // Running puts L3, L2, L1 and N on the outputs; stopping asks for a rest,
    // which removes them from the circuit.
    void setOn(bool on) override;
    void buildPath(QPainter* context) override;
};
