/*
 * Defines the constant rows behind the contactor classes, which share one tag table and contact
 * type and differ only in class name and pole count.
 */
#include "components/Contactors.h"

namespace {
constexpr auto kTags = &MResource::tagsContactor;
}

// The contactors, one to four poles.
namespace rows {
constexpr ContactRow Contactor1 = poleDevice("Contactor1", 1, CONTACT_TYPE::CONTACTOR, kTags);
constexpr ContactRow Contactor2 = poleDevice("Contactor2", 2, CONTACT_TYPE::CONTACTOR, kTags);
constexpr ContactRow Contactor3 = poleDevice("Contactor3", 3, CONTACT_TYPE::CONTACTOR, kTags);
constexpr ContactRow Contactor4 = poleDevice("Contactor4", 4, CONTACT_TYPE::CONTACTOR, kTags);
} // namespace rows
