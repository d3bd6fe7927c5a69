#pragma once

#include "platform/Color.h"

// The interface's system colours, with the values of a dark appearance.
namespace platform::SystemColors {

constexpr RGBA separator() { return RGBA{84.0 / 255, 84.0 / 255, 88.0 / 255, 0.6}; }
constexpr RGBA red() { return RGBA::fromRgb255(255, 69, 58); }
constexpr RGBA blue() { return RGBA::fromRgb255(10, 132, 255); }
constexpr RGBA green() { return RGBA::fromRgb255(48, 209, 88); }
constexpr RGBA gray() { return RGBA::fromRgb255(142, 142, 147); }
constexpr RGBA orange() { return RGBA::fromRgb255(255, 159, 10); }
constexpr RGBA white() { return RGBA{1, 1, 1, 1}; }
// The plain orange (not the system orange) behind error toasts.
constexpr RGBA plainOrange() { return RGBA{1, 0.5, 0, 1}; }

} // namespace platform::SystemColors
