#include "components/Breakers.h"

namespace {
constexpr auto kTags = &MResource::tagsBreaker;

// A breaker on a breaker frame: the frame's set-up and the breaker's own
// symbol routine; those routines take no contact type, the row names the trip
// kind all the same.
constexpr ContactRow frame(const char* className, ContactSetup setup, ContactSymbol symbol, CONTACT_TYPE trip,
                              bool neutral = false)
{
    return {className, setup, BUILD_TYPE::NUMBER, nullptr, kTags, symbol, trip, neutral};
}

using S = ContactSetup;
using Y = ContactSymbol;
constexpr auto MB = CONTACT_TYPE::MBREAKER;
constexpr auto MT = CONTACT_TYPE::MTBREAKER;
} // namespace

// The breakers: plain ones on the multi-pole shapes, differential, magnetic and
// thermal-magnetic ones on the breaker frames; the N variants draw a neutral pole.
namespace rows {
constexpr ContactRow Breaker1 = poleDevice("Breaker1", 1, CONTACT_TYPE::BREAKER, kTags);
constexpr ContactRow Breaker2 = poleDevice("Breaker2", 2, CONTACT_TYPE::BREAKER, kTags);
constexpr ContactRow Breaker3 = poleDevice("Breaker3", 3, CONTACT_TYPE::BREAKER, kTags);
constexpr ContactRow Breaker4 = poleDevice("Breaker4", 4, CONTACT_TYPE::BREAKER, kTags);
constexpr ContactRow DBreaker1 = frame("DBreaker1", S::Breaker1, Y::DBreaker1, MB);
constexpr ContactRow DBreaker2 = frame("DBreaker2", S::Breaker2, Y::DBreaker2, MB);
constexpr ContactRow DBreaker4 = frame("DBreaker4", S::Breaker4, Y::DBreaker4, MB);
constexpr ContactRow MBreaker1 = frame("MBreaker1", S::Breaker1, Y::MBreaker1, MB);
constexpr ContactRow MBreaker2 = frame("MBreaker2", S::Breaker2, Y::MBreaker2, MB);
constexpr ContactRow MBreaker2N = frame("MBreaker2N", S::Breaker2, Y::MBreaker2, MB, true);
constexpr ContactRow MBreaker3 = frame("MBreaker3", S::Breaker3, Y::MBreaker3, MB);
constexpr ContactRow MBreaker4 = frame("MBreaker4", S::Breaker4, Y::MBreaker4, MB);
constexpr ContactRow MBreaker4N = frame("MBreaker4N", S::Breaker4, Y::MBreaker4, MB, true);
constexpr ContactRow MTBreaker1 = frame("MTBreaker1", S::MTBreaker1, Y::MTBreaker1, MT);
constexpr ContactRow MTBreaker2 = frame("MTBreaker2", S::MTBreaker2, Y::MTBreaker2, MT);
constexpr ContactRow MTBreaker2N = frame("MTBreaker2N", S::MTBreaker2, Y::MTBreaker2, MT, true);
constexpr ContactRow MTBreaker3 = frame("MTBreaker3", S::MTBreaker3, Y::MTBreaker3, MT);
constexpr ContactRow MTBreaker4 = frame("MTBreaker4", S::MTBreaker4, Y::MTBreaker4, MT);
constexpr ContactRow MTBreaker4N = frame("MTBreaker4N", S::MTBreaker4, Y::MTBreaker4, MT, true);
} // namespace rows
