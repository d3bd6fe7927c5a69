#pragma once

#include "components/BaseContact.h"

namespace recipes {
extern const ContactRecipe Contactor1, Contactor2, Contactor3, Contactor4;
}

// The main poles of a contactor: one to four make poles.
class Contactor1 : public SwitchingDevice<BaseContactor, recipes::Contactor1> {
    using SwitchingDevice::SwitchingDevice;
};
class Contactor2 : public SwitchingDevice<BaseContactor, recipes::Contactor2> {
    using SwitchingDevice::SwitchingDevice;
};
class Contactor3 : public SwitchingDevice<BaseContactor, recipes::Contactor3> {
    using SwitchingDevice::SwitchingDevice;
};
class Contactor4 : public SwitchingDevice<BaseContactor, recipes::Contactor4> {
    using SwitchingDevice::SwitchingDevice;
};
