/*
 * Checks how an inside label is created and rendered again. Creating it at a single point fills
 * the upright position and leaves the other three at zero. A changed size shows at the next
 * setLabel(), whereas the colour stays the one taken at creation, whatever the global colour
 * becomes.
 */
#include "model/LabelInside.h"
#include "render/MColors.h"

#include <gtest/gtest.h>

namespace {

TEST(LabelInsideTest, PaletteCaptionHasOnlyItsUprightPosition)
{
    auto l = LabelInside::initAtPoint(QStringLiteral("L1"), 20, 10, 18);
    EXPECT_EQ(QPointF(l->x0, l->y0), QPointF(20, 10));
    for (const QPointF p : {QPointF(l->x90, l->y90), QPointF(l->x180, l->y180), QPointF(l->x270, l->y270)})
        EXPECT_EQ(p, QPointF(0, 0));
    EXPECT_EQ(l->nsLabel->nsString.text, QStringLiteral("L1"));
    EXPECT_FALSE(l->isBold);
    EXPECT_TRUE(LabelInside::initAtPointBold(QStringLiteral("x"), true, 0, 0, 12)->nsLabel->nsString.bold);
}

TEST(LabelInsideTest, SetLabelRendersInTheLabelsOwnSizeAndColour)
{
    // The global colour is shared by the whole test program, so it is saved here and put back at
    // the end.
    const platform::RGBA before = MColors::colorLabelInside;
    auto l = LabelInside::initWithPositions(QStringLiteral("10"), 1, 2, 3, 4, 5, 6, 7, 8, 22);
    l->size = 30;
    EXPECT_EQ(l->nsLabel->nsString.pixelSize, 22) << "a size change waits for the next rendering";
    MColors::colorLabelInside = platform::RGBA{0.1, 0.2, 0.3, 1};
    l->setLabel(QStringLiteral("5"));
    EXPECT_EQ(l->label, QStringLiteral("5"));
    EXPECT_EQ(l->nsLabel->nsString.text, QStringLiteral("5"));
    EXPECT_EQ(l->nsLabel->nsString.pixelSize, 30);
    EXPECT_EQ(l->nsLabel->nsString.color, before) << "a label keeps the colour it was made with";
    MColors::colorLabelInside = before;
}

}
