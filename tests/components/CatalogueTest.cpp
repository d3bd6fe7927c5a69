#include "support/CircuitFixture.h"

#include "components/BaseContact.h"
#include "components/BaseText.h"
#include "components/Catalogue.h"

#include <gtest/gtest.h>

namespace {

TEST(CatalogueTest, EveryNameCreatesItsOwnClass)
{
    CircuitFixture f;
    ASSERT_FALSE(Catalogue::classNames().empty());
    for (const QString& name : Catalogue::classNames()) {
        auto e = Catalogue::create(name, f.project.get(), 30, 60);
        ASSERT_TRUE(e) << name.toStdString();
        EXPECT_EQ(e->className, name);
        EXPECT_EQ(e->location(), QPointF(30, 60));
        EXPECT_FALSE(e->nodeList.empty()) << name.toStdString();
        EXPECT_FALSE(e->isOn);
    }
}

TEST(CatalogueTest, FreeTextIsCreatedByItsClassNameButIsNoComponent)
{
    CircuitFixture f;
    auto text = Catalogue::createVisual("BaseText", f.project.get(), 30, 60);
    ASSERT_TRUE(is<BaseText>(text.get()));
    EXPECT_EQ(text->className, "BaseText");
    EXPECT_EQ(text->location(), QPointF(30, 60));
    EXPECT_FALSE(Catalogue::create("BaseText", f.project.get(), 0, 0));
    // Every component class is reached the same way.
    for (const QString& name : Catalogue::classNames())
        EXPECT_EQ(Catalogue::createVisual(name, f.project.get(), 0, 0)->className, name);
    EXPECT_FALSE(Catalogue::createVisual("Text", f.project.get(), 0, 0));
}

TEST(CatalogueTest, UnknownNamesCreateNothing)
{
    CircuitFixture f;
    EXPECT_FALSE(Catalogue::create("contactNO", f.project.get(), 0, 0));
    EXPECT_FALSE(Catalogue::create("BaseContact", f.project.get(), 0, 0));
    EXPECT_FALSE(Catalogue::create("", f.project.get(), 0, 0));
}

TEST(CatalogueTest, InitialValues)
{
    struct Case {
        const char* name;
        std::int64_t maxAdd, max;
        BUILD_TYPE buildType;
        const char* tag;
        const char* number;
        bool isMultiTags, updateTags, isTagVisible, isJunction;
    };
    using B = BUILD_TYPE;
    const Case cases[] = {
        {"ContactNO", 100, 2000, B::NUMBER_TAG_TERMINALS, "-K", "1", false, true, true, false},
        {"ContactNC", 100, 2000, B::NUMBER_TAG_TERMINALS, "-K", "1", false, true, true, false},
        {"ContactC_CO", 100, 2000, B::NUMBER_TAG_TERMINALS, "-K", "1", false, true, true, false},
        {"ContactNONC", 100, 2000, B::NUMBER_TAG_TERMINALS, "-K", "1", false, true, true, false},
        {"ButtonNO", 100, 2200, B::NUMBER_TERMINALS, "-S", "1", true, false, true, false},
        {"SwitchNO", 100, 2200, B::NUMBER_TERMINALS, "-S", "1", true, false, true, false},
        {"Junction", 100, 400, B::NONE, "", "", false, false, false, true},
        {"Junction90", 100, 400, B::NONE, "", "", false, false, false, true},
        {"Junction3", 100, 400, B::NONE, "", "", false, false, false, true},
        {"Junction4", 100, 400, B::NONE, "", "", false, false, false, true},
        {"Diode", 100, 400, B::NUMBER, "-D", "1", true, false, true, false},
        {"CoilK", 200, 400, B::NUMBER, "-K", "1", true, true, true, false},
        {"CoilKM", 200, 200, B::NUMBER, "-KM", "1", true, true, true, false},
        {"SolenoidCoil", 200, 200, B::NUMBER, "-EV", "1", true, true, true, false},
        {"CoilImpulse", 200, 400, B::NUMBER, "-K", "1", true, true, true, false},
        {"ButtonNC", 100, 2200, B::NUMBER_TERMINALS, "-S", "1", true, false, true, false},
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
    ASSERT_EQ(std::size(cases), Catalogue::classNames().size());
    for (const Case& c : cases) {
        CircuitFixture f;
        auto e = Catalogue::create(c.name, f.project.get(), 0, 0);
        ASSERT_TRUE(e) << c.name;
        EXPECT_EQ(e->maxAdd, c.maxAdd) << c.name;
        EXPECT_EQ(e->max, c.max) << c.name;
        EXPECT_EQ(e->buildType, c.buildType) << c.name;
        EXPECT_EQ(e->tag, c.tag) << c.name;
        EXPECT_EQ(e->number, c.number) << c.name;
        EXPECT_EQ(e->isMultiTags, c.isMultiTags) << c.name;
        EXPECT_EQ(e->updateTags, c.updateTags) << c.name;
        EXPECT_EQ(e->isTagVisible, c.isTagVisible) << c.name;
        EXPECT_EQ(e->isJunction, c.isJunction) << c.name;
        if (auto* contact = as<BaseContact>(e.get())) {
            EXPECT_EQ(contact->contactType, CONTACT_TYPE::DEFAULT) << c.name;
            EXPECT_EQ(contact->index0Terminals, 0) << c.name;
        }
        if (auto* controlled = as<BaseContactControlled>(e.get())) {
            EXPECT_FALSE(controlled->isContactor) << c.name;
        }
    }
}

TEST(CatalogueTest, SolenoidTagSitsTenUnitsFurtherWhenTurned)
{
    CircuitFixture f;
    auto coil = Catalogue::create("CoilK", f.project.get(), 0, 0);
    auto valve = Catalogue::create("SolenoidCoil", f.project.get(), 0, 0);
    EXPECT_EQ(valve->tag180X, coil->tag180X - 10);
    EXPECT_EQ(valve->tag270Y, coil->tag270Y - 10);
    EXPECT_EQ(valve->tag0Y, coil->tag0Y);
    EXPECT_EQ(valve->tag90X, coil->tag90X);
}

} // namespace
