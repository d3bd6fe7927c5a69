#include "support/CircuitFixture.h"

#include "components/BaseSwitchC_3P.h"
#include "components/Catalogue.h"
#include "components/Contacts.h"
#include "components/DelayContacts.h"
#include "components/Fuses.h"
#include "components/Selectors.h"
#include "components/TimerCoils.h"
#include "editor/MCommands.h"

#include <gtest/gtest.h>

namespace {

TEST(SwitchingDeviceTest, EveryControllerSwitchesItsPolesAndItsContacts)
{
    int controllers = 0;
    for (const QString& name : Catalogue::classNames()) {
        CircuitFixture f;
        auto e = Catalogue::create(name, f.project.get(), 0, 0);
        auto* device = as<BaseContactController>(e.get());
        if (!device || is<BaseSwitchC_3P>(device))
            continue;
        ++controllers;
        f.project->mVisuals.push_back(e);
        auto bound = f.place<ContactNO>(device->tag, device->number);
        f.start();
        const auto polesFollow = [&](bool on) {
            for (const auto& p : device->baseConnectors)
                EXPECT_EQ(p->isEnabled, (p->elementType == ELEMENT_TYPE::NO) == on) << name.toStdString() << " on " << on;
        };
        polesFollow(false);
        for (const bool on : {true, false}) {
            device->setOn(on); // a tap, a press or a trip
            EXPECT_EQ(bound->isOn, on) << name.toStdString();
            f.contactPasses();
            polesFollow(on);
        }
    }
    // Buttons, switches, emergency stops, limit switches, isolators, fuses,
    // breakers and overload relays.
    EXPECT_EQ(controllers, 50);
}

TEST(SwitchingDeviceTest, SymbolsShowTheStateOfTheMoment)
{
    CircuitFixture f;
    auto fuse = f.place<Fuse2N>(300, 90);
    fuse->updateBoundsOrigin();
    auto call = fuse->symbolCall();
    ASSERT_TRUE(call);
    // Drawn from the symbol origin: the centre less (pX, pY).
    EXPECT_EQ(QPointF(call->x, call->y), QPointF(300 + 90 - 30, 90 + 60 - 60)); // a 180 x 120 frame, pX 30
    EXPECT_EQ(QPointF(fuse->pX, fuse->pY), QPointF(30, 60));
    EXPECT_FALSE(call->actuated);
    fuse->setOn(true);
    EXPECT_TRUE(fuse->symbolCall()->actuated);

    // A plain contact draws the kind its timer gives it, and none once the
    // timer bears another number.
    auto timer = f.place<CoilDelayOn>("-K", "1");
    auto plain = f.place<ContactNO>("-K", "1");
    f.project->mCommands->updateContactTypes();
    EXPECT_EQ(plain->symbolCall()->type, CONTACT_TYPE::DELAY_ON);
    timer->setNumber("2");
    EXPECT_EQ(plain->symbolCall()->type, CONTACT_TYPE::DEFAULT);

    // A delay contact always draws its own kind.
    auto timed = f.place<ContactDelayOffNC>();
    timed->setContactType(CONTACT_TYPE::THERMAL);
    EXPECT_EQ(timed->symbolCall()->type, CONTACT_TYPE::DELAY_OFF);

    // A selector draws its position, a move in progress included.
    auto selector = f.place<SwitchC_3P>();
    selector->setPosition(POSITION_SWITCH::III);
    EXPECT_EQ(selector->symbolCall()->position, POSITION_SWITCH::I2III);

    // Nothing without the renderer.
    f.project->releaseAll();
    EXPECT_FALSE(fuse->symbolCall());
}

} // namespace
