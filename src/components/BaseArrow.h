#pragma once

#include "model/Element.h"

// An off-page arrow: one CONTACT terminal at the top of its frame. While a
// simulation runs, each destination is joined to the first source of equal
// tag and number by a hidden link that exists only in the two terminals'
// connector lists, so the arrow itself is what clears it during a rest.
class BaseArrow : public Element {
public:
    static constexpr std::uint64_t kKind = Kind::ARROW;

    BaseArrow(MProject* project, double x, double y);

    void resetState() override;
    void clearValues() override;

protected:
    // Every connector at the first terminal, hidden links included, loses its
    // value and returns to its rest position.
    void resetTerminalConnectors();
};
