#include "components/OverloadRelays.h"

namespace {
// An overload relay: its symbol routine reads the relay's own state.
constexpr ContactRecipe relay(const char* className, ContactSetup setup, ContactSymbol symbol)
{
    return {className, setup, BUILD_TYPE::NUMBER, nullptr, &MResource::tagsFuse, symbol};
}
} // namespace

// The overload relays of one to three break poles.
namespace recipes {
constexpr ContactRecipe OverloadRelay1 = relay("OverloadRelay1", ContactSetup::ContactNC, ContactSymbol::OverloadRelay1);
constexpr ContactRecipe OverloadRelay2 =
    relay("OverloadRelay2", ContactSetup::OverloadTwoPole, ContactSymbol::OverloadRelay2);
constexpr ContactRecipe OverloadRelay3 =
    relay("OverloadRelay3", ContactSetup::OverloadThreePole, ContactSymbol::OverloadRelay3);
} // namespace recipes

OverloadRelay2::OverloadRelay2(MProject* project, double x, double y)
    : SwitchingDevice(project, x, y)
{
    givenContactType = CONTACT_TYPE::THERMAL;
}

OverloadRelay3::OverloadRelay3(MProject* project, double x, double y)
    : SwitchingDevice(project, x, y)
{
    givenContactType = CONTACT_TYPE::THERMAL;
}
