#pragma once

#include "model/Element.h"

// A component that consumes power: coils, lamps, sounders and motors. The
// load pass evaluates every load when a value on a load terminal changed.
class MLoad : public Element {
public:
    static constexpr std::uint64_t kKind = Kind::LOAD;

    MLoad(MProject* project, double x, double y);

    // The base rule: on while the first two terminals carry a supply pair.
    virtual void updateLoad();

    // Whether the first two terminals carry a supply pair (false with fewer).
    bool isEnergised() const;
};
