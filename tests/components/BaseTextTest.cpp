/*
 * Pins down how a free text element behaves: the font size is read from its number, width and
 * height are measured from text, size and rotation, and values are cut or clamped to their limits
 * whatever is passed in. The tests change the text of a TextFixture through its setters and read
 * the fields back. Drawing is checked through the queues of the project's graphics, not through
 * pixels.
 */
#include "support/ModelFixtures.h"

#include "components/BaseText.h"
#include "render/MColors.h"
#include "render/MGraphics.h"

#include <gtest/gtest.h>

namespace {

struct TextFixture : ProjectFixture {
    // The project comes from the base class, which is built first, so it exists when the text is
    // created in it at (300, 300).
    std::shared_ptr<BaseText> text = BaseText::create(project.get(), 300, 300);
    MGraphics& g = *project->mGraphics;
};

TEST(BaseTextTest, NewTextReadsTextInSizeThirty)
{
    TextFixture f;
    BaseText& t = *f.text;
    EXPECT_EQ(t.comment, QStringLiteral("Text"));
    EXPECT_EQ(t.number, QStringLiteral("30"));
    EXPECT_EQ(t.tagNumber, QStringLiteral("30"));
    EXPECT_FALSE(t.isTagVisible);
    EXPECT_EQ(t.sizeComment, 30);
    EXPECT_EQ(t.nsComment->nsString.pixelSize, 30);
    EXPECT_EQ(t.maxAdd, 200);
    EXPECT_EQ(t.max, 200);
    EXPECT_EQ(t.gridOffset, 1);
    EXPECT_EQ(t.marginHitTest, 10);
    EXPECT_EQ(t.buildType, BUILD_TYPE::TEXT);
    EXPECT_EQ(t.className, QStringLiteral("BaseText"));
    EXPECT_GT(t.width, t.height);
    // The bounds reach marginHitTest, 10 units, beyond the text on both sides, which adds 20 to
    // width and height.
    EXPECT_EQ(t.bounds.size(), QSizeF(t.width + 20, t.height + 20));
}

TEST(BaseTextTest, AQuarterTurnSwapsTheMeasuredSizeAroundTheCentre)
{
    TextFixture f;
    BaseText& t = *f.text;
    const double w = t.width, h = t.height;
    // The location is the top left corner, so it has to move for the centre to stay. A 60 by 36
    // text at (300, 300) has its centre at (330, 318); turned to 36 by 60 it must sit at (312,
    // 288).
    const QPointF centre = t.location() + QPointF(w / 2, h / 2);
    t.rotateNext();
    EXPECT_DOUBLE_EQ(t.width, h);
    EXPECT_DOUBLE_EQ(t.height, w);
    EXPECT_EQ(t.location() + QPointF(t.width / 2, t.height / 2), centre);
    t.setRotation(ROTATION::R270); // same orientation: no move
    EXPECT_EQ(t.location() + QPointF(t.width / 2, t.height / 2), centre);
}

TEST(BaseTextTest, SizeComesFromTheNumberWhenItReadsAsOneWithinRange)
{
    TextFixture f;
    BaseText& t = *f.text;
    const double w30 = t.width;
    t.setNumber(QStringLiteral("45"));
    EXPECT_EQ(t.sizeComment, 45);
    EXPECT_GT(t.width, w30);
    struct Case {
        const char* number;
        double size;
    };
    // The order of the cases matters, because an unreadable text keeps the size of the case before
    // it. The first three keep 45, "1e9" is clamped to 100, and "-5" and "0" to 10. " 20" with its
    // leading space does not read either: it keeps 10, where "20" gives 20.
    for (const Case c : {Case{"abc", 45}, {"", 45}, {"nan", 45}, {"1e9", 100}, {"-5", 10}, {"0", 10}, {" 20", 10}, {"20", 20}}) {
        t.setNumber(QString::fromLatin1(c.number));
        EXPECT_EQ(t.number, QString::fromLatin1(c.number));
        EXPECT_EQ(t.sizeComment, c.size) << c.number; // a text that does not read keeps the last size
    }
}

TEST(BaseTextTest, QueuedHalfAFontSizeFromTheCentreByRotation)
{
    TextFixture f;
    BaseText& t = *f.text;
    const QRectF visible(0, 0, 2000, 2000);
    t.setRotation(ROTATION::R180);
    t.drawInContext(nullptr, visible);
    ASSERT_EQ(f.g.allText0.size(), 1u);
    // Half of size 30 is 15. Upright and upside-down texts share one queue and are shifted along
    // y; quarter turns go to the other queue and are shifted along x.
    EXPECT_EQ(QPointF(f.g.allText0[0]->x, f.g.allText0[0]->y), t.bounds.center() + QPointF(0, 15));

    t.setRotation(ROTATION::R90);
    t.drawInContext(nullptr, visible);
    ASSERT_EQ(f.g.allText90.size(), 1u);
    EXPECT_EQ(QPointF(f.g.allText90[0]->x, f.g.allText90[0]->y), t.bounds.center() + QPointF(15, 0));

    t.setComment(QString());
    t.drawInContext(nullptr, visible);
    // The queues are not emptied between draws, so the total of 2 is the two earlier entries and
    // the empty text added none.
    EXPECT_EQ(f.g.allText0.size() + f.g.allText90.size(), 2u) << "an empty text is never queued";
    EXPECT_TRUE(t.isDrawable);
}

TEST(BaseTextTest, SelectionColoursAndOverlongText)
{
    TextFixture f;
    BaseText& t = *f.text;
    t.setSelected(true);
    EXPECT_EQ(t.nsComment->nsString.color, MColors::colorSelected);
    t.setSelected(false);
    EXPECT_EQ(t.nsComment->nsString.color, MColors::colorText);
    t.setComment(QString(81, QLatin1Char('x')));
    EXPECT_EQ(t.comment.size(), 80);
}

TEST(BaseTextTest, AHugeTextAndSizeAreBoundedBeforeTheyAreMeasured)
{
    TextFixture f;
    BaseText& t = *f.text;
    // A size of a million digits is kept to 64 of them, which read as a size
    // beyond the largest offered.
    t.setNumber(QString(1'000'000, QLatin1Char('9')));
    EXPECT_EQ(t.number, QString(64, QLatin1Char('9')));
    EXPECT_EQ(t.sizeComment, BaseText::maxSize);
    // 80 characters of a letter with 49 accents each: within the character
    // limit, but cut to the code-unit limit, ten whole characters.
    const QString heavy = QLatin1Char('a') + QString(49, QChar(0x0301));
    QString eighty;
    for (int i = 0; i < 80; ++i)
        eighty += heavy;
    t.setComment(eighty);
    EXPECT_EQ(t.comment, eighty.left(500));
    EXPECT_EQ(t.nsComment->nsString.text, t.comment);
    EXPECT_GT(t.width, 0);
}

TEST(BaseTextTest, DragsInWholeUnitsAndSavesLikeAComponent)
{
    TextFixture f;
    BaseText& t = *f.text;
    t.iD = 12;
    t.beginMoveX(0);
    t.beginMoveY(0);
    // Both moves began at 0, so the distance is added to the start as it is; a coarser grid would
    // have rounded the 7 and the 1.
    t.moveTo(7, 1);
    EXPECT_EQ(t.location(), QPointF(307, 301));
    t.setRotationIndex(9);
    EXPECT_EQ(t.rotation, ROTATION::R270);
    EXPECT_TRUE(t.toSaveLine().startsWith(QStringLiteral("BaseText@12@@30@")));
    EXPECT_TRUE(t.toSaveLine().contains(QStringLiteral("@Text@")));
}

}

namespace {

// Size, colour index and rotation come from a file as they were saved: each
// is kept within its range.
TEST(BaseTextTest, PropertiesReadFromAFileStayInRange)
{
    TextFixture f;
    BaseText& t = *f.text;
    struct Case {
        const char* size;
        std::int64_t color, rotation;
        double sizeKept;
        std::int64_t colorKept;
        ROTATION rotationKept;
    };
    // The first row lies above all three ranges, the second below them, and the third inside,
    // where the values must pass unchanged.
    const Case cases[] = {
        {"500", 9, 7, 100, 5, ROTATION::R270},
        {"2", -1, -4, 10, 0, ROTATION::R0},
        {"44", 3, 2, 44, 3, ROTATION::R180},
    };
    for (const Case& c : cases) {
        t.setNumber(QString::fromLatin1(c.size));
        t.setColorIndex(c.color);
        t.setRotationIndex(c.rotation);
        EXPECT_EQ(t.sizeComment, c.sizeKept) << c.size;
        EXPECT_EQ(t.index5Color, c.colorKept) << c.color;
        EXPECT_EQ(t.rotation, c.rotationKept) << c.rotation;
        // The stored index must follow the clamped rotation, not the number passed in.
        EXPECT_EQ(t.index4Rotation, static_cast<std::int64_t>(c.rotationKept)) << c.rotation;
    }
}

} // namespace
