/*
 * Checks on small circuits written as text that resetting a component and resting the engine both
 * clear voltage from a terminal and its wire, while supply points keep their potential.
 */
#include "support/Circuit.h"

#include "components/Arrows.h"

#include <gtest/gtest.h>

namespace {

TEST(ArrowTest, ResetAndRestReturnEveryConnectorAtTheTerminalToRest)
{
    for (const bool reset : {false, true}) {
        Circuit f(R"(
            A = ArrowDestination
            B = Lamp
            A.1 - B.1
        )");
        // The wire is the last line of the circuit text and so the last visual in the project.
        Connector* wire = as<Connector>(f.project->mVisuals.back().get());
        ASSERT_TRUE(wire);
        f.engine().IsSimulating = true;
        f["A"].node(0)->value = VALUE::L1;
        wire->value = VALUE::L1;
        wire->isEnabled = false;
        if (reset) {
            f["A"].resetState();
        } else {
            f.engine().CanRest = true;
            f.engine().rest();
        }
        // value() counts terminals from 1, so this is the same terminal as node(0) above.
        EXPECT_EQ(f.value("A", 1), VALUE::NONE) << reset;
        EXPECT_EQ(wire->value, VALUE::NONE) << reset;
        EXPECT_TRUE(wire->isEnabled) << reset;
    }
}

TEST(ArrowTest, SupplyPointsKeepTheirPotentialThroughRestAndReset)
{
    Circuit f(R"(
        B = Battery
        G = SourceGND
        P = SourcePE
        T = SourceL1L2L3N
    )");
    f.engine().IsSimulating = true;
    f.engine().CanRest = true;
    f.engine().rest();
    for (const char* name : {"B", "G", "P", "T"})
        f[name].resetState();
    EXPECT_EQ(f.value("B", 1), VALUE::PLUS);
    EXPECT_EQ(f.value("B", 2), VALUE::NEGATIVE);
    EXPECT_EQ(f.value("G", 1), VALUE::PE);
    EXPECT_EQ(f.value("P", 1), VALUE::PE);
    // The fourth terminal follows L1, L2 and L3.
    EXPECT_EQ(f.value("T", 4), VALUE::N);
}

} // namespace
