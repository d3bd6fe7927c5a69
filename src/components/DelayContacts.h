#pragma once

#include "components/BaseDelayContact.h"

namespace recipes {
extern const ContactRecipe ContactDelayOnNO, ContactDelayOnNC, ContactDelayOnC_CO, ContactDelayOnNCNO,
    ContactDelayOffNO, ContactDelayOffNC, ContactDelayOffC_CO, ContactDelayOffNCNO;
}

// On-delay contacts: make, break, change-over, make-plus-break pair.
class ContactDelayOnNO : public SwitchingDevice<BaseDelayOnContact, recipes::ContactDelayOnNO> {
    using SwitchingDevice::SwitchingDevice;
};
class ContactDelayOnNC : public SwitchingDevice<BaseDelayOnContact, recipes::ContactDelayOnNC> {
    using SwitchingDevice::SwitchingDevice;
};
class ContactDelayOnC_CO : public SwitchingDevice<BaseDelayOnContact, recipes::ContactDelayOnC_CO> {
    using SwitchingDevice::SwitchingDevice;
};
class ContactDelayOnNCNO : public SwitchingDevice<BaseDelayOnContact, recipes::ContactDelayOnNCNO> {
    using SwitchingDevice::SwitchingDevice;
};

// Off-delay contacts: make, break, change-over, make-plus-break pair.
class ContactDelayOffNO : public SwitchingDevice<BaseDelayOffContact, recipes::ContactDelayOffNO> {
    using SwitchingDevice::SwitchingDevice;
};
class ContactDelayOffNC : public SwitchingDevice<BaseDelayOffContact, recipes::ContactDelayOffNC> {
    using SwitchingDevice::SwitchingDevice;
};
class ContactDelayOffC_CO : public SwitchingDevice<BaseDelayOffContact, recipes::ContactDelayOffC_CO> {
    using SwitchingDevice::SwitchingDevice;
};
class ContactDelayOffNCNO : public SwitchingDevice<BaseDelayOffContact, recipes::ContactDelayOffNCNO> {
    using SwitchingDevice::SwitchingDevice;
};
