/*
 * Describes the junction pieces and the diode as constant rows, each pairing a shape routine with
 * either a set of lines or a symbol routine to draw.
 */
#include "components/Junctions.h"

#include "components/setup/ElementsSetup.h"
#include "render/MGraphicsElements.h"

namespace {
// The lines of the pieces, from the symbol origin.
constexpr QPointF kDown[] = {{0, -5}, {0, 125}};
constexpr QPointF kDownAndRight[] = {{0, -5}, {0, 60}, {65, 60}};
// Starts at y = 60, the middle of kDown, which runs from -5 to 125, so the two lines together form
// the tee.
constexpr QPointF kRight[] = {{0, 60}, {65, 60}};
constexpr QPointF kAcross[] = {{-65, 60}, {65, 60}};
using S = ElementsSetup;
} // namespace

namespace rows {
constexpr JunctionRow Junction{.className = "Junction", .shape = &S::setupJunction, .lines = {kDown}};
constexpr JunctionRow Junction90{.className = "Junction90", .shape = &S::setupJunction90, .lines = {kDownAndRight}};
constexpr JunctionRow Junction3{.className = "Junction3", .shape = &S::setupJunction3, .lines = {kDown, kRight}};
constexpr JunctionRow Junction4{.className = "Junction4", .shape = &S::setupJunction4, .lines = {kDown, kAcross}};
constexpr JunctionRow Diode{
    .className = "Diode", .shape = &S::setupDiode, .symbol = &MGraphicsElements::pathDiode, .isJunction = false};
} // namespace rows
