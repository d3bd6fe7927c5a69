#include "support/Circuit.h"

#include "components/BaseCoil.h"
#include "components/BaseContact.h"
#include "components/Coils.h"
#include "platform/DisplayLink.h"
#include "simulation/SimulationClock.h"

#include <gtest/gtest.h>

namespace {

bool poleClosed(Circuit& c, const char* name, std::size_t pole = 0)
{
    return c.get<BaseContact>(name).baseConnectors.at(pole)->isEnabled;
}

// Every object as the editor left it before the run.
void expectEditState(Circuit& c)
{
    EXPECT_FALSE(c.isSimulating());
    EXPECT_EQ(c.project->manager->mode, MODE::EDIT);
    EXPECT_TRUE(c.engine().hiddenLinks.empty());
    for (const auto& v : c.project->mVisuals) {
        if (auto* w = as<BaseConnector>(v.get())) {
            EXPECT_EQ(w->value, VALUE::NONE);
            continue;
        }
        auto* e = as<Element>(v.get());
        ASSERT_TRUE(e);
        const std::string name = e->className.toStdString();
        EXPECT_FALSE(e->isOn) << name;
        for (const auto& n : e->nodeList) {
            if (n->nature != NATURE::SOURCE) {
                EXPECT_EQ(n->value, VALUE::NONE) << name;
            }
            for (const BaseConnector* link : n->baseConnectorList)
                EXPECT_FALSE(link->isArrow) << name;
        }
        if (auto* contact = as<BaseContact>(e)) {
            for (const auto& pole : contact->baseConnectors) {
                EXPECT_EQ(pole->isEnabled, pole->elementType != ELEMENT_TYPE::NO) << name;
                EXPECT_EQ(pole->value, VALUE::NONE) << name;
            }
        }
        if (auto* coil = as<BaseCoil>(e)) {
            EXPECT_TRUE(coil->contacts.empty()) << name;
        }
        if (auto* controller = as<BaseContactController>(e)) {
            EXPECT_TRUE(controller->contacts.empty()) << name;
        }
    }
}

TEST(ScenarioTest, StartStopLatchOfAContactorWithAHoldContact)
{
    Circuit c(R"(
        L1 = SourceL1
        N = SourceN
        S1 = ButtonNC -S 1      # stop
        S2 = ButtonNO -S 2      # start
        KM = CoilKM -KM 1
        K1 = ContactNO -KM 1    # hold contact, across S2
        K2 = ContactNO -KM 1    # lamp contact
        H = Lamp -H 1
        L1.1 - S1.1
        S1.2 - S2.1
        S1.2 - K1.1
        S2.2 - KM.1
        K1.2 - KM.1
        KM.2 - N.1
        L1.1 - K2.1
        K2.2 - H.1
        H.2 - N.1
    )");
    c.start();
    c.tick();
    EXPECT_EQ(c.value("S2", 1), VALUE::L1); // through the stop button's closed pole
    EXPECT_EQ(c.value("K1", 1), VALUE::L1);
    EXPECT_FALSE(c.isOn("KM"));
    EXPECT_FALSE(c.isOn("H"));

    c.press("S2");
    c.tick(); // the start button closes, the coil pulls in
    EXPECT_TRUE(poleClosed(c, "S2"));
    EXPECT_TRUE(c.isOn("KM"));
    EXPECT_TRUE(c.isOn("K1"));
    EXPECT_FALSE(poleClosed(c, "K1"));
    EXPECT_FALSE(c.isOn("H"));
    c.tick(); // its contacts close the tick after
    EXPECT_TRUE(poleClosed(c, "K1"));
    EXPECT_TRUE(poleClosed(c, "K2"));
    EXPECT_TRUE(c.isOn("H"));

    c.release();
    c.tick(); // the release pass lets go of the button
    EXPECT_FALSE(c.isOn("S2"));
    EXPECT_TRUE(poleClosed(c, "S2"));
    c.tick(); // its pole opens; the rest finds the hold contact
    EXPECT_FALSE(poleClosed(c, "S2"));
    EXPECT_EQ(c.value("S2", 2), VALUE::L1); // fed back through the hold contact
    EXPECT_TRUE(c.isOn("KM"));
    EXPECT_TRUE(c.isOn("H"));

    c.press("S1");
    c.tick(); // the stop button opens: the coil drops in the same tick
    EXPECT_FALSE(poleClosed(c, "S1"));
    EXPECT_FALSE(c.isOn("KM"));
    EXPECT_TRUE(c.isOn("H"));
    c.tick(); // its contacts open the tick after
    EXPECT_FALSE(poleClosed(c, "K1"));
    EXPECT_FALSE(c.isOn("H"));
    c.release();
    c.tick(2);
    EXPECT_TRUE(poleClosed(c, "S1"));
    EXPECT_FALSE(c.isOn("KM")); // latched off until started again

    c.stop();
    expectEditState(c);
}

TEST(ScenarioTest, ImpulseRelaySwitchedFromTwoPushButtons)
{
    Circuit c(R"(
        L1 = SourceL1
        N = SourceN
        S1 = ButtonNO -S 1
        S2 = ButtonNO -S 2
        X = SwitchNO -S 3       # unrelated, for a rest
        K = CoilImpulse -K 1
        C = ContactNO -K 1
        H = Lamp
        L1.1 - S1.1
        L1.1 - S2.1
        S1.2 - K.1
        S2.2 - K.1
        K.2 - N.1
        L1.1 - C.1
        C.2 - H.1
        H.2 - N.1
        L1.1 - X.1
    )");
    auto& coil = c.get<CoilImpulse>("K");
    c.start();
    c.tick();

    c.press("S1");
    c.tick();
    EXPECT_TRUE(coil.isOn);
    EXPECT_FALSE(coil.isReady);
    c.tick();
    EXPECT_TRUE(c.isOn("H"));
    c.tick(5); // holding the button changes nothing
    EXPECT_TRUE(coil.isOn);
    c.press("X");
    c.tick(); // a rest while the button is held does not toggle it
    c.press("X");
    c.tick();
    EXPECT_TRUE(coil.isOn);
    EXPECT_TRUE(c.isOn("H"));

    c.release();
    c.tick(2);
    EXPECT_TRUE(coil.isOn);
    EXPECT_TRUE(coil.isReady);

    c.press("S2"); // from the other place
    c.tick();
    EXPECT_FALSE(coil.isOn);
    EXPECT_TRUE(c.isOn("H"));
    c.tick();
    EXPECT_FALSE(c.isOn("H"));
    c.release();
    c.tick(2);

    c.press("S1");
    c.tick(2);
    EXPECT_TRUE(c.isOn("H"));
    c.stop();
    EXPECT_FALSE(coil.isOn);
    EXPECT_TRUE(coil.isReady);
    expectEditState(c);
}

TEST(ScenarioTest, AnArrowPairCarriesAPotentialAcrossTheSheet)
{
    Circuit c(R"(
        L1 = SourceL1
        N = SourceN
        S = SwitchNO -S 1
        X = SwitchNO -S 2       # unrelated, for a rest
        A = ArrowSource -REF 7
        D = ArrowDestination -REF 7
        H = Lamp
        L1.1 - S.1
        S.2 - A.1
        D.1 - H.1
        H.2 - N.1
        L1.1 - X.1
    )");
    c.start();
    ASSERT_EQ(c.engine().hiddenLinks.size(), 1u);
    const Connector& link = *c.engine().hiddenLinks.front();
    c.tick();
    EXPECT_EQ(c.value("D", 1), VALUE::NONE);

    c.press("S");
    c.tick();
    EXPECT_EQ(c.value("D", 1), VALUE::L1);
    EXPECT_EQ(link.value, VALUE::L1);
    EXPECT_TRUE(c.isOn("H"));

    c.press("X");
    c.tick();
    c.press("X");
    c.tick(); // a rest elsewhere: the link is cleared and spread again in the tick
    EXPECT_EQ(link.value, VALUE::L1);
    EXPECT_TRUE(c.isOn("H"));

    c.press("S");
    c.tick(); // the source side opens: the far side goes dark in the same tick
    EXPECT_EQ(link.value, VALUE::NONE);
    EXPECT_EQ(c.value("D", 1), VALUE::NONE);
    EXPECT_FALSE(c.isOn("H"));

    c.press("S");
    c.tick();
    c.stop();
    expectEditState(c);
    EXPECT_EQ(c.terminal("D", 1).baseConnectorList.size(), 1u); // the user's wire only
}

TEST(ScenarioTest, AShortCircuitBetweenL1AndL2ThroughASwitch)
{
    Circuit c(kShortL1L2ThroughSwitch, true);
    c.start();
    c.tick();
    ASSERT_TRUE(c.isSimulating());

    c.press("S");
    c.tick(); // the switch closes and joins L1 with L2
    EXPECT_EQ(c.shortedAlerts(), 1);
    EXPECT_EQ(simulationClock, 0.0);
    EXPECT_FALSE(c.project->mainThread->cgTimer->isValid());
    expectEditState(c);

    c.tick(3); // no tick runs any more
    EXPECT_EQ(simulationClock, 0.0);
    EXPECT_EQ(c.shortedAlerts(), 1);

    // The switch came back open: a new run is quiet until it is closed again.
    c.start();
    c.tick();
    EXPECT_TRUE(c.isSimulating());
    c.press("S");
    c.tick();
    EXPECT_FALSE(c.isSimulating());
    EXPECT_EQ(c.shortedAlerts(), 2);
}

TEST(ScenarioTest, ABatteryLightsALampBetweenItsPoles)
{
    Circuit c(R"(
        B = Battery
        S = SwitchNO -S 1
        H = Lamp
        B.1 - S.1
        S.2 - H.1
        H.2 - B.2
    )");
    c.start();
    c.tick();
    EXPECT_FALSE(c.isOn("H"));
    c.press("S");
    c.tick();
    EXPECT_TRUE(c.isOn("H"));
    EXPECT_EQ(c.value("H", 1), VALUE::PLUS);
    EXPECT_EQ(c.value("H", 2), VALUE::NEGATIVE);
}

} // namespace
