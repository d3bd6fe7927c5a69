#include "components/Fuses.h"

namespace {
constexpr auto kTags = &MResource::tagsFuse;
}

// The fuse bases, one to four poles; the N variants draw a neutral pole.
namespace rows {
constexpr ContactRow Fuse1 = poleDevice("Fuse1", 1, CONTACT_TYPE::FUSE, kTags);
constexpr ContactRow Fuse2 = poleDevice("Fuse2", 2, CONTACT_TYPE::FUSE, kTags);
constexpr ContactRow Fuse2N = poleDevice("Fuse2N", 2, CONTACT_TYPE::FUSE, kTags, true);
constexpr ContactRow Fuse3 = poleDevice("Fuse3", 3, CONTACT_TYPE::FUSE, kTags);
constexpr ContactRow Fuse4 = poleDevice("Fuse4", 4, CONTACT_TYPE::FUSE, kTags);
constexpr ContactRow Fuse4N = poleDevice("Fuse4N", 4, CONTACT_TYPE::FUSE, kTags, true);
} // namespace rows
