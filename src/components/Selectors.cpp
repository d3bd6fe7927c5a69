#include "components/Selectors.h"

// The selector switches; the neutral flag marks the zero position of O-I-II.
namespace rows {
constexpr ContactRow SwitchC_3P{"SwitchC_3P", ContactSetup::Selector3, BUILD_TYPE::NUMBER, nullptr, &MResource::tagsSwitch,
                                  ContactSymbol::SwitchC_3P};
constexpr ContactRow SwitchC_3P_O{"SwitchC_3P_O", ContactSetup::Selector3Off, BUILD_TYPE::NUMBER, nullptr,
                                    &MResource::tagsSwitch, ContactSymbol::SwitchC_3P, std::nullopt, true};
} // namespace rows

namespace {
using P = POSITION_SWITCH;
using Row = BaseSwitchC_3P::Row;
using Transition = BaseSwitchC_3P::Transition;

// I to III and back pass through II (pole 2) for one tick.
constexpr Row kRows3[] = {
    {P::I, {2, 3}, 1},
    {P::II, {1, 3}, 2},
    {P::III, {1, 2}, 3},
    {P::I2III, {1, 3}, 2, P::III},
    {P::III2I, {1, 3}, 2, P::I},
};
constexpr Transition kTransitions3[] = {{P::I, P::III, P::I2III}, {P::III, P::I, P::III2I}};

// I to II and back pass through the open middle (O) for one tick.
constexpr Row kRows3Off[] = {
    {P::O, {1, 2}, 0},
    {P::I, {2, 0}, 1},
    {P::II, {1, 0}, 2},
    {P::I2II, {1, 2}, 0, P::II},
    {P::II2I, {1, 2}, 0, P::I},
};
constexpr Transition kTransitions3Off[] = {{P::I, P::II, P::I2II}, {P::II, P::I, P::II2I}};
} // namespace

std::span<const Row> SwitchC_3P::positionRows() const { return kRows3; }
std::span<const Transition> SwitchC_3P::transitions() const { return kTransitions3; }
std::span<const Row> SwitchC_3P_O::positionRows() const { return kRows3Off; }
std::span<const Transition> SwitchC_3P_O::transitions() const { return kTransitions3Off; }
