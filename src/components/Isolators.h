#pragma once

#include "components/BaseSwitch.h"

namespace recipes {
extern const ContactRecipe Isolator1, Isolator2, Isolator3, Isolator4;
}

// Disconnectors of one to four poles.
class Isolator1 : public SwitchingDevice<BaseIsolator, recipes::Isolator1> { using SwitchingDevice::SwitchingDevice; };
class Isolator2 : public SwitchingDevice<BaseIsolator, recipes::Isolator2> { using SwitchingDevice::SwitchingDevice; };
class Isolator3 : public SwitchingDevice<BaseIsolator, recipes::Isolator3> { using SwitchingDevice::SwitchingDevice; };
class Isolator4 : public SwitchingDevice<BaseIsolator, recipes::Isolator4> { using SwitchingDevice::SwitchingDevice; };
