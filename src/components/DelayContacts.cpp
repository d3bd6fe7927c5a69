/*
 * Builds the constant rows of the delay contacts. The helper timed derives the setup, the symbol
 * and the countdown position from the contact form, while the delay kind and the terminal table
 * are passed in. The classes in the header then refer to these rows by name.
 */
#include "components/DelayContacts.h"

#include "components/Countdown.h"

namespace {
// Where each delay contact shows its countdown.
constexpr CountdownSpot kSpotA{95, 68, 60, 102, 26, 68, 60, 33, 28};
constexpr CountdownSpot kSpotB{105, 68, 60, 112, 16, 68, 60, 23, 28};
constexpr CountdownSpot kSpotC{215, 68, 60, 222, 26, 68, 60, 33, 28};

// A delay contact of one form: its symbol always shows its delay kind.
constexpr ContactRow timed(const char* className, ContactForm f, CONTACT_TYPE kind, const TerminalTable& (*table)())
{
    // MAKE and CHANGE_OVER share kSpotA. The spots have static storage, so their addresses are
    // constant expressions and the pointer kept in the row stays valid for the whole run.
    const CountdownSpot* spot = f == ContactForm::BREAK ? &kSpotB : f == ContactForm::PAIR ? &kSpotC : &kSpotA;
    // The members are filled by position, so the order here must follow that of ContactRow.
    return {className, rows::setupOf(f), BUILD_TYPE::NUMBER_DELAY, table, &MResource::tagsContactor,
            rows::symbolOf(f), kind, false, false, spot};
}

using F = ContactForm;
constexpr auto ON = CONTACT_TYPE::DELAY_ON;
constexpr auto OFF = CONTACT_TYPE::DELAY_OFF;
} // namespace

// The on- and off-delay contacts.
namespace rows {
constexpr ContactRow ContactDelayOnNO = timed("ContactDelayOnNO", F::MAKE, ON, &MResource::terminalsDelayOnNO);
constexpr ContactRow ContactDelayOnNC = timed("ContactDelayOnNC", F::BREAK, ON, &MResource::terminalsDelayOnNC);
constexpr ContactRow ContactDelayOnC_CO = timed("ContactDelayOnC_CO", F::CHANGE_OVER, ON, &MResource::terminalsDelayOnCO);
constexpr ContactRow ContactDelayOnNCNO = timed("ContactDelayOnNCNO", F::PAIR, ON, &MResource::terminalsDelayOnNONC);
constexpr ContactRow ContactDelayOffNO = timed("ContactDelayOffNO", F::MAKE, OFF, &MResource::terminalsDelayOffNO);
constexpr ContactRow ContactDelayOffNC = timed("ContactDelayOffNC", F::BREAK, OFF, &MResource::terminalsDelayOffNC);
constexpr ContactRow ContactDelayOffC_CO = timed("ContactDelayOffC_CO", F::CHANGE_OVER, OFF, &MResource::terminalsDelayOffCO);
constexpr ContactRow ContactDelayOffNCNO = timed("ContactDelayOffNCNO", F::PAIR, OFF, &MResource::terminalsDelayOffNONC);
} // namespace rows
