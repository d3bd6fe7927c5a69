#pragma once

#include <functional>

namespace platform {

// Seconds of a monotonic clock (std::chrono::steady_clock), or of the source
// installed by setClockForTesting. Never 0 in practice: the simulation uses 0
// to mean "not running", so fake clocks should start well above 0.
double uptimeSeconds();

// Replaces the clock for tests; an empty function restores the real clock.
// Main thread only.
void setClockForTesting(std::function<double()> source);

} // namespace platform
