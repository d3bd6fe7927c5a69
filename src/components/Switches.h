/*
 * Declares one class per device by joining a shared behaviour base to a constant row. The classes
 * add no members of their own and only inherit the constructors, so a difference between two
 * classes on the same base comes from their rows.
 */
#pragma once

#include "components/BaseSwitch.h"

namespace rows {
// Declarations are enough here, because the template arguments refer to the row objects and do not
// need their contents.
extern const ContactRow SwitchNO, SwitchNC, SwitchC_CO, SwitchNONC, SwitchCrossover2, EmergencyNO, EmergencyNC,
    EmergencyC_CO, EmergencyNONC, SensorNO, SensorNC, SensorC_CO, SensorNONC;
}

// Latching switches: make, break, change-over, make-plus-break pair, crossover.
class SwitchNO : public Component<BaseSwitch, rows::SwitchNO> { using Component::Component; };
class SwitchNC : public Component<BaseSwitch, rows::SwitchNC> { using Component::Component; };
class SwitchC_CO : public Component<BaseSwitch, rows::SwitchC_CO> { using Component::Component; };
class SwitchNONC : public Component<BaseSwitch, rows::SwitchNONC> { using Component::Component; };
class SwitchCrossover2 : public Component<BaseSwitch, rows::SwitchCrossover2> { using Component::Component; };

// Emergency stops: latching, drawn with the mushroom head.
class EmergencyNO : public Component<BaseSwitch, rows::EmergencyNO> { using Component::Component; };
// Shares BaseSwitch with the plain switches, so a change to that base reaches both families.
class EmergencyNC : public Component<BaseSwitch, rows::EmergencyNC> { using Component::Component; };
class EmergencyC_CO : public Component<BaseSwitch, rows::EmergencyC_CO> { using Component::Component; };
class EmergencyNONC : public Component<BaseSwitch, rows::EmergencyNONC> { using Component::Component; };

// Limit switches: latching, drawn with the roller.
class SensorNO : public Component<BaseSensor, rows::SensorNO> { using Component::Component; };
// Limit switches build on BaseSensor instead of BaseSwitch.
class SensorNC : public Component<BaseSensor, rows::SensorNC> { using Component::Component; };
class SensorC_CO : public Component<BaseSensor, rows::SensorC_CO> { using Component::Component; };
class SensorNONC : public Component<BaseSensor, rows::SensorNONC> { using Component::Component; };
