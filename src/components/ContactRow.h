#pragma once

#include "components/setup/MResource.h"
#include "model/Enums.h"

#include <optional>

struct CountdownSpot;
struct SelectorPositions;

// The shape set-up a switching device makes when it is created: one of the
// contact, multi-pole, selector and breaker operations of ElementsSetup.
enum class ContactSetup {
    ContactNO,
    ContactNC,
    ContactCO,
    ContactNONC,
    Crossover,
    TwoPole,
    ThreePole,
    FourPole,
    OverloadTwoPole,
    OverloadThreePole,
    Selector3,
    Selector3Off,
    Breaker1,
    Breaker2,
    Breaker3,
    Breaker4,
    MTBreaker1,
    MTBreaker2,
    MTBreaker3,
    MTBreaker4
};

// The symbol a switching device draws, named after the symbol-library
// routine it calls. SinglePole, TwoPoles, DBreaker1 and MTBreaker1 are
// composed of several routines (pole, linkage, actuator, ellipse, trip block).
enum class ContactSymbol {
    ContactNO,
    ContactNC,
    ContactCO,
    ContactNONC,
    Crossover2,
    SinglePole,
    TwoPoles,
    Poles2,
    Poles3,
    Poles4,
    DBreaker1,
    DBreaker2,
    DBreaker4,
    MBreaker1,
    MBreaker2,
    MBreaker3,
    MBreaker4,
    MTBreaker1,
    MTBreaker2,
    MTBreaker3,
    MTBreaker4,
    OverloadRelay1,
    OverloadRelay2,
    OverloadRelay3,
    SwitchC_3P
};

// How one concrete switching device class is made and drawn. The classes
// differ only in these values; their families carry the behaviour.
struct ContactRow {
    const char* className;
    ContactSetup setup;
    BUILD_TYPE buildType;
    // The terminal-number table handed to the set-up; null: none, the
    // terminals keep the names their shape gives them.
    const TerminalTable& (*table)();
    const TagList& (*tags)();
    ContactSymbol symbol;
    // The contact type the symbol shows; none: the contact's own contactType
    // (the plain auxiliary contacts, whose type follows their partner coil).
    std::optional<CONTACT_TYPE> symbolType = std::nullopt;
    // The device's last pole is a neutral pole (or, for a selector, it has a
    // zero position).
    bool neutral = false;
    // Adding, deleting or renumbering it re-derives the contact types.
    bool updateTags = false;
    // Where a delay contact shows its countdown; null for the others.
    const CountdownSpot* countdown = nullptr;
    // The contact type a controlling device gives the controlled contacts of
    // its tag and number (THERMAL for the two- and three-pole overload
    // relays); DEFAULT: it gives none.
    CONTACT_TYPE givenContactType = CONTACT_TYPE::DEFAULT;
    // A selector's positions and moves; null for the others.
    const SelectorPositions* positions = nullptr;
};

// A symbol call resolved for the moment of drawing: the routine with the
// state and constants it is called with, at the symbol origin (x, y).
struct SymbolCall {
    ContactSymbol symbol;
    bool actuated;
    CONTACT_TYPE type;
    bool neutral;
    POSITION_SWITCH position;
    double x, y;
};
