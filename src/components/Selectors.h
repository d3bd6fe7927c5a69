#pragma once

#include "components/BaseSwitchC_3P.h"

namespace rows {
extern const ContactRow SwitchC_3P, SwitchC_3P_O;
}

// Selector I-II-III: poles 1-2, 1-3 and 1-4 for I, II and III; at rest at I.
class SwitchC_3P : public Component<BaseSwitchC_3P, rows::SwitchC_3P> { using Component::Component; };

// Selector O-I-II: poles 1-2 and 1-3 for I and II, none for O; at rest at O.
class SwitchC_3P_O : public Component<BaseSwitchC_3P, rows::SwitchC_3P_O> { using Component::Component; };
