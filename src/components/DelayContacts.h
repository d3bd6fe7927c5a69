/*
 * Declares the classes of the on- and off-delay contacts. They add no code of their own: each
 * joins a base, which differs between on-delay and off-delay, with the row that holds its fixed
 * data, and inherits the constructors of Component.
 */
#pragma once

#include "components/BaseDelayContact.h"

namespace rows {
// Only declared here, so includers see no values; extern also gives the constexpr definitions
// external linkage, which lets the classes name the same objects in every source file.
extern const ContactRow ContactDelayOnNO, ContactDelayOnNC, ContactDelayOnC_CO, ContactDelayOnNCNO,
    ContactDelayOffNO, ContactDelayOffNC, ContactDelayOffC_CO, ContactDelayOffNCNO;
}

// On-delay contacts: make, break, change-over, make-plus-break pair.
class ContactDelayOnNO : public Component<BaseDelayOnContact, rows::ContactDelayOnNO> { using Component::Component; };
class ContactDelayOnNC : public Component<BaseDelayOnContact, rows::ContactDelayOnNC> { using Component::Component; };
class ContactDelayOnC_CO : public Component<BaseDelayOnContact, rows::ContactDelayOnC_CO> { using Component::Component; };
class ContactDelayOnNCNO : public Component<BaseDelayOnContact, rows::ContactDelayOnNCNO> { using Component::Component; };

// Off-delay contacts: make, break, change-over, make-plus-break pair.
class ContactDelayOffNO : public Component<BaseDelayOffContact, rows::ContactDelayOffNO> { using Component::Component; };
class ContactDelayOffNC : public Component<BaseDelayOffContact, rows::ContactDelayOffNC> { using Component::Component; };
class ContactDelayOffC_CO : public Component<BaseDelayOffContact, rows::ContactDelayOffC_CO> { using Component::Component; };
class ContactDelayOffNCNO : public Component<BaseDelayOffContact, rows::ContactDelayOffNCNO> { using Component::Component; };
