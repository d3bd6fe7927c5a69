#pragma once

#include "components/BaseSwitch.h"

namespace rows {
extern const ContactRow OverloadRelay1, OverloadRelay2, OverloadRelay3;
}

// Overload relays of one to three break poles. The two- and three-pole relays
// give their controlled contacts of equal tag and number the thermal type.
class OverloadRelay1 : public Component<BaseOverloadRelay, rows::OverloadRelay1> { using Component::Component; };
class OverloadRelay2 : public Component<BaseOverloadRelay, rows::OverloadRelay2> { using Component::Component; };
class OverloadRelay3 : public Component<BaseOverloadRelay, rows::OverloadRelay3> { using Component::Component; };
