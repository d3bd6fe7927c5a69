#include "components/Isolators.h"

namespace {
constexpr auto kTags = &MResource::tagsSwitch;
}

// The isolators, one to four poles.
namespace recipes {
constexpr ContactRecipe Isolator1 = poleDevice("Isolator1", 1, CONTACT_TYPE::ISOLATOR, kTags);
constexpr ContactRecipe Isolator2 = poleDevice("Isolator2", 2, CONTACT_TYPE::ISOLATOR, kTags);
constexpr ContactRecipe Isolator3 = poleDevice("Isolator3", 3, CONTACT_TYPE::ISOLATOR, kTags);
constexpr ContactRecipe Isolator4 = poleDevice("Isolator4", 4, CONTACT_TYPE::ISOLATOR, kTags);
} // namespace recipes
