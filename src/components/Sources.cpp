/*
 * Describes the supply points as constant rows: each gives a shape and either a text label or a
 * symbol routine, plus the value it carries where there is just one. The classes in the header
 * take these rows as template arguments. The header has to be included first, because its extern
 * declarations give the constexpr objects external linkage.
 */
#include "components/Sources.h"

#include "render/MGraphicsElements.h"

namespace {
using S = SourceShape;
using V = VALUE;
namespace G = MGraphicsElements;
} // namespace

namespace rows {
constexpr SourceRow SourceL1{.className = "SourceL1", .shape = S::Single, .label = "L1", .value = V::L1};
constexpr SourceRow SourceL2{.className = "SourceL2", .shape = S::Single, .label = "L2", .value = V::L2};
constexpr SourceRow SourceL3{.className = "SourceL3", .shape = S::Single, .label = "L3", .value = V::L3};
constexpr SourceRow SourceN{.className = "SourceN", .shape = S::Single, .label = "N", .value = V::N};
constexpr SourceRow SourcePE{.className = "SourcePE", .shape = S::Single, .label = "PE", .value = V::PE};
constexpr SourceRow SourcePositive{.className = "SourcePositive", .shape = S::Single, .label = "+", .value = V::PLUS};
constexpr SourceRow SourceNegative{.className = "SourceNegative", .shape = S::Single, .label = "-", .value = V::NEGATIVE};
constexpr SourceRow SourceGND{.className = "SourceGND", .shape = S::Ground, .value = V::PE, .symbol = &G::pathGround};
// No single value is set here, nor in the four-conductor and battery rows, since these sources
// carry more than one.
constexpr SourceRow SourceL1L2L3{.className = "SourceL1L2L3", .shape = S::ThreePhase, .symbol = &G::pathSourceL1L2L3};
constexpr SourceRow SourceL1L2L3N{.className = "SourceL1L2L3N", .shape = S::ThreePhaseN, .symbol = &G::pathSourceL1L2L3N};
constexpr SourceRow Battery{
    .className = "Battery", .shape = S::Battery, .symbol = &G::pathBattery, .limits = Limits{20, 40}, .isMultiTags = true};
} // namespace rows
