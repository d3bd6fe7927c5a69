#include "components/Arrows.h"

namespace {
// A triangle pointing down, hanging from the lead.
constexpr QPointF kHanging[] = {{0, 0}, {0, 80}, {20, 80}, {0, 120}, {-20, 80}, {0, 80}};
// A triangle pointing up, its apex on the lead.
constexpr QPointF kStanding[] = {{0, 0}, {0, 80}, {20, 120}, {-20, 120}, {0, 80}};
} // namespace

namespace rows {
constexpr ArrowRow ArrowSource{.className = "ArrowSource", .outline = kHanging, .limits = {100, 100}, .isMultiTags = true};
constexpr ArrowRow ArrowDestination{.className = "ArrowDestination", .outline = kStanding, .limits = {400, 100}};
} // namespace rows
