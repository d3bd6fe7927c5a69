#pragma once

#include "components/BaseContact.h"

namespace recipes {
extern const ContactRecipe ContactNO, ContactNC, ContactC_CO, ContactNONC;
}

// Plain auxiliary contacts: make, break, change-over, make-plus-break pair.
// Their symbol shows the contact type their partner coil or relay gives them.
class ContactNO : public SwitchingDevice<BaseContactControlled, recipes::ContactNO> {
    using SwitchingDevice::SwitchingDevice;
};
class ContactNC : public SwitchingDevice<BaseContactControlled, recipes::ContactNC> {
    using SwitchingDevice::SwitchingDevice;
};
class ContactC_CO : public SwitchingDevice<BaseContactControlled, recipes::ContactC_CO> {
    using SwitchingDevice::SwitchingDevice;
};
class ContactNONC : public SwitchingDevice<BaseContactControlled, recipes::ContactNONC> {
    using SwitchingDevice::SwitchingDevice;
};
