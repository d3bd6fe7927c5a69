// The rows of every switching device: one table, grouped by family. The
// classes are declared with their families (Contacts.h, Buttons.h and the
// others); what sets them apart is only here.
#include "components/Breakers.h"
#include "components/Buttons.h"
#include "components/Contactors.h"
#include "components/Contacts.h"
#include "components/Countdown.h"
#include "components/DelayContacts.h"
#include "components/Fuses.h"
#include "components/Isolators.h"
#include "components/OverloadRelays.h"
#include "components/Selectors.h"
#include "components/Switches.h"

namespace {

using S = ContactSetup;
using Y = ContactSymbol;
using T = CONTACT_TYPE;
using Table = const TerminalTable& (*)();
using Tags = const TagList& (*)();

// The four forms of a single contact.
enum class Form { MAKE, BREAK, CHANGE_OVER, PAIR };

constexpr ContactSetup setupOf(Form f)
{
    switch (f) {
    case Form::MAKE: return S::ContactNO;
    case Form::BREAK: return S::ContactNC;
    case Form::CHANGE_OVER: return S::ContactCO;
    case Form::PAIR: return S::ContactNONC;
    }
    return S::ContactNO;
}

constexpr ContactSymbol symbolOf(Form f)
{
    switch (f) {
    case Form::MAKE: return Y::ContactNO;
    case Form::BREAK: return Y::ContactNC;
    case Form::CHANGE_OVER: return Y::ContactCO;
    case Form::PAIR: return Y::ContactNONC;
    }
    return Y::ContactNO;
}

// A plain auxiliary contact of one form: its symbol shows its own contact
// type, which follows its partner coil or relay.
constexpr ContactRow plain(const char* className, Form f, Table table)
{
    return {className, setupOf(f), BUILD_TYPE::NUMBER_TAG_TERMINALS, table, &MResource::tagsContact, symbolOf(f)};
}

// A push button, switch, emergency stop or limit switch of one form. The
// change-over and pair forms re-derive contact types when added or renumbered.
constexpr ContactRow control(const char* className, Form f, T symbolType)
{
    Table table = &MResource::terminalsControlNO;
    switch (f) {
    case Form::MAKE: table = &MResource::terminalsControlNO; break;
    case Form::BREAK: table = &MResource::terminalsControlNC; break;
    case Form::CHANGE_OVER: table = &MResource::terminalsControlCO; break;
    case Form::PAIR: table = &MResource::terminalsControlNONC; break;
    }
    const bool twoPaths = f == Form::CHANGE_OVER || f == Form::PAIR;
    return {className, setupOf(f), BUILD_TYPE::NUMBER_TERMINALS, table, &MResource::tagsSwitch, symbolOf(f), symbolType,
            false, twoPaths};
}

// A push button or switch joining two paths crosswise at rest.
constexpr ContactRow crossover(const char* className, T symbolType)
{
    return {className, S::Crossover, BUILD_TYPE::NUMBER, &MResource::terminalsControlNONC, &MResource::tagsSwitch,
            Y::Crossover2, symbolType};
}

// A device of one to four make poles (contactor, isolator, fuse, plain
// breaker); `neutral` draws its last pole as a neutral pole.
constexpr ContactRow poleDevice(const char* className, int poles, T type, Tags tags, bool neutral)
{
    ContactSetup setup = S::ContactNO;
    ContactSymbol symbol = Y::SinglePole;
    switch (poles) {
    case 2:
        setup = S::TwoPole;
        symbol = neutral ? Y::Poles2 : Y::TwoPoles;
        break;
    case 3:
        setup = S::ThreePole;
        symbol = Y::Poles3;
        break;
    case 4:
        setup = S::FourPole;
        symbol = Y::Poles4;
        break;
    default: break;
    }
    return {className, setup, BUILD_TYPE::NUMBER, nullptr, tags, symbol, type, neutral};
}

// A breaker on a breaker frame: the frame's set-up and the breaker's own
// symbol routine; those routines take no contact type, the row names the trip
// kind all the same.
constexpr ContactRow frame(const char* className, ContactSetup setup, ContactSymbol symbol, T trip, bool neutral)
{
    return {className, setup, BUILD_TYPE::NUMBER, nullptr, &MResource::tagsBreaker, symbol, trip, neutral};
}

// An overload relay: its symbol routine reads the relay's own state; `given`
// is the type it gives the contacts of its tag and number.
constexpr ContactRow relay(const char* className, ContactSetup setup, ContactSymbol symbol, T given)
{
    return {.className = className, .setup = setup, .buildType = BUILD_TYPE::NUMBER, .table = nullptr,
            .tags = &MResource::tagsFuse, .symbol = symbol, .givenContactType = given};
}

// Where each delay contact shows its countdown.
constexpr CountdownSpot kSpotA{95, 68, 60, 102, 26, 68, 60, 33, 28};
constexpr CountdownSpot kSpotB{105, 68, 60, 112, 16, 68, 60, 23, 28};
constexpr CountdownSpot kSpotC{215, 68, 60, 222, 26, 68, 60, 33, 28};

// A delay contact of one form: its symbol always shows its delay kind.
constexpr ContactRow timed(const char* className, Form f, T kind, Table table)
{
    const CountdownSpot* spot = f == Form::BREAK ? &kSpotB : f == Form::PAIR ? &kSpotC : &kSpotA;
    return {className, setupOf(f), BUILD_TYPE::NUMBER_DELAY, table, &MResource::tagsContactor, symbolOf(f), kind, false,
            false, spot};
}

using P = POSITION_SWITCH;

// The selector I-II-III: I to III and back pass through II (pole 2) for one tick.
constexpr SelectorPosition kPositions3[] = {
    {P::I, {2, 3}, 1},
    {P::II, {1, 3}, 2},
    {P::III, {1, 2}, 3},
    {P::I2III, {1, 3}, 2, P::III},
    {P::III2I, {1, 3}, 2, P::I},
};
constexpr SelectorMove kMoves3[] = {{P::I, P::III, P::I2III}, {P::III, P::I, P::III2I}};
constexpr SelectorPositions kSelector3{kPositions3, kMoves3};

// The selector O-I-II: I to II and back pass through the open middle (O) for one tick.
constexpr SelectorPosition kPositions3Off[] = {
    {P::O, {1, 2}, 0},
    {P::I, {2, 0}, 1},
    {P::II, {1, 0}, 2},
    {P::I2II, {1, 2}, 0, P::II},
    {P::II2I, {1, 2}, 0, P::I},
};
constexpr SelectorMove kMoves3Off[] = {{P::I, P::II, P::I2II}, {P::II, P::I, P::II2I}};
constexpr SelectorPositions kSelector3Off{kPositions3Off, kMoves3Off};

// A selector switch; the neutral flag marks the zero position of O-I-II.
constexpr ContactRow selector(const char* className, ContactSetup setup, bool zeroPosition,
                              const SelectorPositions& positions)
{
    return {.className = className, .setup = setup, .buildType = BUILD_TYPE::NUMBER, .table = nullptr,
            .tags = &MResource::tagsSwitch, .symbol = Y::SwitchC_3P, .neutral = zeroPosition, .positions = &positions};
}

using F = Form;
constexpr auto MB = T::MBREAKER;
constexpr auto MT = T::MTBREAKER;
constexpr auto ON = T::DELAY_ON;
constexpr auto OFF = T::DELAY_OFF;
using R = MResource;

} // namespace

namespace rows {

// The plain auxiliary contacts.
constexpr ContactRow ContactNO = plain("ContactNO", F::MAKE, &R::terminalsNO);
constexpr ContactRow ContactNC = plain("ContactNC", F::BREAK, &R::terminalsNC);
constexpr ContactRow ContactC_CO = plain("ContactC_CO", F::CHANGE_OVER, &R::terminalsCO);
constexpr ContactRow ContactNONC = plain("ContactNONC", F::PAIR, &R::terminalsNONC);

// The push buttons: their symbol shows the push rod.
constexpr ContactRow ButtonNO = control("ButtonNO", F::MAKE, T::BUTTON);
constexpr ContactRow ButtonNC = control("ButtonNC", F::BREAK, T::BUTTON);
constexpr ContactRow ButtonC_CO = control("ButtonC_CO", F::CHANGE_OVER, T::BUTTON);
constexpr ContactRow ButtonNONC = control("ButtonNONC", F::PAIR, T::BUTTON);
constexpr ContactRow ButtonCrossover2 = crossover("ButtonCrossover2", T::BUTTON);

// The switches, emergency stops and limit switches: their symbols show the
// switch handle, the mushroom head and the roller.
constexpr ContactRow SwitchNO = control("SwitchNO", F::MAKE, T::SWITCH);
constexpr ContactRow SwitchNC = control("SwitchNC", F::BREAK, T::SWITCH);
constexpr ContactRow SwitchC_CO = control("SwitchC_CO", F::CHANGE_OVER, T::SWITCH);
constexpr ContactRow SwitchNONC = control("SwitchNONC", F::PAIR, T::SWITCH);
constexpr ContactRow SwitchCrossover2 = crossover("SwitchCrossover2", T::SWITCH);
constexpr ContactRow EmergencyNO = control("EmergencyNO", F::MAKE, T::EMERGENCY);
constexpr ContactRow EmergencyNC = control("EmergencyNC", F::BREAK, T::EMERGENCY);
constexpr ContactRow EmergencyC_CO = control("EmergencyC_CO", F::CHANGE_OVER, T::EMERGENCY);
constexpr ContactRow EmergencyNONC = control("EmergencyNONC", F::PAIR, T::EMERGENCY);
constexpr ContactRow SensorNO = control("SensorNO", F::MAKE, T::LIMITSWITCH);
constexpr ContactRow SensorNC = control("SensorNC", F::BREAK, T::LIMITSWITCH);
constexpr ContactRow SensorC_CO = control("SensorC_CO", F::CHANGE_OVER, T::LIMITSWITCH);
constexpr ContactRow SensorNONC = control("SensorNONC", F::PAIR, T::LIMITSWITCH);

// The selector switches I-II-III and O-I-II.
constexpr ContactRow SwitchC_3P = selector("SwitchC_3P", S::Selector3, false, kSelector3);
constexpr ContactRow SwitchC_3P_O = selector("SwitchC_3P_O", S::Selector3Off, true, kSelector3Off);

// The contactors, isolators and fuse bases, one to four poles; the N variants
// draw a neutral pole.
constexpr ContactRow Contactor1 = poleDevice("Contactor1", 1, T::CONTACTOR, &R::tagsContactor, false);
constexpr ContactRow Contactor2 = poleDevice("Contactor2", 2, T::CONTACTOR, &R::tagsContactor, false);
constexpr ContactRow Contactor3 = poleDevice("Contactor3", 3, T::CONTACTOR, &R::tagsContactor, false);
constexpr ContactRow Contactor4 = poleDevice("Contactor4", 4, T::CONTACTOR, &R::tagsContactor, false);
constexpr ContactRow Isolator1 = poleDevice("Isolator1", 1, T::ISOLATOR, &R::tagsSwitch, false);
constexpr ContactRow Isolator2 = poleDevice("Isolator2", 2, T::ISOLATOR, &R::tagsSwitch, false);
constexpr ContactRow Isolator3 = poleDevice("Isolator3", 3, T::ISOLATOR, &R::tagsSwitch, false);
constexpr ContactRow Isolator4 = poleDevice("Isolator4", 4, T::ISOLATOR, &R::tagsSwitch, false);
constexpr ContactRow Fuse1 = poleDevice("Fuse1", 1, T::FUSE, &R::tagsFuse, false);
constexpr ContactRow Fuse2 = poleDevice("Fuse2", 2, T::FUSE, &R::tagsFuse, false);
constexpr ContactRow Fuse2N = poleDevice("Fuse2N", 2, T::FUSE, &R::tagsFuse, true);
constexpr ContactRow Fuse3 = poleDevice("Fuse3", 3, T::FUSE, &R::tagsFuse, false);
constexpr ContactRow Fuse4 = poleDevice("Fuse4", 4, T::FUSE, &R::tagsFuse, false);
constexpr ContactRow Fuse4N = poleDevice("Fuse4N", 4, T::FUSE, &R::tagsFuse, true);

// The breakers: plain ones on the multi-pole shapes, differential, magnetic and
// thermal-magnetic ones on the breaker frames; the N variants draw a neutral pole.
constexpr ContactRow Breaker1 = poleDevice("Breaker1", 1, T::BREAKER, &R::tagsBreaker, false);
constexpr ContactRow Breaker2 = poleDevice("Breaker2", 2, T::BREAKER, &R::tagsBreaker, false);
constexpr ContactRow Breaker3 = poleDevice("Breaker3", 3, T::BREAKER, &R::tagsBreaker, false);
constexpr ContactRow Breaker4 = poleDevice("Breaker4", 4, T::BREAKER, &R::tagsBreaker, false);
constexpr ContactRow DBreaker1 = frame("DBreaker1", S::Breaker1, Y::DBreaker1, MB, false);
constexpr ContactRow DBreaker2 = frame("DBreaker2", S::Breaker2, Y::DBreaker2, MB, false);
constexpr ContactRow DBreaker4 = frame("DBreaker4", S::Breaker4, Y::DBreaker4, MB, false);
constexpr ContactRow MBreaker1 = frame("MBreaker1", S::Breaker1, Y::MBreaker1, MB, false);
constexpr ContactRow MBreaker2 = frame("MBreaker2", S::Breaker2, Y::MBreaker2, MB, false);
constexpr ContactRow MBreaker2N = frame("MBreaker2N", S::Breaker2, Y::MBreaker2, MB, true);
constexpr ContactRow MBreaker3 = frame("MBreaker3", S::Breaker3, Y::MBreaker3, MB, false);
constexpr ContactRow MBreaker4 = frame("MBreaker4", S::Breaker4, Y::MBreaker4, MB, false);
constexpr ContactRow MBreaker4N = frame("MBreaker4N", S::Breaker4, Y::MBreaker4, MB, true);
constexpr ContactRow MTBreaker1 = frame("MTBreaker1", S::MTBreaker1, Y::MTBreaker1, MT, false);
constexpr ContactRow MTBreaker2 = frame("MTBreaker2", S::MTBreaker2, Y::MTBreaker2, MT, false);
constexpr ContactRow MTBreaker2N = frame("MTBreaker2N", S::MTBreaker2, Y::MTBreaker2, MT, true);
constexpr ContactRow MTBreaker3 = frame("MTBreaker3", S::MTBreaker3, Y::MTBreaker3, MT, false);
constexpr ContactRow MTBreaker4 = frame("MTBreaker4", S::MTBreaker4, Y::MTBreaker4, MT, false);
constexpr ContactRow MTBreaker4N = frame("MTBreaker4N", S::MTBreaker4, Y::MTBreaker4, MT, true);

// The overload relays of one to three break poles; the two- and three-pole
// relays make the contacts of their tag and number thermal.
constexpr ContactRow OverloadRelay1 = relay("OverloadRelay1", S::ContactNC, Y::OverloadRelay1, T::DEFAULT);
constexpr ContactRow OverloadRelay2 = relay("OverloadRelay2", S::OverloadTwoPole, Y::OverloadRelay2, T::THERMAL);
constexpr ContactRow OverloadRelay3 = relay("OverloadRelay3", S::OverloadThreePole, Y::OverloadRelay3, T::THERMAL);

// The on- and off-delay contacts.
constexpr ContactRow ContactDelayOnNO = timed("ContactDelayOnNO", F::MAKE, ON, &R::terminalsDelayOnNO);
constexpr ContactRow ContactDelayOnNC = timed("ContactDelayOnNC", F::BREAK, ON, &R::terminalsDelayOnNC);
constexpr ContactRow ContactDelayOnC_CO = timed("ContactDelayOnC_CO", F::CHANGE_OVER, ON, &R::terminalsDelayOnCO);
constexpr ContactRow ContactDelayOnNCNO = timed("ContactDelayOnNCNO", F::PAIR, ON, &R::terminalsDelayOnNONC);
constexpr ContactRow ContactDelayOffNO = timed("ContactDelayOffNO", F::MAKE, OFF, &R::terminalsDelayOffNO);
constexpr ContactRow ContactDelayOffNC = timed("ContactDelayOffNC", F::BREAK, OFF, &R::terminalsDelayOffNC);
constexpr ContactRow ContactDelayOffC_CO = timed("ContactDelayOffC_CO", F::CHANGE_OVER, OFF, &R::terminalsDelayOffCO);
constexpr ContactRow ContactDelayOffNCNO = timed("ContactDelayOffNCNO", F::PAIR, OFF, &R::terminalsDelayOffNONC);

} // namespace rows
