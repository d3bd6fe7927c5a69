#include "components/OverloadRelays.h"

namespace {
// An overload relay: its symbol routine reads the relay's own state.
constexpr ContactRow relay(const char* className, ContactSetup setup, ContactSymbol symbol, CONTACT_TYPE given)
{
    return {.className = className, .setup = setup, .buildType = BUILD_TYPE::NUMBER, .table = nullptr,
            .tags = &MResource::tagsFuse, .symbol = symbol, .givenContactType = given};
}
using S = ContactSetup;
using Y = ContactSymbol;
constexpr auto NONE = CONTACT_TYPE::DEFAULT;
constexpr auto THERMAL = CONTACT_TYPE::THERMAL;
} // namespace

// The overload relays of one to three break poles; the two- and three-pole
// relays make the contacts of their tag and number thermal.
namespace rows {
constexpr ContactRow OverloadRelay1 = relay("OverloadRelay1", S::ContactNC, Y::OverloadRelay1, NONE);
constexpr ContactRow OverloadRelay2 = relay("OverloadRelay2", S::OverloadTwoPole, Y::OverloadRelay2, THERMAL);
constexpr ContactRow OverloadRelay3 = relay("OverloadRelay3", S::OverloadThreePole, Y::OverloadRelay3, THERMAL);
} // namespace rows
