/*
 * Checks how relay coils turn the potentials on their two terminals into an on state and hand that
 * state to contacts with the same tag. Each test builds its own circuit and calls setOn,
 * updateLoad or updateLatch itself, so no simulation loop takes part. Contacts follow a coil only
 * once bindContacts has linked them, which is why it runs after all parts are placed and before
 * the first state change. The impulse coil cases add a ready flag that limits it to one toggle per
 * press.
 */
#include "support/CircuitFixture.h"

#include "components/Coils.h"
#include "components/Contacts.h"

#include <gtest/gtest.h>

namespace {

// Writes the value fields directly instead of calling setValue, so the engine is not told of the
// change and the test alone decides when the coil is evaluated.
void supply(Element& e, VALUE a1, VALUE a2)
{
    e.node(0)->value = a1;
    e.node(1)->value = a2;
}

TEST(CoilTest, PlainCoilsFollowTheSupplyPair)
{
    struct Case {
        VALUE a1, a2;
        bool on;
    };
    // Two different phases, a phase against neutral, and plus against minus energise the coil.
    // Equal phases, a phase mixed with DC, and a terminal without potential do not.
    const Case cases[] = {
        {VALUE::L1, VALUE::L2, true},     {VALUE::L1, VALUE::N, true},    {VALUE::PLUS, VALUE::NEGATIVE, true},
        {VALUE::L1, VALUE::PLUS, false},  {VALUE::L2, VALUE::L2, false},  {VALUE::PE, VALUE::L1, false},
        {VALUE::NONE, VALUE::N, false},   {VALUE::MOTOR, VALUE::L1, false},
    };
    for (const Case& c : cases) {
        CircuitFixture f;
        auto coil = f.place<CoilKM>();
        supply(*coil, c.a1, c.a2);
        coil->updateLoad();
        EXPECT_EQ(coil->isOn, c.on);
        supply(*coil, VALUE::NONE, VALUE::NONE);
        coil->updateLoad();
        EXPECT_FALSE(coil->isOn);
    }
}

TEST(CoilTest, SetOnIsPassedToEveryBoundContactEvenWhenUnchanged)
{
    CircuitFixture f;
    auto coil = f.place<CoilK>("-K", "1");
    auto twin = f.place<CoilK>("-K", "1");
    auto a = f.place<ContactNO>("-K", "1");
    auto b = f.place<ContactNC>("-K", "1");
    f.engine().bindContacts();
    coil->setOn(true);
    EXPECT_TRUE(a->isOn);
    EXPECT_TRUE(b->isOn);
    a->isOn = false;
    coil->setOn(true);
    EXPECT_TRUE(a->isOn);
    // Two coils of one tag: each contact keeps the last state it received.
    twin->setOn(false);
    EXPECT_FALSE(a->isOn);
    EXPECT_TRUE(coil->isOn);
}

TEST(CoilTest, ACoilWithoutContactsOnlySwitchesItself)
{
    CircuitFixture f;
    auto coil = f.place<SolenoidCoil>();
    supply(*coil, VALUE::L1, VALUE::N);
    coil->updateLoad();
    EXPECT_TRUE(coil->isOn);
}

TEST(CoilTest, BoundContactsThatWentAwayAreSkipped)
{
    CircuitFixture f;
    auto coil = f.place<CoilK>("-K", "1");
    auto a = f.place<ContactNO>("-K", "1");
    f.engine().bindContacts();
    // Relies on the contact being the part placed last. With the local pointer reset as well,
    // neither reference held here is left when setOn walks the bindings.
    f.project->mVisuals.pop_back();
    a.reset();
    coil->setOn(true);
    EXPECT_TRUE(coil->isOn);
}

TEST(CoilTest, RemoveEmptiesTheBindings)
{
    CircuitFixture f;
    auto coil = f.place<CoilK>("-K", "1");
    f.place<ContactNO>("-K", "1");
    f.engine().bindContacts();
    coil->remove();
    EXPECT_TRUE(coil->contacts.empty());
    EXPECT_TRUE(coil->nodeList.empty());
}

TEST(CoilTest, RenumberingRendersTheNewTag)
{
    CircuitFixture f;
    auto coil = f.place<CoilKM>();
    coil->setNumber("7");
    EXPECT_EQ(coil->number, "7");
    EXPECT_EQ(coil->tagNumber, "-KM7");
    // Without its project only the texts change.
    coil->mProject = nullptr;
    coil->setNumber("8");
    EXPECT_EQ(coil->tagNumber, "-KM8");
}

TEST(CoilImpulseTest, TogglesOncePerRisingEdgeOfItsSupply)
{
    CircuitFixture f;
    auto coil = f.place<CoilImpulse>("-K", "1");
    auto contact = f.place<ContactNO>("-K", "1");
    f.engine().bindContacts();
    struct Step {
        bool energised;
        bool on, ready;
    };
    // Press, hold, release, press, release.
    const Step steps[] = {
        {true, true, false}, {true, true, false}, {false, true, true}, {true, false, false}, {false, false, true},
    };
    // The ready flag drops on the press and returns only on release, so holding the supply in step
    // 2 cannot toggle again. The coil stays on through the release in step 3 and goes off at the
    // second press in step 4.
    for (const Step& s : steps) {
        supply(*coil, s.energised ? VALUE::L1 : VALUE::NONE, VALUE::N);
        coil->updateLatch();
        EXPECT_EQ(coil->isOn, s.on);
        EXPECT_EQ(coil->isReady, s.ready);
        EXPECT_EQ(contact->isOn, s.on);
    }
}

TEST(CoilImpulseTest, IsEvaluatedByTheLatchPassOnly)
{
    CircuitFixture f;
    auto coil = f.place<CoilImpulse>();
    Engine& e = f.engine();
    e.IsSimulating = true;
    e.CanUpdateLoads = false;
    // Uses setValue here because the request raised by the terminal is what is being checked.
    coil->node(0)->setValue(VALUE::L1);
    EXPECT_TRUE(e.CanUpdateCoilLatch);
    EXPECT_FALSE(e.CanUpdateLoads);
    // Both terminals now hold a pair that would energise an ordinary coil, so the coil staying off
    // shows that updateLoad does not switch this type.
    coil->node(1)->value = VALUE::N;
    coil->updateLoad();
    EXPECT_FALSE(coil->isOn);
}

TEST(CoilImpulseTest, ResetLeavesItOffAndReady)
{
    CircuitFixture f;
    auto coil = f.place<CoilImpulse>();
    coil->isOn = true;
    coil->isReady = false;
    coil->resetState();
    EXPECT_FALSE(coil->isOn);
    EXPECT_TRUE(coil->isReady);
}

} // namespace
