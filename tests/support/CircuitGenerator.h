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

// Every registered component class at its per-class limit (maxAdd), as
// the palette would number them (1, 2, ... for the classes numbered
// automatically). Component i of a class is named <className>:<i>. Every
// component but the supplies and generators has its first terminal on the
// L1 supply point SourceL1:1; loads have their second terminal, and power
// supplies their common input C, on the N supply point SourceN:1. Loads are
// thus energised, coils pull in the contacts of their tag and number, and
// power supplies and single-phase motors run; nothing is a short circuit.
GeneratedCircuit generateEveryClassAtLimit();

// Gives every component of the circuit the longest tag, number and comment
// it stores: tags of 'W' and numbers of '8' as long as they may be, and a
// comment of as many characters as the component allows, made of as many
// code units as a comment may take (letters with stacked accents). False
// when one of them was cut.
bool setLongestTexts(Circuit& c);
