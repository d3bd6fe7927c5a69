/*
 * Checks the catalogue that turns class names into circuit elements. The first tests cover the
 * lookup itself: which names create something, and that the result carries the name and place
 * asked for. Two tables then describe the state of new elements, one for switching devices and one
 * for the remaining classes, and the tests create an element for each row and compare it field by
 * field. Both tables together must match the list of registered names exactly, so a class added to
 * the catalogue needs a row in one of them and a higher total.
 */
#include "support/CircuitFixture.h"

#include "components/BaseContact.h"
#include "components/BaseDelayContact.h"
#include "components/BaseText.h"
#include "components/Catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The loop takes its names from the catalogue itself, so a newly registered class is covered here
// without any change to the test.
TEST(CatalogueTest, EveryNameCreatesItsOwnClass)
{
    CircuitFixture f;
    // With an empty list the loop below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(Catalogue::classNames().empty());
    for (const QString& name : Catalogue::classNames()) {
        auto e = Catalogue::create(name, f.project.get(), 30, 60);
        ASSERT_TRUE(e) << name.toStdString();
        // Catches a name that was registered with the initialiser of another class.
        EXPECT_EQ(e->className, name);
        // x and y differ on purpose, so swapping them on the way to the element would show.
        EXPECT_EQ(e->location(), QPointF(30, 60));
        // A component with no terminals could not be wired, so at least one is required; the exact
        // numbers for switching devices are in the table below.
        EXPECT_FALSE(e->nodeList.empty()) << name.toStdString();
        EXPECT_FALSE(e->isOn);
    }
}

// There are two ways in: create() gives components only, while createVisual() also knows the free
// text. Code that must accept both kinds has to use createVisual().
TEST(CatalogueTest, FreeTextIsCreatedByItsClassNameButIsNoComponent)
{
    CircuitFixture f;
    auto text = Catalogue::createVisual("BaseText", f.project.get(), 30, 60);
    ASSERT_TRUE(is<BaseText>(text.get()));
    EXPECT_EQ(text->className, "BaseText");
    EXPECT_EQ(text->location(), QPointF(30, 60));
    // create() answers with null for the free text, although the name is valid for createVisual().
    EXPECT_FALSE(Catalogue::create("BaseText", f.project.get(), 0, 0));
    // Every component class is reached the same way.
    for (const QString& name : Catalogue::classNames())
        EXPECT_EQ(Catalogue::createVisual(name, f.project.get(), 0, 0)->className, name);
    // Only the class name counts; a shortened form of it gives null.
    EXPECT_FALSE(Catalogue::createVisual("Text", f.project.get(), 0, 0));
}

TEST(CatalogueTest, UnknownNamesCreateNothing)
{
    CircuitFixture f;
    // Differs from the registered "ContactNO" only in its first letter, so the lookup must respect
    // upper and lower case.
    EXPECT_FALSE(Catalogue::create("contactNO", f.project.get(), 0, 0));
    // BaseContact is a real class, the common base of the switching devices, but it is not
    // registered and must not be reachable by name.
    EXPECT_FALSE(Catalogue::create("BaseContact", f.project.get(), 0, 0));
    EXPECT_FALSE(Catalogue::create("", f.project.get(), 0, 0));
}

// Every switching device as it leaves its initialiser: limits, edit kind,
// default tag, flags, contact type, pole and terminal count, and the symbol
// routine with the type and neutral flag it draws with.
struct Limits {
    // Compared with the fields of the same names in a new element. Neither has to be the smaller
    // one: ArrowDestination in the second table has a maxAdd of 400 and a max of 100.
    std::int64_t maxAdd, max;
};
// Groups of devices share one pair, so changing a constant changes the expectation for all rows
// that use it. Some differ in one number only: kControl and kIsolator have the same max of 2200
// but a maxAdd of 100 and 50, and kFuse and kBreaker differ only in max.
constexpr Limits kPlain{100, 2000}, kDelay{100, 200}, kContactor{50, 200}, kControl{100, 2200}, kIsolator{50, 2200},
    kFuse{50, 500}, kBreaker{50, 1000};

// The rows below fill these fields by position, so the order here is part of the table.
// Neighbouring fields of the same type, such as the two flags or the two counts, can be swapped
// without any complaint from the compiler.
struct Device {
    const char* name;
    Limits limits;
    BUILD_TYPE buildType;
    const char* tag;
    // isMultiTags is false only for the first four rows, the plain contacts with tag "-K".
    // updateTags is true for contacts, contactors and overload relays; among buttons, switches,
    // emergency devices and sensors it is true for the C_CO and NONC forms and false for the rest.
    bool isMultiTags, updateTags;
    // The type held by the device itself, which only the delay contacts set to something other
    // than DEFAULT. It is separate from symbolType: a ButtonNO has DEFAULT here and is still drawn
    // as BUTTON.
    CONTACT_TYPE contactType;
    // True for the four Contactor rows only. Ordinary and delay contacts leave it false, although
    // a contactor shares its "-KM" tag with the delay contacts.
    bool isContactor;
    // Poles are counted in baseConnectors and terminals in nodeList. Separate poles have two
    // terminals each, so Contactor3 has 3 and 6. Where poles share terminals the rule does not
    // hold: a changeover contact has 2 poles on 3 terminals, a crossover 4 on 4, and SwitchC_3P 3
    // on 4.
    std::size_t poles, terminals;
    // Several devices share a routine and are told apart by the type passed with it: ContactNO,
    // ButtonNO, SwitchNO, EmergencyNO and SensorNO all use Y::ContactNO.
    ContactSymbol symbol;
    // Not always named after the device: the DBreaker rows are drawn with MBREAKER, the same type
    // as the MBreaker rows.
    CONTACT_TYPE symbolType;
    // Set for the names ending in N after a pole count, and for SwitchC_3P_O, which shares its
    // routine with SwitchC_3P and differs in this flag. Fuse2N is special in using another routine
    // as well, Poles2, where Fuse2 uses TwoPoles.
    bool neutral;
};

using B = BUILD_TYPE;
using T = CONTACT_TYPE;
using Y = ContactSymbol;
// Rows are grouped by family, and members of a family mostly differ only in pole count, terminal
// count and symbol. When adding a device, start from the nearest relative and check the flags one
// by one, since they do not always follow the family.
const Device kSwitchingDevices[] = {
    {"ContactNO", kPlain, B::NUMBER_TAG_TERMINALS, "-K", false, true, T::DEFAULT, false, 1, 2, Y::ContactNO, T::DEFAULT, false},
    {"ContactNC", kPlain, B::NUMBER_TAG_TERMINALS, "-K", false, true, T::DEFAULT, false, 1, 2, Y::ContactNC, T::DEFAULT, false},
    {"ContactC_CO", kPlain, B::NUMBER_TAG_TERMINALS, "-K", false, true, T::DEFAULT, false, 2, 3, Y::ContactCO, T::DEFAULT, false},
    {"ContactNONC", kPlain, B::NUMBER_TAG_TERMINALS, "-K", false, true, T::DEFAULT, false, 2, 4, Y::ContactNONC, T::DEFAULT, false},
    {"ContactDelayOnNO", kDelay, B::NUMBER_DELAY, "-KM", true, true, T::DELAY_ON, false, 1, 2, Y::ContactNO, T::DELAY_ON, false},
    {"ContactDelayOnNC", kDelay, B::NUMBER_DELAY, "-KM", true, true, T::DELAY_ON, false, 1, 2, Y::ContactNC, T::DELAY_ON, false},
    {"ContactDelayOnC_CO", kDelay, B::NUMBER_DELAY, "-KM", true, true, T::DELAY_ON, false, 2, 3, Y::ContactCO, T::DELAY_ON, false},
    {"ContactDelayOnNCNO", kDelay, B::NUMBER_DELAY, "-KM", true, true, T::DELAY_ON, false, 2, 4, Y::ContactNONC, T::DELAY_ON, false},
    {"ContactDelayOffNO", kDelay, B::NUMBER_DELAY, "-KM", true, true, T::DELAY_OFF, false, 1, 2, Y::ContactNO, T::DELAY_OFF, false},
    {"ContactDelayOffNC", kDelay, B::NUMBER_DELAY, "-KM", true, true, T::DELAY_OFF, false, 1, 2, Y::ContactNC, T::DELAY_OFF, false},
    {"ContactDelayOffC_CO", kDelay, B::NUMBER_DELAY, "-KM", true, true, T::DELAY_OFF, false, 2, 3, Y::ContactCO, T::DELAY_OFF, false},
    {"ContactDelayOffNCNO", kDelay, B::NUMBER_DELAY, "-KM", true, true, T::DELAY_OFF, false, 2, 4, Y::ContactNONC, T::DELAY_OFF, false},
    {"Contactor1", kContactor, B::NUMBER, "-KM", true, true, T::DEFAULT, true, 1, 2, Y::SinglePole, T::CONTACTOR, false},
    {"Contactor2", kContactor, B::NUMBER, "-KM", true, true, T::DEFAULT, true, 2, 4, Y::TwoPoles, T::CONTACTOR, false},
    {"Contactor3", kContactor, B::NUMBER, "-KM", true, true, T::DEFAULT, true, 3, 6, Y::Poles3, T::CONTACTOR, false},
    {"Contactor4", kContactor, B::NUMBER, "-KM", true, true, T::DEFAULT, true, 4, 8, Y::Poles4, T::CONTACTOR, false},
    {"ButtonNO", kControl, B::NUMBER_TERMINALS, "-S", true, false, T::DEFAULT, false, 1, 2, Y::ContactNO, T::BUTTON, false},
    {"ButtonNC", kControl, B::NUMBER_TERMINALS, "-S", true, false, T::DEFAULT, false, 1, 2, Y::ContactNC, T::BUTTON, false},
    {"ButtonC_CO", kControl, B::NUMBER_TERMINALS, "-S", true, true, T::DEFAULT, false, 2, 3, Y::ContactCO, T::BUTTON, false},
    {"ButtonNONC", kControl, B::NUMBER_TERMINALS, "-S", true, true, T::DEFAULT, false, 2, 4, Y::ContactNONC, T::BUTTON, false},
    {"ButtonCrossover2", kControl, B::NUMBER, "-S", true, false, T::DEFAULT, false, 4, 4, Y::Crossover2, T::BUTTON, false},
    {"SwitchNO", kControl, B::NUMBER_TERMINALS, "-S", true, false, T::DEFAULT, false, 1, 2, Y::ContactNO, T::SWITCH, false},
    {"SwitchNC", kControl, B::NUMBER_TERMINALS, "-S", true, false, T::DEFAULT, false, 1, 2, Y::ContactNC, T::SWITCH, false},
    {"SwitchC_CO", kControl, B::NUMBER_TERMINALS, "-S", true, true, T::DEFAULT, false, 2, 3, Y::ContactCO, T::SWITCH, false},
    {"SwitchNONC", kControl, B::NUMBER_TERMINALS, "-S", true, true, T::DEFAULT, false, 2, 4, Y::ContactNONC, T::SWITCH, false},
    {"SwitchCrossover2", kControl, B::NUMBER, "-S", true, false, T::DEFAULT, false, 4, 4, Y::Crossover2, T::SWITCH, false},
    {"EmergencyNO", kControl, B::NUMBER_TERMINALS, "-S", true, false, T::DEFAULT, false, 1, 2, Y::ContactNO, T::EMERGENCY, false},
    {"EmergencyNC", kControl, B::NUMBER_TERMINALS, "-S", true, false, T::DEFAULT, false, 1, 2, Y::ContactNC, T::EMERGENCY, false},
    {"EmergencyC_CO", kControl, B::NUMBER_TERMINALS, "-S", true, true, T::DEFAULT, false, 2, 3, Y::ContactCO, T::EMERGENCY, false},
    {"EmergencyNONC", kControl, B::NUMBER_TERMINALS, "-S", true, true, T::DEFAULT, false, 2, 4, Y::ContactNONC, T::EMERGENCY, false},
    {"SensorNO", kControl, B::NUMBER_TERMINALS, "-S", true, false, T::DEFAULT, false, 1, 2, Y::ContactNO, T::LIMITSWITCH, false},
    {"SensorNC", kControl, B::NUMBER_TERMINALS, "-S", true, false, T::DEFAULT, false, 1, 2, Y::ContactNC, T::LIMITSWITCH, false},
    {"SensorC_CO", kControl, B::NUMBER_TERMINALS, "-S", true, true, T::DEFAULT, false, 2, 3, Y::ContactCO, T::LIMITSWITCH, false},
    {"SensorNONC", kControl, B::NUMBER_TERMINALS, "-S", true, true, T::DEFAULT, false, 2, 4, Y::ContactNONC, T::LIMITSWITCH, false},
    {"SwitchC_3P", kControl, B::NUMBER, "-S", true, false, T::DEFAULT, false, 3, 4, Y::SwitchC_3P, T::DEFAULT, false},
    {"SwitchC_3P_O", kControl, B::NUMBER, "-S", true, false, T::DEFAULT, false, 2, 3, Y::SwitchC_3P, T::DEFAULT, true},
    {"Isolator1", kIsolator, B::NUMBER, "-S", true, false, T::DEFAULT, false, 1, 2, Y::SinglePole, T::ISOLATOR, false},
    {"Isolator2", kIsolator, B::NUMBER, "-S", true, false, T::DEFAULT, false, 2, 4, Y::TwoPoles, T::ISOLATOR, false},
    {"Isolator3", kIsolator, B::NUMBER, "-S", true, false, T::DEFAULT, false, 3, 6, Y::Poles3, T::ISOLATOR, false},
    {"Isolator4", kIsolator, B::NUMBER, "-S", true, false, T::DEFAULT, false, 4, 8, Y::Poles4, T::ISOLATOR, false},
    {"Fuse1", kFuse, B::NUMBER, "-F", true, false, T::DEFAULT, false, 1, 2, Y::SinglePole, T::FUSE, false},
    {"Fuse2", kFuse, B::NUMBER, "-F", true, false, T::DEFAULT, false, 2, 4, Y::TwoPoles, T::FUSE, false},
    {"Fuse2N", kFuse, B::NUMBER, "-F", true, false, T::DEFAULT, false, 2, 4, Y::Poles2, T::FUSE, true},
    {"Fuse3", kFuse, B::NUMBER, "-F", true, false, T::DEFAULT, false, 3, 6, Y::Poles3, T::FUSE, false},
    {"Fuse4", kFuse, B::NUMBER, "-F", true, false, T::DEFAULT, false, 4, 8, Y::Poles4, T::FUSE, false},
    {"Fuse4N", kFuse, B::NUMBER, "-F", true, false, T::DEFAULT, false, 4, 8, Y::Poles4, T::FUSE, true},
    {"Breaker1", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 1, 2, Y::SinglePole, T::BREAKER, false},
    {"Breaker2", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 2, 4, Y::TwoPoles, T::BREAKER, false},
    {"Breaker3", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 3, 6, Y::Poles3, T::BREAKER, false},
    {"Breaker4", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 4, 8, Y::Poles4, T::BREAKER, false},
    {"DBreaker1", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 1, 2, Y::DBreaker1, T::MBREAKER, false},
    {"DBreaker2", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 2, 4, Y::DBreaker2, T::MBREAKER, false},
    {"DBreaker4", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 4, 8, Y::DBreaker4, T::MBREAKER, false},
    {"MBreaker1", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 1, 2, Y::MBreaker1, T::MBREAKER, false},
    {"MBreaker2", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 2, 4, Y::MBreaker2, T::MBREAKER, false},
    {"MBreaker2N", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 2, 4, Y::MBreaker2, T::MBREAKER, true},
    {"MBreaker3", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 3, 6, Y::MBreaker3, T::MBREAKER, false},
    {"MBreaker4", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 4, 8, Y::MBreaker4, T::MBREAKER, false},
    {"MBreaker4N", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 4, 8, Y::MBreaker4, T::MBREAKER, true},
    {"MTBreaker1", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 1, 2, Y::MTBreaker1, T::MTBREAKER, false},
    {"MTBreaker2", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 2, 4, Y::MTBreaker2, T::MTBREAKER, false},
    {"MTBreaker2N", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 2, 4, Y::MTBreaker2, T::MTBREAKER, true},
    {"MTBreaker3", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 3, 6, Y::MTBreaker3, T::MTBREAKER, false},
    {"MTBreaker4", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 4, 8, Y::MTBreaker4, T::MTBREAKER, false},
    {"MTBreaker4N", kBreaker, B::NUMBER, "-Q", true, false, T::DEFAULT, false, 4, 8, Y::MTBreaker4, T::MTBREAKER, true},
    {"OverloadRelay1", kFuse, B::NUMBER, "-F", true, true, T::DEFAULT, false, 1, 2, Y::OverloadRelay1, T::DEFAULT, false},
    {"OverloadRelay2", kFuse, B::NUMBER, "-F", true, true, T::DEFAULT, false, 2, 4, Y::OverloadRelay2, T::DEFAULT, false},
    {"OverloadRelay3", kFuse, B::NUMBER, "-F", true, true, T::DEFAULT, false, 3, 6, Y::OverloadRelay3, T::DEFAULT, false},
};

TEST(CatalogueTest, SwitchingDevices)
{
    // Notices a row lost or added by accident before the rows are compared. It has to be raised
    // together with the table, and so does the total of all names in the next test.
    ASSERT_EQ(std::size(kSwitchingDevices), 68u);
    for (const Device& d : kSwitchingDevices) {
        // A new project for each device keeps the rows independent: nothing created for an earlier
        // row can influence the number, which is expected to be "1" throughout.
        CircuitFixture f;
        auto e = Catalogue::create(d.name, f.project.get(), 0, 0);
        ASSERT_TRUE(e) << d.name;
        // Gives null if the class does not derive from BaseContact, which the next line checks.
        // The pointer refers into the element owned by e, so it is valid only inside this pass.
        auto* c = as<BaseContact>(e.get());
        ASSERT_TRUE(c) << d.name;
        EXPECT_EQ(c->className, d.name);
        EXPECT_EQ(c->maxAdd, d.limits.maxAdd) << d.name;
        EXPECT_EQ(c->max, d.limits.max) << d.name;
        EXPECT_EQ(c->buildType, d.buildType) << d.name;
        EXPECT_EQ(c->tag, d.tag) << d.name;
        EXPECT_EQ(c->number, "1") << d.name;
        EXPECT_EQ(c->isMultiTags, d.isMultiTags) << d.name;
        EXPECT_EQ(c->updateTags, d.updateTags) << d.name;
        EXPECT_TRUE(c->isTagVisible) << d.name;
        EXPECT_EQ(c->contactType, d.contactType) << d.name;
        EXPECT_EQ(c->baseConnectors.size(), d.poles) << d.name;
        EXPECT_EQ(c->nodeList.size(), d.terminals) << d.name;
        EXPECT_EQ(c->index0Terminals, 0) << d.name;
        EXPECT_FALSE(c->isOn) << d.name;
        // Null for devices that are not controlled. The next line turns that into false, so a
        // button, which has no isContactor to look at, is compared with the false in its row.
        auto* controlled = as<BaseContactControlled>(c);
        EXPECT_EQ(controlled && controlled->isContactor, d.isContactor) << d.name;
        // A switching device must be exactly one of the two kinds, controlled or controller; being
        // both, or neither, fails here.
        EXPECT_EQ(is<BaseContactController>(c), !controlled) << d.name;
        // A delay contact shows its delay, 2 s, in its first inside label.
        if (is<BaseDelayContact>(c)) {
            // Stops the test if there is no label, because front() on an empty list is undefined.
            ASSERT_EQ(c->labelInsides.size(), 1u) << d.name;
            EXPECT_EQ(c->labelInsides.front()->label, "2") << d.name;
        } else {
            EXPECT_TRUE(c->labelInsides.empty()) << d.name;
        }
        const auto call = c->symbolCall();
        // The call has to exist before its parts are read, so a device without a symbol ends the
        // test here.
        ASSERT_TRUE(call) << d.name;
        EXPECT_EQ(call->symbol, d.symbol) << d.name;
        EXPECT_EQ(call->type, d.symbolType) << d.name;
        EXPECT_EQ(call->neutral, d.neutral) << d.name;
    }
}

// Covers the classes outside the first table, then checks that nothing in the catalogue was left
// out of both.
TEST(CatalogueTest, OtherClasses)
{
    // Poles, symbols and contact types have no column, since these rows are checked through the
    // general component type. Tag visibility and the junction flag are added, because they vary
    // here while switching devices always show their tag.
    struct Case {
        const char* name;
        std::int64_t maxAdd, max;
        BUILD_TYPE buildType;
        const char* tag;
        const char* number;
        bool isMultiTags, updateTags, isTagVisible, isJunction;
    };
    // Three fields go together: junctions and Source classes have an empty tag, an empty number
    // and a hidden tag, while the other rows have a tag, number "1" and show it. updateTags is
    // true for the coils and PhaseFailure only.
    const Case cases[] = {
        {"Junction", 100, 400, B::NONE, "", "", false, false, false, true},
        {"Junction90", 100, 400, B::NONE, "", "", false, false, false, true},
        {"Junction3", 100, 400, B::NONE, "", "", false, false, false, true},
        {"Junction4", 100, 400, B::NONE, "", "", false, false, false, true},
        {"Diode", 100, 400, B::NUMBER, "-D", "1", true, false, true, false},
        {"CoilK", 200, 400, B::NUMBER, "-K", "1", true, true, true, false},
        {"CoilKM", 200, 200, B::NUMBER, "-KM", "1", true, true, true, false},
        {"SolenoidCoil", 200, 200, B::NUMBER, "-EV", "1", true, true, true, false},
        {"CoilImpulse", 200, 400, B::NUMBER, "-K", "1", true, true, true, false},
        {"CoilDelayOn", 100, 400, B::NUMBER_DELAY, "-KT", "1", true, true, true, false},
        {"CoilDelayOff", 100, 400, B::NUMBER_DELAY, "-KT", "1", true, true, true, false},
        {"CoilDelayOnOff", 100, 400, B::NUMBER_DELAY_ON_OFF, "-KT", "1", true, true, true, false},
        {"CoilFlasher", 100, 400, B::NUMBER_DELAY_ON_OFF, "-KT", "1", true, true, true, false},
        {"ArrowSource", 100, 100, B::NUMBER, "-REF", "1", true, false, true, false},
        {"ArrowDestination", 400, 100, B::NUMBER, "-REF", "1", false, false, true, false},
        {"SourceL1", 40, 400, B::COMMENT_ONLY, "", "", false, false, false, false},
        {"SourceL2", 40, 400, B::COMMENT_ONLY, "", "", false, false, false, false},
        {"SourceL3", 40, 400, B::COMMENT_ONLY, "", "", false, false, false, false},
        {"SourceN", 40, 400, B::COMMENT_ONLY, "", "", false, false, false, false},
        {"SourcePE", 40, 400, B::COMMENT_ONLY, "", "", false, false, false, false},
        {"SourcePositive", 40, 400, B::COMMENT_ONLY, "", "", false, false, false, false},
        {"SourceNegative", 40, 400, B::COMMENT_ONLY, "", "", false, false, false, false},
        {"SourceGND", 40, 400, B::COMMENT_ONLY, "", "", false, false, false, false},
        {"SourceL1L2L3", 40, 400, B::COMMENT_ONLY, "", "", false, false, false, false},
        {"SourceL1L2L3N", 40, 400, B::COMMENT_ONLY, "", "", false, false, false, false},
        {"Battery", 20, 40, B::NUMBER, "-V", "1", true, false, true, false},
        {"Lamp", 100, 600, B::NUMBER_COLOR, "-H", "1", true, false, true, false},
        {"FlashingLamp", 100, 600, B::NUMBER_COLOR, "-H", "1", true, false, true, false},
        {"Horn", 100, 600, B::NUMBER, "-H", "1", true, false, true, false},
        {"Ring", 100, 600, B::NUMBER, "-H", "1", true, false, true, false},
        {"Buzzer", 100, 600, B::NUMBER, "-H", "1", true, false, true, false},
        {"Siren", 100, 600, B::NUMBER, "-H", "1", true, false, true, false},
        {"PowerSupply", 20, 40, B::NUMBER, "-V", "1", true, false, true, false},
        {"Generator3", 20, 20, B::NUMBER, "-G", "1", true, false, true, false},
        {"PhaseFailure", 50, 50, B::NUMBER, "-U", "1", true, true, true, false},
        {"Motor3ph", 20, 200, B::NUMBER, "-M", "1", true, false, true, false},
        {"Motor3ph_6p", 20, 200, B::NUMBER, "-M", "1", true, false, true, false},
        {"Motor3phDhalander", 20, 200, B::NUMBER, "-M", "1", true, false, true, false},
        {"Motor3phTwoSpeed", 20, 200, B::NUMBER, "-M", "1", true, false, true, false},
        {"Motor1ph", 20, 200, B::NUMBER, "-M", "1", true, false, true, false},
        {"MotorDC", 20, 200, B::NUMBER, "-M", "1", true, false, true, false},
    };
    // Together with the switching devices, every registered class, once.
    std::set<QString> tabled;
    for (const Device& d : kSwitchingDevices)
        tabled.insert(QString::fromLatin1(d.name));
    for (const Case& c : cases)
        tabled.insert(QString::fromLatin1(c.name));
    const std::vector<QString>& names = Catalogue::classNames();
    // 68 switching devices and the 41 rows above make 109.
    EXPECT_EQ(names.size(), 109u);
    // Needed in addition to the comparison below, because putting the names into a set would
    // silently swallow a repeated one.
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()).size(), names.size()) << "a name registered twice";
    // Works in both directions: a registered class without a row fails, and so does a row whose
    // class is not registered.
    EXPECT_EQ(tabled, std::set<QString>(names.begin(), names.end()));
    for (const Case& c : cases) {
        CircuitFixture f;
        auto e = Catalogue::create(c.name, f.project.get(), 0, 0);
        ASSERT_TRUE(e) << c.name;
        EXPECT_EQ(e->className, c.name);
        EXPECT_EQ(e->maxAdd, c.maxAdd) << c.name;
        EXPECT_EQ(e->max, c.max) << c.name;
        EXPECT_EQ(e->buildType, c.buildType) << c.name;
        EXPECT_EQ(e->tag, c.tag) << c.name;
        EXPECT_EQ(e->number, c.number) << c.name;
        EXPECT_EQ(e->isMultiTags, c.isMultiTags) << c.name;
        EXPECT_EQ(e->updateTags, c.updateTags) << c.name;
        EXPECT_EQ(e->isTagVisible, c.isTagVisible) << c.name;
        EXPECT_EQ(e->isJunction, c.isJunction) << c.name;
    }
}

// Compares the two coils with each other instead of with fixed numbers, so the tag of one cannot
// be moved without the other.
TEST(CatalogueTest, SolenoidTagSitsTenUnitsFurtherWhenTurned)
{
    CircuitFixture f;
    auto coil = Catalogue::create("CoilK", f.project.get(), 0, 0);
    auto valve = Catalogue::create("SolenoidCoil", f.project.get(), 0, 0);
    // With a tag180X of -40 for CoilK, SolenoidCoil would need -50.
    EXPECT_EQ(valve->tag180X, coil->tag180X - 10);
    EXPECT_EQ(valve->tag270Y, coil->tag270Y - 10);
    // In the other two positions there is no extra distance, so both coils must agree exactly.
    EXPECT_EQ(valve->tag0Y, coil->tag0Y);
    EXPECT_EQ(valve->tag90X, coil->tag90X);
}

} // namespace
