/*
 * Binds the breaker family to one data row per class, so that the classes differ by type and row
 * while their behaviour comes from BaseBreaker. None names a kind bit of its own: they share
 * Kind::BREAKER and the family's limits of 50 per adding and 1000 per circuit. Code that must tell
 * one from another has to use the class name or the row.
 */
#pragma once

#include "components/BaseSwitch.h"

namespace rows {
// A constexpr object at namespace scope has internal linkage unless an earlier declaration says
// extern. The file defining the rows must therefore include this header first, or the references
// used as template arguments would not link.
extern const ContactRow Breaker1, Breaker2, Breaker3, Breaker4, DBreaker1, DBreaker2, DBreaker4, MBreaker1,
    MBreaker2, MBreaker2N, MBreaker3, MBreaker4, MBreaker4N, MTBreaker1, MTBreaker2, MTBreaker2N, MTBreaker3,
    MTBreaker4, MTBreaker4N;
}

// Plain breakers on the multi-pole shapes.
class Breaker1 : public Component<BaseBreaker, rows::Breaker1> { using Component::Component; };
class Breaker2 : public Component<BaseBreaker, rows::Breaker2> { using Component::Component; };
class Breaker3 : public Component<BaseBreaker, rows::Breaker3> { using Component::Component; };
class Breaker4 : public Component<BaseBreaker, rows::Breaker4> { using Component::Component; };

// Differential, magnetic and thermal-magnetic breakers on the breaker frames;
// the N variants draw their last pole as a neutral and are otherwise their twins.
class DBreaker1 : public Component<BaseBreaker, rows::DBreaker1> { using Component::Component; };
// The differential rows carry MBREAKER as their trip kind, like the magnetic ones.
class DBreaker2 : public Component<BaseBreaker, rows::DBreaker2> { using Component::Component; };
class DBreaker4 : public Component<BaseBreaker, rows::DBreaker4> { using Component::Component; };
class MBreaker1 : public Component<BaseBreaker, rows::MBreaker1> { using Component::Component; };
class MBreaker2 : public Component<BaseBreaker, rows::MBreaker2> { using Component::Component; };
// Same set-up and symbol as MBreaker2; only the class name and the neutral flag in the row differ.
class MBreaker2N : public Component<BaseBreaker, rows::MBreaker2N> { using Component::Component; };
class MBreaker3 : public Component<BaseBreaker, rows::MBreaker3> { using Component::Component; };
class MBreaker4 : public Component<BaseBreaker, rows::MBreaker4> { using Component::Component; };
class MBreaker4N : public Component<BaseBreaker, rows::MBreaker4N> { using Component::Component; };
class MTBreaker1 : public Component<BaseBreaker, rows::MTBreaker1> { using Component::Component; };
class MTBreaker2 : public Component<BaseBreaker, rows::MTBreaker2> { using Component::Component; };
class MTBreaker2N : public Component<BaseBreaker, rows::MTBreaker2N> { using Component::Component; };
class MTBreaker3 : public Component<BaseBreaker, rows::MTBreaker3> { using Component::Component; };
class MTBreaker4 : public Component<BaseBreaker, rows::MTBreaker4> { using Component::Component; };
class MTBreaker4N : public Component<BaseBreaker, rows::MTBreaker4N> { using Component::Component; };
