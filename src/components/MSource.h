#pragma once

#include "model/Element.h"

// A supply point: every terminal is of nature SOURCE and holds its potential
// from creation on. Rests and stops never clear it; the start and every rest
// spread it again.
class MSource : public Element {
public:
    static constexpr std::uint64_t kKind = Kind::SOURCE;

    MSource(MProject* project, double x, double y);
};
