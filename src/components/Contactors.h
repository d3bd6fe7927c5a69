#pragma once

#include "components/BaseContact.h"

namespace rows {
extern const ContactRow Contactor1, Contactor2, Contactor3, Contactor4;
}

// The main poles of a contactor: one to four make poles.
class Contactor1 : public Component<BaseContactor, rows::Contactor1> { using Component::Component; };
class Contactor2 : public Component<BaseContactor, rows::Contactor2> { using Component::Component; };
class Contactor3 : public Component<BaseContactor, rows::Contactor3> { using Component::Component; };
class Contactor4 : public Component<BaseContactor, rows::Contactor4> { using Component::Component; };
