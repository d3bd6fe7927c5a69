/*
 * Defines the constant rows that tell the switch classes apart. A row is built at compile time
 * from a class name and a contact type, plus a contact form for all but the crossover. The extern
 * declarations in the header make these constexpr objects visible to other source files, so both
 * places must keep the same names.
 */
#include "components/Switches.h"

// The switches, emergency stops and limit switches: their symbols show the
// switch handle, the mushroom head and the roller.
namespace rows {
constexpr ContactRow SwitchNO = control("SwitchNO", ContactForm::MAKE, CONTACT_TYPE::SWITCH);
constexpr ContactRow SwitchNC = control("SwitchNC", ContactForm::BREAK, CONTACT_TYPE::SWITCH);
constexpr ContactRow SwitchC_CO = control("SwitchC_CO", ContactForm::CHANGE_OVER, CONTACT_TYPE::SWITCH);
constexpr ContactRow SwitchNONC = control("SwitchNONC", ContactForm::PAIR, CONTACT_TYPE::SWITCH);
// Takes no ContactForm: the crossover has its own helper.
constexpr ContactRow SwitchCrossover2 = crossover("SwitchCrossover2", CONTACT_TYPE::SWITCH);
constexpr ContactRow EmergencyNO = control("EmergencyNO", ContactForm::MAKE, CONTACT_TYPE::EMERGENCY);
constexpr ContactRow EmergencyNC = control("EmergencyNC", ContactForm::BREAK, CONTACT_TYPE::EMERGENCY);
constexpr ContactRow EmergencyC_CO = control("EmergencyC_CO", ContactForm::CHANGE_OVER, CONTACT_TYPE::EMERGENCY);
constexpr ContactRow EmergencyNONC = control("EmergencyNONC", ContactForm::PAIR, CONTACT_TYPE::EMERGENCY);
// The Sensor rows are limit switches by contact type, whatever their names suggest.
constexpr ContactRow SensorNO = control("SensorNO", ContactForm::MAKE, CONTACT_TYPE::LIMITSWITCH);
constexpr ContactRow SensorNC = control("SensorNC", ContactForm::BREAK, CONTACT_TYPE::LIMITSWITCH);
constexpr ContactRow SensorC_CO = control("SensorC_CO", ContactForm::CHANGE_OVER, CONTACT_TYPE::LIMITSWITCH);
constexpr ContactRow SensorNONC = control("SensorNONC", ContactForm::PAIR, CONTACT_TYPE::LIMITSWITCH);
} // namespace rows
