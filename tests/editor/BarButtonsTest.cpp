/*
 * Tests the editor's command buttons, palette tiles and toggle button as single widgets, without
 * the bars around them. Drawing is checked by rendering a tile into a recording device and
 * measuring the calls it received. Touches are checked by giving the widget a Recorder as its
 * target, sending mouse events and comparing the list of reports, in which both the order and the
 * absence of an entry count.
 */
#include "editor/widgets/CommandButton2.h"
#include "editor/widgets/ElementView.h"
#include "editor/widgets/MToggleButton.h"
#include "render/MColors.h"

#include "support/RecordingPainter.h"
#include "support/Eventually.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using State = MUIGestureRecognizer::State;

// Records every report of the recognisers it serves, as the screen's
// handlers would receive them.
class Recorder : public QObject {
public:
    // One entry per report in order of arrival, such as "long Began"; a test clears the list
    // before it judges a second touch.
    QStringList reports;

    // The class has no Q_OBJECT, so these handlers are plain member functions that the meta-object
    // system can't find by name.
    void tapCommandButtons(MUITapGestureRecognizer* r) { record("tap", r); }
    void longPressCommandButtons(MUILongPressGestureRecognizer* r) { record("long", r); }
    void tapElementButtons(MUITapGestureRecognizer* r) { record("tap", r); }
    void longPressElementButtons(MUILongPressGestureRecognizer* r) { record("long", r); }
    void tapToggleButtonPos(MUITapGestureRecognizer* r) { record("tap", r); }

    bool longPressBegan() const { return reports.contains(QStringLiteral("long Began")); }

private:
    void record(const char* what, MUIGestureRecognizer* r)
    {
        // Indexed by the numeric value of the state, so the order must follow the enum's.
        static const char* names[] = {"Possible", "Began", "Changed", "Ended", "Cancelled", "Failed"};
        reports << QStringLiteral("%1 %2").arg(QLatin1String(what), QLatin1String(names[int(r->state())]));
        EXPECT_NE(r->button, nullptr) << "every recogniser carries the view it serves";
    }
};

const QPoint middle(25, 25);

TEST(BarButtonsTest, SizesAndPlaces)
{
    CommandButton2 command;
    command.setText(QStringLiteral("PLAY"));
    command.setImage(QStringLiteral("ic_play_arrow_24px"));
    EXPECT_EQ(command.size(), QSize(60, 50));
    EXPECT_EQ(command.imageView->geometry(), QRect(18, 6, 24, 24));
    EXPECT_FALSE(command.image.isNull());
    // QRect::bottom() is top + height - 1, so the 1 is added to get the true edge, 50 - 3 = 47.
    EXPECT_EQ(command.label->geometry().bottom() + 1, 47) << "the caption ends 3 above the bottom";
    EXPECT_TRUE(command.label->font().bold());
    EXPECT_EQ(command.label->font().pixelSize(), 10);

    std::unique_ptr<CommandButton2> value(CommandButton2::initWithText(QStringLiteral("96 97")));
    EXPECT_EQ(value->label->geometry(), QRect(0, 0, 60, 50));
    EXPECT_TRUE(value->label->alignment() & Qt::AlignVCenter) << "a caption-only button centres its text";
    EXPECT_EQ(value->label->font().pixelSize(), 16);

    std::unique_ptr<CommandButton2> arrow(CommandButton2::initWithImage(QStringLiteral("ic_keyboard_arrow_left_24px")));
    // With no caption below it the icon is centred in height as well: (50 - 24) / 2 = 13.
    EXPECT_EQ(arrow->imageView->geometry(), QRect(18, 13, 24, 24));

    EXPECT_EQ(ElementView().size(), QSize(50, 50));
    MToggleButton position;
    EXPECT_EQ(position.size(), QSize(60, 50));
    EXPECT_EQ(position.label->text(), QStringLiteral("AUTO"));
}

TEST(BarButtonsTest, CheckedStateCarriesTheAccentBackground)
{
    MToggleButton position;
    position.setChecked(true);
    // Checking twice must leave the same state as checking once, so the single uncheck below has
    // to clear it.
    position.setChecked(true);
    EXPECT_TRUE(position.isChecked);
    EXPECT_TRUE(position.autoFillBackground());
    EXPECT_EQ(position.palette().color(QPalette::Window), MColors::colorAccent.toQColor());
    position.setChecked(false);
    EXPECT_FALSE(position.isChecked);
    EXPECT_FALSE(position.autoFillBackground()) << "unchecked, the strip shows through";

    CommandButton2 toggle;
    toggle.setChecked(true);
    EXPECT_TRUE(toggle.autoFillBackground());
    toggle.setChecked(false);
    EXPECT_FALSE(toggle.autoFillBackground());
}

// The symbol's box lands centred in the tile with its larger side 42.5
// points, whatever its own coordinates; strokes are 1.6 points wide.
TEST(BarButtonsTest, FitsAndCentresTheSymbol)
{
    struct Case {
        QRectF box;
        double fz;
    };
    // The first box is led by its height and gives 42.5 / 120, about 0.354; the second by its
    // width, 42.5 / 200 = 0.2125, and it lies off the origin so that the centring is put to work
    // too.
    const Case cases[] = {
        {QRectF(0, 0, 60, 120), 0.85 * 50 / 120},
        {QRectF(-300, 40, 200, 20), 0.85 * 50 / 200},
    };
    for (const Case& c : cases) {
        ElementView tile;
        QPainterPath symbol;
        symbol.addRect(c.box);
        tile.path = symbol;
        tile.fitPath();
        EXPECT_NEAR(tile.fz, c.fz, 1e-12);

        RecordingPaintDevice device(50, 50);
        // DrawChildren alone leaves out the widget's window background, so the stroke is the only
        // call expected; the empty region stands for the whole widget.
        tile.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        ASSERT_EQ(device.calls().size(), 1u);
        const PaintCall& stroke = device.calls().front();
        EXPECT_EQ(stroke.kind, PaintCall::Kind::Stroke);
        const QRectF drawn = stroke.devicePath.boundingRect();
        EXPECT_NEAR(drawn.center().x(), 25, 1e-9);
        EXPECT_NEAR(drawn.center().y(), 25, 1e-9);
        EXPECT_NEAR(std::max(drawn.width(), drawn.height()), 42.5, 1e-9);
        // The pen's width is in the symbol's units, so it grows as the scale shrinks: at 0.2125 it
        // must be about 7.53 to come out as 1.6.
        EXPECT_NEAR(stroke.width * stroke.transform.m11(), 1.6, 1e-9);
        EXPECT_EQ(stroke.color, QColor(Qt::white));
    }
}

TEST(BarButtonsTest, ASymbolWithoutExtentIsNotDrawn)
{
    // The second path holds a starting point but no line, so its box has no more extent than the
    // first's; a scale computed from a side of 0 would be a division by zero.
    for (const QPainterPath& symbol : {QPainterPath(), QPainterPath(QPointF(5, 5))}) {
        ElementView tile;
        tile.path = symbol;
        tile.fitPath();
        EXPECT_EQ(tile.fz, 0);
        RecordingPaintDevice device(50, 50);
        tile.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_TRUE(device.calls().empty());
    }
}

// A caption 20 units high at (0, 50) spans 32 to 52 units, centred on x 0,
// scaled and moved with the symbol.
TEST(BarButtonsTest, CaptionsScaleWithTheSymbol)
{
    ElementView tile;
    QPainterPath symbol;
    symbol.addRect(QRectF(-50, 0, 100, 100));
    tile.setPathWith1Label(symbol, LabelInside::initAtPointBold(QStringLiteral("L1"), true, 0, 50, 20));
    ASSERT_EQ(tile.labelInsides.size(), 1u);
    const QSizeF size = tile.labelInsides[0]->nsLabel->nsString.size();
    ASSERT_NEAR(size.height(), 20, 5) << "a 20-unit text is about 20 units high";
    // The offset is added before scaling, in symbol units: here fz is 0.425 and tx about 58.8,
    // which takes x 0 to 25, the tile's middle.
    const auto toTile = [&](double x, double y) { return QPointF((x + tile.tx) * tile.fz, (y + tile.ty) * tile.fz); };
    const QRectF box(toTile(-size.width() / 2, 52 - size.height()), toTile(size.width() / 2, 52));

    RecordingPaintDevice device(50, 50);
    tile.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    // The symbol first, then the caption's glyphs.
    ASSERT_GT(device.calls().size(), 1u);
    for (std::size_t i = 1; i < device.calls().size(); ++i) {
        const QRectF ink = device.calls()[i].devicePath.boundingRect();
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(ink)) << "glyphs inside the caption box";
    }
}

// A command button reports its long press after 0.35 s and, at the release,
// the tap's end before the long press's end: the screen's long-press flag
// still holds when the tap arrives.
TEST(BarButtonsTest, CommandButtonReportsTapAndLongPressOfOneTouch)
{
    Recorder recorder;
    CommandButton2 button;
    button.addTargets(&recorder);
    button.show();
    EXPECT_EQ(button.longTap->minimumPressDuration, 0.35);

    QTest::mousePress(&button, Qt::LeftButton, {}, middle);
    QTest::qWait(250);
    EXPECT_FALSE(recorder.longPressBegan()) << "not before 0.35 s";
    // A release before the long press has begun would leave a mere tap, so the test polls for the
    // report rather than relying on a fixed wait.
    ASSERT_TRUE(eventually([&] { return recorder.longPressBegan(); }, 2000));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, middle);
    // The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(recorder.reports, (QStringList{"long Began", "tap Ended", "long Ended"}));

    recorder.reports.clear();
    QTest::mouseClick(&button, Qt::LeftButton, {}, middle);
    EXPECT_EQ(recorder.reports, QStringList{"tap Ended"});
}

// A tile's long press comes after 0.7 s and makes the tap of that touch fail.
TEST(BarButtonsTest, TileLongPressMakesItsTapFail)
{
    Recorder recorder;
    ElementView tile;
    tile.addTargets(&recorder);
    tile.show();
    EXPECT_EQ(tile.longTap->minimumPressDuration, 0.7);

    QTest::mousePress(&tile, Qt::LeftButton, {}, middle);
    QTest::qWait(600);
    EXPECT_FALSE(recorder.longPressBegan()) << "not before 0.7 s";
    ASSERT_TRUE(eventually([&] { return recorder.longPressBegan(); }, 2000));
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, middle);
    // The tap's failure brings no report of its own; the missing "tap Ended" is what shows it.
    EXPECT_EQ(recorder.reports, (QStringList{"long Began", "long Ended"}));

    recorder.reports.clear();
    QTest::mouseClick(&tile, Qt::LeftButton, {}, middle);
    EXPECT_EQ(recorder.reports, QStringList{"tap Ended"}) << "a short touch is a tap, and no long press";
}

TEST(BarButtonsTest, ATouchThatMovesAwayIsNoTap)
{
    Recorder recorder;
    MToggleButton button;
    button.addTarget(&recorder);
    button.show();
    // Both points lie inside the 60 wide button, so it is the 35 pixels of travel that spoil the
    // tap, not leaving the view.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 25));
    QTest::mouseMove(&button, QPoint(40, 25));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(40, 25));
    EXPECT_TRUE(recorder.reports.isEmpty());
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 25));
    EXPECT_EQ(recorder.reports, QStringList{"tap Ended"});
}

// A long press that is taken away (its view hidden mid-press) ends as
// cancelled, so the screen's flag is cleared.
TEST(BarButtonsTest, AHiddenViewCancelsItsLongPress)
{
    Recorder recorder;
    CommandButton2 button;
    button.addTargets(&recorder);
    // Shortened to 10 ms before the press so that the test need not wait out the usual 0.35 s.
    button.longTap->minimumPressDuration = 0.01;
    button.show();
    QTest::mousePress(&button, Qt::LeftButton, {}, middle);
    ASSERT_TRUE(eventually([&] { return recorder.longPressBegan(); }, 2000));
    // No release is sent, so hiding alone must end the long press, and the tap must not report an
    // end.
    button.hide();
    EXPECT_EQ(recorder.reports, (QStringList{"long Began", "long Cancelled"}));
}

} // namespace
