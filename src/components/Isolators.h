/*
 * Declares four isolator classes that add no code of their own: BaseIsolator supplies the
 * behaviour, and the row given to Component fixes name and pole count.
 */
#pragma once

#include "components/BaseSwitch.h"

namespace rows {
extern const ContactRow Isolator1, Isolator2, Isolator3, Isolator4;
}

// Disconnectors of one to four poles.
class Isolator1 : public Component<BaseIsolator, rows::Isolator1> { using Component::Component; };
class Isolator2 : public Component<BaseIsolator, rows::Isolator2> { using Component::Component; };
class Isolator3 : public Component<BaseIsolator, rows::Isolator3> { using Component::Component; };
class Isolator4 : public Component<BaseIsolator, rows::Isolator4> { using Component::Component; };
