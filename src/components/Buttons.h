#pragma once

#include "components/BaseButton.h"

namespace recipes {
extern const ContactRecipe ButtonNO, ButtonNC, ButtonC_CO, ButtonNONC, ButtonCrossover2;
}

// Push buttons: make, break, change-over, make-plus-break pair, crossover.
class ButtonNO : public SwitchingDevice<BaseButton, recipes::ButtonNO> { using SwitchingDevice::SwitchingDevice; };
class ButtonNC : public SwitchingDevice<BaseButton, recipes::ButtonNC> { using SwitchingDevice::SwitchingDevice; };
class ButtonC_CO : public SwitchingDevice<BaseButton, recipes::ButtonC_CO> { using SwitchingDevice::SwitchingDevice; };
class ButtonNONC : public SwitchingDevice<BaseButton, recipes::ButtonNONC> { using SwitchingDevice::SwitchingDevice; };
class ButtonCrossover2 : public SwitchingDevice<BaseButton, recipes::ButtonCrossover2> {
    using SwitchingDevice::SwitchingDevice;
};
