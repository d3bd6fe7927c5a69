#include "components/Switches.h"

// The switches, emergency stops and limit switches: their symbols show the
// switch handle, the mushroom head and the roller.
namespace recipes {
constexpr ContactRecipe SwitchNO = control("SwitchNO", ContactForm::MAKE, CONTACT_TYPE::SWITCH);
constexpr ContactRecipe SwitchNC = control("SwitchNC", ContactForm::BREAK, CONTACT_TYPE::SWITCH);
constexpr ContactRecipe SwitchC_CO = control("SwitchC_CO", ContactForm::CHANGE_OVER, CONTACT_TYPE::SWITCH);
constexpr ContactRecipe SwitchNONC = control("SwitchNONC", ContactForm::PAIR, CONTACT_TYPE::SWITCH);
constexpr ContactRecipe SwitchCrossover2 = crossover("SwitchCrossover2", CONTACT_TYPE::SWITCH);
constexpr ContactRecipe EmergencyNO = control("EmergencyNO", ContactForm::MAKE, CONTACT_TYPE::EMERGENCY);
constexpr ContactRecipe EmergencyNC = control("EmergencyNC", ContactForm::BREAK, CONTACT_TYPE::EMERGENCY);
constexpr ContactRecipe EmergencyC_CO = control("EmergencyC_CO", ContactForm::CHANGE_OVER, CONTACT_TYPE::EMERGENCY);
constexpr ContactRecipe EmergencyNONC = control("EmergencyNONC", ContactForm::PAIR, CONTACT_TYPE::EMERGENCY);
constexpr ContactRecipe SensorNO = control("SensorNO", ContactForm::MAKE, CONTACT_TYPE::LIMITSWITCH);
constexpr ContactRecipe SensorNC = control("SensorNC", ContactForm::BREAK, CONTACT_TYPE::LIMITSWITCH);
constexpr ContactRecipe SensorC_CO = control("SensorC_CO", ContactForm::CHANGE_OVER, CONTACT_TYPE::LIMITSWITCH);
constexpr ContactRecipe SensorNONC = control("SensorNONC", ContactForm::PAIR, CONTACT_TYPE::LIMITSWITCH);
} // namespace recipes
