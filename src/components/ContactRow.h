#pragma once

#include "components/setup/MResource.h"
#include "model/Enums.h"

#include <optional>

struct CountdownSpot;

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

// The four forms of a single contact.
enum class ContactForm { MAKE, BREAK, CHANGE_OVER, PAIR };

// Rows of the families whose classes differ only in form, pole count and
// the type their symbol shows.
namespace rows {

constexpr ContactSetup setupOf(ContactForm f)
{
    switch (f) {
    case ContactForm::MAKE: return ContactSetup::ContactNO;
    case ContactForm::BREAK: return ContactSetup::ContactNC;
    case ContactForm::CHANGE_OVER: return ContactSetup::ContactCO;
    case ContactForm::PAIR: return ContactSetup::ContactNONC;
    }
    return ContactSetup::ContactNO;
}

constexpr ContactSymbol symbolOf(ContactForm f)
{
    switch (f) {
    case ContactForm::MAKE: return ContactSymbol::ContactNO;
    case ContactForm::BREAK: return ContactSymbol::ContactNC;
    case ContactForm::CHANGE_OVER: return ContactSymbol::ContactCO;
    case ContactForm::PAIR: return ContactSymbol::ContactNONC;
    }
    return ContactSymbol::ContactNO;
}

// A push button, switch, emergency stop or limit switch of one form. The
// change-over and pair forms re-derive contact types when added or renumbered.
constexpr ContactRow control(const char* className, ContactForm f, CONTACT_TYPE symbolType)
{
    using Table = const TerminalTable& (*)();
    Table table = &MResource::terminalsControlNO;
    switch (f) {
    case ContactForm::MAKE: table = &MResource::terminalsControlNO; break;
    case ContactForm::BREAK: table = &MResource::terminalsControlNC; break;
    case ContactForm::CHANGE_OVER: table = &MResource::terminalsControlCO; break;
    case ContactForm::PAIR: table = &MResource::terminalsControlNONC; break;
    }
    const bool twoPaths = f == ContactForm::CHANGE_OVER || f == ContactForm::PAIR;
    return {className, setupOf(f), BUILD_TYPE::NUMBER_TERMINALS, table, &MResource::tagsSwitch, symbolOf(f), symbolType,
            false, twoPaths};
}

// A push button or switch joining two paths crosswise at rest.
constexpr ContactRow crossover(const char* className, CONTACT_TYPE symbolType)
{
    return {className, ContactSetup::Crossover, BUILD_TYPE::NUMBER, &MResource::terminalsControlNONC, &MResource::tagsSwitch,
            ContactSymbol::Crossover2, symbolType};
}

// A device of one to four make poles (contactor, isolator, fuse, plain
// breaker); `neutral` draws its last pole as a neutral pole.
constexpr ContactRow poleDevice(const char* className, int poles, CONTACT_TYPE type, const TagList& (*tags)(),
                                   bool neutral = false)
{
    ContactSetup setup = ContactSetup::ContactNO;
    ContactSymbol symbol = ContactSymbol::SinglePole;
    switch (poles) {
    case 2:
        setup = ContactSetup::TwoPole;
        symbol = neutral ? ContactSymbol::Poles2 : ContactSymbol::TwoPoles;
        break;
    case 3:
        setup = ContactSetup::ThreePole;
        symbol = ContactSymbol::Poles3;
        break;
    case 4:
        setup = ContactSetup::FourPole;
        symbol = ContactSymbol::Poles4;
        break;
    default: break;
    }
    return {className, setup, BUILD_TYPE::NUMBER, nullptr, tags, symbol, type, neutral};
}

} // namespace rows
