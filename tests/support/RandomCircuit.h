#pragma once

#include "model/Enums.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Randomised circuits for stress tests. A seed makes a script: components
// drawn from the whole catalogue, wires between random terminals, then what a
// user does: start, ticks, presses and releases, position changes,
// deletions, stop, and between runs new components, new wires, deleted wires
// and new tags. Running a
// script checks
//   - after the start and after every tick, that the terminal values are a
//     fixed point of the flood: flooding again from every terminal that holds
//     a potential changes no value and finds no short circuit;
//   - after every stop (the user's or a short circuit's), that the circuit is
//     back in its edit state: every terminal holds what it held when built
//     (supply points their potential, the rest none), no connector carries a
//     value or is left out of its rest position, no hidden link is left and
//     nothing is on;
//   - after every step, that a second run of the script over the objects
//     themselves (ObjectWalk.h) holds the same values, pole states and on
//     states.
// A failing script shrinks to a smaller one that fails the same check, and
// describes itself as the scenario-test code (tests/support/Circuit.h) that
// replays it.
namespace randomcircuit {

struct Part {
    int id = 0; // the component is named "C<id>"
    QString className;
    QString tag;
    QString number{};
    // Added by an action between runs, not built with the circuit.
    bool later = false;
};

struct Wire {
    int from = 0; // component ids and 1-based terminal numbers
    int fromTerminal = 0;
    int to = 0;
    int toTerminal = 0;
};

struct Action {
    // Add, Wire, Unwire and Retag are edits: a run in progress leaves them out.
    enum class Kind { Start, Stop, Tick, Press, Release, Position, Delete, Add, Wire, Unwire, Retag };
    Kind kind = Kind::Tick;
    int component = 0; // Press, Position, Delete, Add, Retag
    int ticks = 1;     // Tick
    POSITION_SWITCH position = POSITION_SWITCH::NONE;
    Wire wire{};        // Wire, Unwire
    QString tag{};      // Retag
    QString number{};
};

struct Script {
    std::uint64_t seed = 0;
    std::vector<Part> parts;
    std::vector<Wire> wires;
    std::vector<Action> actions;
};

// The script of a seed: `components` components with about as many wires,
// and a run of actions of a few hundred ticks in all.
Script generate(std::uint64_t seed, int components);

struct Failure {
    // The two checks: "fixed point" or "edit state".
    QString check;
    // The action after which it failed (index into Script::actions).
    std::size_t action = 0;
    QString what;
};

// Runs the script; the first check that fails, if any.
std::optional<Failure> run(const Script& script);

// A smaller script that fails the same check: actions, components (with
// their wires and actions) and wires are left out while it still fails.
Script shrink(const Script& script, const Failure& failure);

// The scenario-test code that replays the script, the failure as a comment.
QString describe(const Script& script, const std::optional<Failure>& failure = std::nullopt);

} // namespace randomcircuit
