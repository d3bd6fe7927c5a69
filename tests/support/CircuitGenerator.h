#pragma once

#include "support/Circuit.h"

#include <memory>

// Generated circuits of repeating rungs for benchmarks and size tests. Each
// rung taps an L1 rail and an N rail (chains of cross junctions) and holds a
// push button feeding a relay coil, and a make contact of that relay feeding
// a lamp; every fiftieth rung the L1 rail crosses the sheet through a pair of
// arrows. Components of rung k are named S<k>, K<k>, C<k>, H<k>.
struct GeneratedCircuit {
    std::unique_ptr<Circuit> circuit;
    int components = 0;
    int wires = 0;
    int rungs = 0;
};

// At least `components` components, in whole rungs.
GeneratedCircuit generateRungs(int components);
