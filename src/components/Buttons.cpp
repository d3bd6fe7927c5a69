#include "components/Buttons.h"

// The push buttons: their symbol shows the push rod.
namespace recipes {
constexpr ContactRecipe ButtonNO = control("ButtonNO", ContactForm::MAKE, CONTACT_TYPE::BUTTON);
constexpr ContactRecipe ButtonNC = control("ButtonNC", ContactForm::BREAK, CONTACT_TYPE::BUTTON);
constexpr ContactRecipe ButtonC_CO = control("ButtonC_CO", ContactForm::CHANGE_OVER, CONTACT_TYPE::BUTTON);
constexpr ContactRecipe ButtonNONC = control("ButtonNONC", ContactForm::PAIR, CONTACT_TYPE::BUTTON);
constexpr ContactRecipe ButtonCrossover2 = crossover("ButtonCrossover2", CONTACT_TYPE::BUTTON);
} // namespace recipes
