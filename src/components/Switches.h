#pragma once

#include "components/BaseSwitch.h"

namespace recipes {
extern const ContactRecipe SwitchNO, SwitchNC, SwitchC_CO, SwitchNONC, SwitchCrossover2, EmergencyNO, EmergencyNC,
    EmergencyC_CO, EmergencyNONC, SensorNO, SensorNC, SensorC_CO, SensorNONC;
}

// Latching switches: make, break, change-over, make-plus-break pair, crossover.
class SwitchNO : public SwitchingDevice<BaseSwitch, recipes::SwitchNO> { using SwitchingDevice::SwitchingDevice; };
class SwitchNC : public SwitchingDevice<BaseSwitch, recipes::SwitchNC> { using SwitchingDevice::SwitchingDevice; };
class SwitchC_CO : public SwitchingDevice<BaseSwitch, recipes::SwitchC_CO> { using SwitchingDevice::SwitchingDevice; };
class SwitchNONC : public SwitchingDevice<BaseSwitch, recipes::SwitchNONC> { using SwitchingDevice::SwitchingDevice; };
class SwitchCrossover2 : public SwitchingDevice<BaseSwitch, recipes::SwitchCrossover2> {
    using SwitchingDevice::SwitchingDevice;
};

// Emergency stops: latching, drawn with the mushroom head.
class EmergencyNO : public SwitchingDevice<BaseSwitch, recipes::EmergencyNO> {
    using SwitchingDevice::SwitchingDevice;
};
class EmergencyNC : public SwitchingDevice<BaseSwitch, recipes::EmergencyNC> {
    using SwitchingDevice::SwitchingDevice;
};
class EmergencyC_CO : public SwitchingDevice<BaseSwitch, recipes::EmergencyC_CO> {
    using SwitchingDevice::SwitchingDevice;
};
class EmergencyNONC : public SwitchingDevice<BaseSwitch, recipes::EmergencyNONC> {
    using SwitchingDevice::SwitchingDevice;
};

// Limit switches: latching, drawn with the roller.
class SensorNO : public SwitchingDevice<BaseSensor, recipes::SensorNO> { using SwitchingDevice::SwitchingDevice; };
class SensorNC : public SwitchingDevice<BaseSensor, recipes::SensorNC> { using SwitchingDevice::SwitchingDevice; };
class SensorC_CO : public SwitchingDevice<BaseSensor, recipes::SensorC_CO> { using SwitchingDevice::SwitchingDevice; };
class SensorNONC : public SwitchingDevice<BaseSensor, recipes::SensorNONC> { using SwitchingDevice::SwitchingDevice; };
