#pragma once

#include "components/BaseContact.h"

namespace rows {
extern const ContactRow ContactNO, ContactNC, ContactC_CO, ContactNONC;
}

// Plain auxiliary contacts: make, break, change-over, make-plus-break pair.
// Their symbol shows the contact type their partner coil or relay gives them.
class ContactNO : public Component<BaseContactControlled, rows::ContactNO> { using Component::Component; };
class ContactNC : public Component<BaseContactControlled, rows::ContactNC> { using Component::Component; };
class ContactC_CO : public Component<BaseContactControlled, rows::ContactC_CO> { using Component::Component; };
class ContactNONC : public Component<BaseContactControlled, rows::ContactNONC> { using Component::Component; };
