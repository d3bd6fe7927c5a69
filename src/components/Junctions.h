#pragma once

#include "components/BaseJunction.h"

namespace rows {
extern const JunctionRow Junction, Junction90, Junction3, Junction4, Diode;
}

// Straight, right-angle, tee and cross junction pieces.
class Junction : public Component<BaseJunction, rows::Junction> { using Component::Component; };
class Junction90 : public Component<BaseJunction, rows::Junction90> { using Component::Component; };
class Junction3 : public Component<BaseJunction, rows::Junction3> { using Component::Component; };
class Junction4 : public Component<BaseJunction, rows::Junction4> { using Component::Component; };

// Passes PLUS from anode to cathode and NEGATIVE from cathode to anode.
class Diode : public Component<BaseJunction, rows::Diode> { using Component::Component; };
