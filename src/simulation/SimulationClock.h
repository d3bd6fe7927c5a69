#pragma once

// Seconds of the system uptime at the start of the current tick while a
// simulation runs; 0 when stopped. Timed components compare their start time
// plus their delay with it. Main thread only.
inline double simulationClock = 0;
