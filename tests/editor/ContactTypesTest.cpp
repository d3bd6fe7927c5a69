#include "support/CircuitFixture.h"

#include "components/Catalogue.h"
#include "components/Contactors.h"
#include "components/Contacts.h"
#include "components/DelayContacts.h"
#include "components/OverloadRelays.h"
#include "components/TimerCoils.h"
#include "editor/MCommands.h"

#include <gtest/gtest.h>

namespace {

using T = CONTACT_TYPE;

TEST(ContactTypesTest, ControlledContactsTakeTheKindOfTheirPartner)
{
    struct Case {
        const char* partner;
        T type;
    };
    const Case cases[] = {
        {"CoilDelayOn", T::DELAY_ON},       {"CoilDelayOff", T::DELAY_OFF}, {"CoilDelayOnOff", T::DELAY_ON_OFF},
        {"OverloadRelay2", T::THERMAL},     {"OverloadRelay3", T::THERMAL}, {"OverloadRelay1", T::DEFAULT},
        {"CoilFlasher", T::DEFAULT},        {"CoilKM", T::DEFAULT},
    };
    for (const Case& c : cases) {
        CircuitFixture f;
        auto partner = Catalogue::create(c.partner, f.project.get(), 0, 0);
        partner->setTag("-K");
        partner->setNumber("4");
        f.project->mVisuals.push_back(partner);
        auto plain = f.place<ContactNO>("-K", "4");
        auto contactor = f.place<Contactor3>("-K", "4");
        auto other = f.place<ContactNC>("-K", "5");
        f.project->mCommands->updateContactTypes();
        EXPECT_EQ(plain->contactType, c.type) << c.partner;
        EXPECT_EQ(contactor->contactType, c.type) << c.partner;
        EXPECT_EQ(other->contactType, T::DEFAULT) << c.partner;
    }
}

TEST(ContactTypesTest, TheFirstCountingPartnerInListOrderWins)
{
    CircuitFixture f;
    auto flasher = f.place<CoilFlasher>("-KT", "1");
    auto contact = f.place<ContactNO>("-KT", "1");
    auto off = f.place<CoilDelayOff>("-KT", "1");
    auto on = f.place<CoilDelayOn>("-KT", "1");
    f.project->mCommands->updateContactTypes();
    // The flasher is passed over; the off-delay timer comes first.
    EXPECT_EQ(contact->contactType, T::DELAY_OFF);
    EXPECT_EQ(contact->terminals, MResource::terminalsDelayNO());

    // Renumbering the timer makes the contact plain again (the coil's number
    // setter re-derives the types), and the on-delay timer now gives its kind.
    off->setNumber("2");
    EXPECT_EQ(contact->contactType, T::DELAY_ON);
    on->setNumber("3");
    EXPECT_EQ(contact->contactType, T::DEFAULT);
    EXPECT_EQ(contact->terminals, MResource::terminalsNO());
    EXPECT_EQ(contact->node(0)->number, "13");
}

TEST(ContactTypesTest, DelayContactsAreSetLikeEveryControlledContact)
{
    CircuitFixture f;
    auto timed = f.place<ContactDelayOnNO>();
    ASSERT_EQ(timed->contactType, T::DELAY_ON);
    f.project->mCommands->updateContactTypes();
    EXPECT_EQ(timed->contactType, T::DEFAULT);
    // Its own table and its drawing keep the on-delay.
    EXPECT_EQ(timed->terminals, MResource::terminalsDelayOnNO());
    EXPECT_EQ(timed->symbolCall()->type, T::DELAY_ON);
}

TEST(ContactTypesTest, WithoutTheCommandsRenumberingATimerChangesNoContact)
{
    CircuitFixture f;
    auto contact = f.place<ContactNO>("-KT", "1");
    auto timer = f.place<CoilDelayOn>("-KT", "1");
    ASSERT_EQ(contact->contactType, T::DELAY_ON);

    // The editor has been left: the project has dropped its services. The
    // timer still takes its new number, and the contact keeps its kind.
    f.project->releaseAll();
    timer->setNumber("2");
    EXPECT_EQ(timer->tagNumber, "-KT2");
    EXPECT_EQ(contact->contactType, T::DELAY_ON);
    EXPECT_EQ(contact->terminals, MResource::terminalsDelayNO());

    // Commands that never had a project return rather than crash.
    MCommands orphan(nullptr);
    orphan.updateContactTypes();
}

} // namespace
