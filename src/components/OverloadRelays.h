#pragma once

#include "components/BaseSwitch.h"

namespace recipes {
extern const ContactRecipe OverloadRelay1, OverloadRelay2, OverloadRelay3;
}

// Overload relays of one to three break poles. The two- and three-pole relays
// give their controlled contacts of equal tag and number the thermal type.
class OverloadRelay1 : public SwitchingDevice<BaseOverloadRelay, recipes::OverloadRelay1> {
    using SwitchingDevice::SwitchingDevice;
};
class OverloadRelay2 : public SwitchingDevice<BaseOverloadRelay, recipes::OverloadRelay2> {
public:
    OverloadRelay2(MProject* project, double x, double y);
};
class OverloadRelay3 : public SwitchingDevice<BaseOverloadRelay, recipes::OverloadRelay3> {
public:
    OverloadRelay3(MProject* project, double x, double y);
};
