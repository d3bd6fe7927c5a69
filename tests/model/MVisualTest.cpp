/*
 * Covers the behaviour common to visual objects: texts, selection colours, hit testing, dragging,
 * turning and the clamping of outside values. Text setters first bound what they store, then
 * render it, so the tests compare both the stored string and the rendered label. Dragging starts
 * with beginMoveX() and beginMoveY(), which set the anchor that moveTo() measures from. Turns keep
 * the centre fixed, so the corner moves whenever width and height swap.
 */
#include "support/ModelFixtures.h"

#include "render/MColors.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(MVisualTest, TagAndNumberMakeTheTagNumber)
{
    struct Case {
        QString startNumber;
        QString tag;
        QString number; // empty: setNumber not called
        QString expectedNumber;
        QString expectedTagNumber;
    };
    // Setting a tag on an object without a number gives it number 1, while an existing 3 is kept.
    // In the third row the tag first yields -K style numbering with 1, and setNumber then replaces
    // it by 2. The last row never calls setTag, so the number stands alone.
    const Case cases[] = {
        {"", "-K", "", "1", "-K1"},
        {"3", "-K", "", "3", "-K3"},
        {"", "-S", "2", "2", "-S2"},
        {"", "", "2", "2", "2"},
    };
    ProjectFixture f;
    for (const Case& c : cases) {
        MVisual v(f.project.get());
        v.number = c.startNumber;
        if (!c.tag.isEmpty())
            v.setTag(c.tag);
        if (!c.number.isEmpty())
            v.setNumber(c.number);
        EXPECT_EQ(v.number, c.expectedNumber) << c.tag.toStdString();
        EXPECT_EQ(v.tagNumber, c.expectedTagNumber) << c.tag.toStdString();
        EXPECT_EQ(v.nsTagNumbet->nsString.text, c.expectedTagNumber);
    }
}

TEST(MVisualTest, CommentIsCutByCharactersWithoutSplittingOne)
{
    ProjectFixture f;
    MVisual v(f.project.get());

    v.setComment(QString(81, QLatin1Char('a')));
    EXPECT_EQ(v.comment, QString(80, QLatin1Char('a')));

    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    QString fifty;
    for (int i = 0; i < 50; ++i)
        fifty += emoji;
    // These are 100 code units but 50 characters, so a limit of 80 applied to units would wrongly
    // cut them.
    v.setComment(fifty);
    EXPECT_EQ(v.comment, fifty) << "50 characters are within the limit whatever their units";

    QString eightyOne;
    for (int i = 0; i < 81; ++i)
        eightyOne += emoji;
    // One character over the limit, the text is cut to at most 80 units, which is 40 emoji.
    // Exactly 80 emoji would be stored whole, as 160 units. An even size shows that just whole
    // pairs remain.
    v.setComment(eightyOne);
    EXPECT_LE(v.comment.size(), 80);
    EXPECT_FALSE(v.comment.back().isHighSurrogate()) << "a pair was cut in two";
    EXPECT_EQ(v.comment.size() % 2, 0);
}

// A letter followed by combining accents: one character of 1 + accents code units.
QString accented(QChar letter, int accents) { return QString(letter) + QString(accents, QChar(0x0301)); }

QString repeated(const QString& piece, int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

TEST(MVisualTest, StoredTextsAreBoundedInCodeUnitsOnCharacterBoundaries)
{
    // Whatever the path (property bar, dialog, file), the setters bound what
    // is stored, so that no text can stall a frame.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two units
    const QString eAcute10 = accented(QLatin1Char('e'), 9);          // one character of ten units
    enum Field { Tag, Number, Comment };
    struct Case {
        const char* what;
        Field field;
        QString given;
        QString stored;
    };
    // Tags and numbers hold at most 64 units: 63 letters plus a pair would make 65, so the pair is
    // dropped whole, and 40 emoji shrink to 32. Comments are bounded in units as well as in
    // characters: 80 characters of 10 units keep 51, since 510 units fit and 520 do not. A single
    // character too long for the bound leaves an empty text.
    const Case cases[] = {
        {"tag of a million units", Tag, QString(1'000'000, QLatin1Char('K')), QString(64, QLatin1Char('K'))},
        {"number of a million units", Number, QString(1'000'000, QLatin1Char('7')), QString(64, QLatin1Char('7'))},
        {"tag at the limit", Tag, QString(64, QLatin1Char('K')), QString(64, QLatin1Char('K'))},
        {"tag whose last pair would be cut", Tag, QString(63, QLatin1Char('K')) + emoji, QString(63, QLatin1Char('K'))},
        {"number of emoji", Number, repeated(emoji, 40), repeated(emoji, 32)},
        {"one character of 100,001 units", Comment, accented(QLatin1Char('a'), 100'000), QString()},
        {"80 characters of 10 units", Comment, repeated(eAcute10, 80), repeated(eAcute10, 51)},
        {"a million plain characters", Comment, QString(1'000'000, QLatin1Char('c')), QString(80, QLatin1Char('c'))},
        {"80 characters of 2 units", Comment, repeated(emoji, 80), repeated(emoji, 80)},
    };
    ProjectFixture f;
    for (const Case& c : cases) {
        MVisual v(f.project.get());
        // Gives every object a tag and the default number 1, so that the tag rows have a number to
        // append and the number rows can expect the prefix -K.
        v.setTag(QStringLiteral("-K"));
        switch (c.field) {
        case Tag:
            v.setTag(c.given);
            EXPECT_EQ(v.tag, c.stored) << c.what;
            EXPECT_EQ(v.tagNumber, c.stored + v.number) << c.what;
            break;
        case Number:
            v.setNumber(c.given);
            EXPECT_EQ(v.number, c.stored) << c.what;
            EXPECT_EQ(v.nsTagNumbet->nsString.text, QStringLiteral("-K") + c.stored) << c.what;
            break;
        case Comment:
            v.setComment(c.given);
            EXPECT_EQ(v.comment, c.stored) << c.what;
            EXPECT_EQ(v.nsComment->nsString.text, c.stored) << c.what;
            break;
        }
    }
}

TEST(MVisualTest, SelectionRerendersOnlyVisibleTexts)
{
    ProjectFixture f;
    MVisual v(f.project.get());
    v.setTag(QStringLiteral("-K"));
    v.setComment(QStringLiteral("pump"));
    // A hidden comment is skipped when the selection changes, so it keeps the colour of its last
    // rendering.
    v.isComment = false;
    v.setSelected(true);
    EXPECT_EQ(v.nsTagNumbet->nsString.color, MColors::colorSelected);
    EXPECT_EQ(v.nsComment->nsString.color, MColors::colorComment) << "comment keeps its previous colour";
    v.isComment = true;
    v.setSelected(false);
    EXPECT_EQ(v.nsTagNumbet->nsString.color, MColors::colorTags);
}

TEST(MVisualTest, HitTestIncludesLeftAndTopEdgesOnly)
{
    ProjectFixture f;
    MView v(f.project.get(), 100, 100);
    v.updateBoundsOrigin(); // bounds (85, 85, 30, 30)
    EXPECT_TRUE(v.hitTest(85, 85));
    // The box is half open, 85 <= x < 115, so 114.999 is a hit and 115 is not. Neighbouring boxes
    // thus never share an edge point.
    EXPECT_TRUE(v.hitTest(114.999, 100));
    EXPECT_FALSE(v.hitTest(115, 100));
    EXPECT_FALSE(v.hitTest(100, 115));
    EXPECT_FALSE(v.hitTest(84.999, 100));
}

TEST(MVisualTest, DragStepsRoundHalvesAwayAndDropFractions)
{
    ProjectFixture f;
    MView v(f.project.get(), 0, 0);
    v.beginMoveX(10);
    v.beginMoveY(10);
    v.moveTo(10.4, 10.4);
    EXPECT_EQ(v.location(), QPointF(0, 0));
    EXPECT_FALSE(v.isMoving);
    // A step that rounds to zero leaves the anchor at 10. Had it moved to 10.4, the next call
    // would see a difference of 0.1 and not move at all.
    EXPECT_EQ(v.moveX, 10);
    v.moveTo(10.5, 9.5);
    // The differences are +0.5 and -0.5, and both round away from zero, to 1 and -1.
    EXPECT_EQ(v.location(), QPointF(1, -1));
    EXPECT_TRUE(v.isMoving);
}

TEST(MVisualTest, QuarterTurnsKeepTheCentreAndFourComeBack)
{
    ProjectFixture f;
    MView v(f.project.get(), 30, 60);
    // The current and the initial size are set together so that they agree before the first turn.
    v.width = v.initWidth = 100;
    v.height = v.initHeight = 60;
    const QPointF centre = v.location() + QPointF(50, 30);
    for (int i = 1; i <= 4; ++i) {
        v.rotateNext();
        // The centre is (80, 90). The first turn makes the box 60 x 100 and puts its corner at
        // (50, 40); the second brings it back to (30, 60).
        EXPECT_EQ(v.location() + QPointF(v.width / 2, v.height / 2), centre) << i;
        // The bounds reach 15 units past the object on each side and have to be resized with every
        // turn.
        EXPECT_EQ(v.bounds.size(), QSizeF(v.width + 30, v.height + 30));
    }
    EXPECT_EQ(v.location(), QPointF(30, 60));
    EXPECT_EQ(v.rotation, ROTATION::R0);
    EXPECT_EQ(v.offsetRotation, 0);
}

TEST(MVisualTest, HalfTurnInOneStepDoesNotMoveTheObject)
{
    ProjectFixture f;
    MView v(f.project.get(), 30, 60);
    v.width = v.initWidth = 100;
    v.height = v.initHeight = 60;
    v.setRotation(ROTATION::R180);
    EXPECT_EQ(v.location(), QPointF(30, 60));
    v.setRotation(ROTATION::R90);
    v.setRotation(ROTATION::R270);
    // R90 and R270 have the same 60 x 100 box, so the corner stays at (80 - 30, 90 - 50) in both.
    EXPECT_EQ(v.location(), QPointF(50, 40));
}

TEST(MVisualTest, RotateNextDoesNothingWhenNotRotatable)
{
    ProjectFixture f;
    MView v(f.project.get(), 0, 0);
    v.isRotatable = false;
    v.rotateNext();
    EXPECT_EQ(v.rotation, ROTATION::R0);
    EXPECT_EQ(v.width, 100);
}

TEST(MVisualTest, ObjectOutsideTheVisibleAreaIsNotDrawable)
{
    ProjectFixture f;
    MView v(f.project.get(), 1000, 1000);
    v.drawInContext(nullptr, QRectF(0, 0, 500, 500));
    EXPECT_FALSE(v.isDrawable);
    v.drawInContext(nullptr, QRectF(900, 900, 500, 500));
    EXPECT_TRUE(v.isDrawable);
}

TEST(MVisualTest, SettersFedFromOutsideAreClamped)
{
    ProjectFixture f;
    MVisual v(f.project.get());
    struct DelayCase {
        double in;
        double out;
    };
    // Delays are kept within what a circuit file holds, and only there.
    const double top = std::nextafter(0x1p63, 0.0);
    const double inf = std::numeric_limits<double>::infinity();
    // Values in range pass unchanged, fractions and negatives included. NaN compares false with
    // everything, so it needs its own result, 0.
    for (const DelayCase c : {DelayCase{2.5, 2.5}, {-3, -3}, {9e18, 9e18}, {-0x1p63, -0x1p63}, {std::nan(""), 0},
                              {0x1p63, top}, {1e300, top}, {inf, top}, {-1e300, -0x1p63}, {-inf, -0x1p63}}) {
        v.setDelay(c.in);
        v.setDelayOn(c.in);
        v.setDelayOff(c.in);
        EXPECT_EQ(v.index1Delay, c.out) << c.in;
        EXPECT_EQ(v.index2DelayOn, c.out);
        EXPECT_EQ(v.index3DelayOff, c.out);
    }
    // Valid indexes run from 0 to 5. INT64_MAX shows that clamping comes before any narrowing: cut
    // to 32 bits it would become -1 and end up as 0.
    for (const auto& [in, out] : {std::pair<std::int64_t, std::int64_t>{3, 3}, {-1, 0}, {6, 5}, {INT64_MAX, 5}}) {
        v.setColorIndex(in);
        EXPECT_EQ(v.index5Color, out);
    }
}

}
