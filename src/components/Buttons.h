/*
 * Ties BaseButton's behaviour to one data row per button class; the inherited constructor takes
 * the project and position and applies the row.
 */
#pragma once

#include "components/BaseButton.h"

namespace rows {
// The extern gives the constexpr rows external linkage, so their definitions must see this
// declaration first.
extern const ContactRow ButtonNO, ButtonNC, ButtonC_CO, ButtonNONC, ButtonCrossover2;
}

// Push buttons: make, break, change-over, make-plus-break pair, crossover.
class ButtonNO : public Component<BaseButton, rows::ButtonNO> { using Component::Component; };
class ButtonNC : public Component<BaseButton, rows::ButtonNC> { using Component::Component; };
class ButtonC_CO : public Component<BaseButton, rows::ButtonC_CO> { using Component::Component; };
class ButtonNONC : public Component<BaseButton, rows::ButtonNONC> { using Component::Component; };
class ButtonCrossover2 : public Component<BaseButton, rows::ButtonCrossover2> { using Component::Component; };
