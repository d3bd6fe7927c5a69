/*
 * Defines the constant rows of the isolator classes; including the header first matters, since its
 * extern declarations give these constexpr objects external linkage.
 */
#include "components/Isolators.h"

namespace {
constexpr auto kTags = &MResource::tagsSwitch;
}

// The isolators, one to four poles.
namespace rows {
constexpr ContactRow Isolator1 = poleDevice("Isolator1", 1, CONTACT_TYPE::ISOLATOR, kTags);
constexpr ContactRow Isolator2 = poleDevice("Isolator2", 2, CONTACT_TYPE::ISOLATOR, kTags);
constexpr ContactRow Isolator3 = poleDevice("Isolator3", 3, CONTACT_TYPE::ISOLATOR, kTags);
constexpr ContactRow Isolator4 = poleDevice("Isolator4", 4, CONTACT_TYPE::ISOLATOR, kTags);
} // namespace rows
