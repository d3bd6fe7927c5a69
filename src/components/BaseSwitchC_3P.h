#pragma once

#include "components/BaseSwitch.h"

#include <array>
#include <span>

// What the two contact passes of a selector do at one position.
struct SelectorPosition {
    POSITION_SWITCH position;
    // The poles the opening pass opens (1-based; 0: none).
    std::array<int, 2> opens;
    // The pole the closing pass closes (1-based); 0: none.
    int closes;
    // For a transition: the position the closing pass settles at.
    POSITION_SWITCH settlesAt = POSITION_SWITCH::NONE;
};

// A move that passes through the middle: from `from` to `to` by `via`.
struct SelectorMove {
    POSITION_SWITCH from, to, via;
};

// A selector's positions, and its moves between the outer positions.
struct SelectorPositions {
    std::span<const SelectorPosition> positions;
    std::span<const SelectorMove> moves;
};

// A rotary selector switch: a common terminal joined to one of its position
// terminals. Its poles follow the chosen position (positionSwitch), not
// isOn. A move between the two outer positions passes through the middle one
// for one tick: a transition value is stored when the move is chosen, and the
// closing pass of the next tick settles it.
class BaseSwitchC_3P : public BaseSwitch {
public:
    static constexpr std::uint64_t kKind = Kind::SELECTOR;

    BaseSwitchC_3P(MProject* project, double x, double y);

    // Stores the position, or the transition value of a move between the
    // outer positions. The poles follow in the next contact passes.
    void setPosition(POSITION_SWITCH p) override;
    // The passes of the current position (see its row's positions); a
    // position the row does not list does nothing.
    void applyContactState(bool closing) override;
    // Back to the rest position with its rest poles (announced while
    // simulating).
    void resetState() override;

private:
    const SelectorPosition* positionOf(POSITION_SWITCH p) const;
    BaseConnector* pole(int number) const;
};
