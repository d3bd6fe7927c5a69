#include "components/Buttons.h"

// The push buttons: their symbol shows the push rod.
namespace rows {
constexpr ContactRow ButtonNO = control("ButtonNO", ContactForm::MAKE, CONTACT_TYPE::BUTTON);
constexpr ContactRow ButtonNC = control("ButtonNC", ContactForm::BREAK, CONTACT_TYPE::BUTTON);
constexpr ContactRow ButtonC_CO = control("ButtonC_CO", ContactForm::CHANGE_OVER, CONTACT_TYPE::BUTTON);
constexpr ContactRow ButtonNONC = control("ButtonNONC", ContactForm::PAIR, CONTACT_TYPE::BUTTON);
constexpr ContactRow ButtonCrossover2 = crossover("ButtonCrossover2", CONTACT_TYPE::BUTTON);
} // namespace rows
