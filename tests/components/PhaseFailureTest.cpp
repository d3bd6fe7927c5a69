/*
 * Exercises a relay that pulls in when L1, L2 and L3 reach its terminals in the right rotation.
 * The tests write terminal values directly, call updateLoad by hand and then read isOn and isFoul,
 * so no simulation loop has to tick in between. The two flags are separate results: the relay can
 * be off with a fault or off without one. The remaining tests cover its geometry and its ties to
 * the engine.
 */
#include "support/CircuitFixture.h"

#include "components/Coils.h"
#include "components/Contacts.h"
#include "components/setup/ElementsSetup.h"

#include <gtest/gtest.h>

namespace {

using V = VALUE;

// Assigns the value fields directly instead of going through setValue, so the relay keeps its old
// state until the caller runs updateLoad.
void feed(PhaseFailure& relay, V a, V b, V c)
{
    relay.node(0)->value = a;
    relay.node(1)->value = b;
    relay.node(2)->value = c;
}

TEST(PhaseFailureTest, Shape)
{
    CircuitFixture f;
    auto relay = f.place<PhaseFailure>();
    EXPECT_EQ(relay->width, 240);
    EXPECT_EQ(relay->height, 120);
    EXPECT_EQ(relay->pX, 60);
    EXPECT_EQ(relay->tagNumber, "-U1");
    EXPECT_TRUE(relay->labelInsides.empty());
    const char* names[] = {"L1", "L2", "L3"};
    const NATURE natures[] = {NATURE::MOTOR_L1, NATURE::MOTOR_L2, NATURE::MOTOR_L3};
    ASSERT_EQ(relay->nodeList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(relay->node(i)->tagNumber, names[i]);
        EXPECT_EQ(relay->node(i)->nature, natures[i]);
        // localLocation is a corner 5 units up and left of the terminal's centre, so the third
        // terminal, centred at (180, 0), is stored as (175, -5).
        EXPECT_EQ(relay->node(i)->localLocation + QPointF(5, 5), QPointF(60 + 60.0 * i, 0));
    }
    // Exactly three terminals, whatever the component held before.
    relay->nodeList.push_back(relay->nodeList.front());
    // Running the setup again must replace the list: appending to the four entries present here
    // would give seven.
    f.project->elementsSetup->setupPhaseFailure(relay.get(), BUILD_TYPE::NUMBER, MResource::tagsPhaseFailure());
    EXPECT_EQ(relay->nodeList.size(), 3u);
}

TEST(PhaseFailureTest, PullsInOnTheRightRotationOnly)
{
    struct Case {
        V a, b, c;
        bool on, foul;
    };
    // The first three rows are L1-L2-L3 started at a different phase; the next three have two
    // phases swapped, which reverses the rotation.
    const Case cases[] = {
        {V::L1, V::L2, V::L3, true, false},   {V::L2, V::L3, V::L1, true, false},
        {V::L3, V::L1, V::L2, true, false},   {V::L1, V::L3, V::L2, false, true},
        {V::L2, V::L1, V::L3, false, true},   {V::L3, V::L2, V::L1, false, true},
        // Two different phases: one is missing, whatever the third carries.
        {V::L1, V::L2, V::NONE, false, true}, {V::NONE, V::L3, V::L1, false, true},
        {V::L2, V::N, V::L3, false, true},    {V::PLUS, V::L1, V::L3, false, true},
        // Two equal phases, a single phase or none: off without a fault.
        {V::L1, V::L1, V::L2, false, false},  {V::L1, V::L1, V::NONE, false, false},
        {V::L3, V::L3, V::L3, false, false},  {V::L1, V::NONE, V::N, false, false},
        {V::NONE, V::NONE, V::NONE, false, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The same result from a relay that was dropped out with a fault and
        // from one that was pulled in.
        for (const bool wasOn : {false, true}) {
            const std::string what = "case " + std::to_string(i + 1) + (wasOn ? " from on" : " from off");
            CircuitFixture f;
            // Relay and contact share tag and number, which is what pairs them when bindContacts
            // runs.
            auto relay = f.place<PhaseFailure>("-U", "1");
            auto contact = f.place<ContactNO>("-U", "1");
            f.engine().IsSimulating = true;
            f.engine().bindContacts();
            // Starting from a fault means a row expecting no fault shows the flag being cleared,
            // not just left unset.
            feed(*relay, V::L1, V::L3, V::L2);
            relay->updateLoad();
            ASSERT_TRUE(relay->isFoul);
            if (wasOn) {
                feed(*relay, V::L1, V::L2, V::L3);
                relay->updateLoad();
                ASSERT_TRUE(relay->isOn);
                ASSERT_FALSE(relay->isFoul);
            }
            feed(*relay, c.a, c.b, c.c);
            relay->updateLoad();
            EXPECT_EQ(relay->isOn, c.on) << what;
            EXPECT_EQ(relay->isFoul, c.foul) << what;
            // Its contacts follow it like a relay's.
            EXPECT_EQ(contact->isOn, c.on) << what;
        }
    }
}

TEST(PhaseFailureTest, InputsAskForTheLoadPass)
{
    CircuitFixture f;
    auto relay = f.place<PhaseFailure>();
    f.engine().IsSimulating = true;
    // Cleared first, so the true read below has to come from setValue.
    f.engine().CanUpdateLoads = false;
    relay->node(1)->setValue(V::L2);
    EXPECT_TRUE(f.engine().CanUpdateLoads);
}

TEST(PhaseFailureTest, TheStopSwitchesItOffAndKeepsTheFault)
{
    CircuitFixture f;
    auto relay = f.place<PhaseFailure>();
    f.start();
    feed(*relay, V::L1, V::L2, V::NONE);
    relay->updateLoad();
    ASSERT_TRUE(relay->isFoul);
    f.engine().stopSimulation();
    EXPECT_FALSE(relay->isOn);
    EXPECT_TRUE(relay->isFoul);

    // Without its engine the relay is not evaluated.
    relay->mProject = nullptr;
    // This rotation would pull the relay in if it were evaluated, so staying off shows that
    // updateLoad did nothing.
    feed(*relay, V::L1, V::L2, V::L3);
    relay->updateLoad();
    EXPECT_FALSE(relay->isOn);
}

} // namespace
