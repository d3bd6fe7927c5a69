/*
 * Checks what a BaseConnector tells the engine when it is closed or opened. setEnabledReporting
 * takes a value from the end nodes and raises request flags on the engine, but only while
 * IsSimulating is set; resetState clears the value and restores the resting position.
 */
#include "support/ModelFixtures.h"

#include "model/BaseConnector.h"
#include "simulation/Engine.h"

#include <gtest/gtest.h>

namespace {

// Each member is built from the ones above it: the nodes point to owner and the pole to both
// nodes, so the order must stay.
struct PoleFixture : ProjectFixture {
    TwoTerminalPart owner{project.get(), 0, 0};
    Node a{project.get(), &owner, {}, DIRECTION::TOP, 1, NATURE::CONTACT};
    Node b{project.get(), &owner, {}, DIRECTION::BOTTOM, 2, NATURE::CONTACT};
    BaseConnector pole{project.get(), &a, &b};
    Engine& engine = *project->engine;
};

TEST(BaseConnectorTest, ClosingStoresTheFirstPresentValueAndAsksForLoads)
{
    PoleFixture f;
    f.engine.IsSimulating = true;
    f.engine.CanUpdateGen = false;
    // Only the second node has a value, so the pole must look past the empty first one.
    f.b.value = VALUE::N;
    f.pole.setEnabledReporting(true);
    EXPECT_EQ(f.pole.value, VALUE::N);
    EXPECT_TRUE(f.engine.CanUpdateLoads);
    EXPECT_TRUE(f.engine.CanUpdateGen);
}

TEST(BaseConnectorTest, ClosingWithoutValuesStillAsksForLoads)
{
    PoleFixture f;
    f.engine.IsSimulating = true;
    f.engine.CanUpdateGen = false;
    f.pole.setEnabledReporting(true);
    EXPECT_EQ(f.pole.value, VALUE::NONE);
    EXPECT_TRUE(f.engine.CanUpdateLoads);
    EXPECT_TRUE(f.engine.CanUpdateGen);
}

TEST(BaseConnectorTest, OpeningAsksForARestOnlyWhenAllowed)
{
    PoleFixture f;
    f.engine.IsSimulating = true;
    f.pole.allowRest = false;
    f.pole.setEnabledReporting(false);
    EXPECT_FALSE(f.engine.CanRest);
    f.pole.allowRest = true;
    // The pole is already open, so the request does not depend on a change of state.
    f.pole.setEnabledReporting(false);
    EXPECT_TRUE(f.engine.CanRest);
}

TEST(BaseConnectorTest, NothingIsReportedWhileEditing)
{
    PoleFixture f;
    // Cleared first, so that a true at the end could come only from the two calls.
    f.engine.CanUpdateGen = false;
    f.pole.setEnabledReporting(false);
    f.pole.setEnabledReporting(true);
    EXPECT_FALSE(f.engine.CanRest);
    EXPECT_FALSE(f.engine.CanUpdateLoads);
    EXPECT_FALSE(f.engine.CanUpdateGen);
}

TEST(BaseConnectorTest, ResetOpensOnlyNormallyOpenPoles)
{
    PoleFixture f;
    for (ELEMENT_TYPE t : {ELEMENT_TYPE::NONE, ELEMENT_TYPE::NO, ELEMENT_TYPE::NC, ELEMENT_TYPE::SELECTOR, ELEMENT_TYPE::DIODE}) {
        f.pole.elementType = t;
        f.pole.isEnabled = t != ELEMENT_TYPE::NO;
        // Starts each pole opposite to its expected state: NO begins closed and the other four
        // open, so resetState has to change every one.
        f.pole.isEnabled = !f.pole.isEnabled;
        f.pole.value = VALUE::L1;
        f.pole.resetState();
        EXPECT_EQ(f.pole.isEnabled, t != ELEMENT_TYPE::NO);
        EXPECT_EQ(f.pole.value, VALUE::NONE);
    }
}

}
