// Pictures of the whole editor screen for people to look at: editing,
// capturing and simulating in both themes, and the property bar open on a relay coil and on
// a timer. They go to <build>/screens/editor-*.png; the test checks cheaply
// that the bars and the circuit show, and that each screen drawn at pixel
// ratios 1 and 2 shows the same. Run on a screen of ratio 2
// (QT_SCALE_FACTOR=2), it writes editor-*-x2.png.

#include "editor/EditorFixture.h"
#include "editor/RatioPictures.h"

#include "editor/widgets/BuildBar.h"
#include "render/MGraphics.h"

#include "support/Circuit.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A lamp, a relay and a timer on one phase, laid out to fit the screen.
QByteArray sheetCircuit()
{
    Circuit c(R"(
        L1 = SourceL1
        N = SourceN
        S1 = ButtonNO -S 1
        K1 = CoilK -K 1
        H1 = Lamp -H 1
        KT = CoilDelayOn -KT 1
    )");
    const std::pair<const char*, QPointF> places[] = {
        {"L1", {150, 120}}, {"N", {150, 480}}, {"S1", {150, 240}},
        {"K1", {330, 360}}, {"H1", {510, 360}}, {"KT", {690, 360}},
    };
    for (const auto& [name, at] : places)
        c[name].setLocation(at);
    c.build(R"(
        L1.1 - S1.1
        S1.2 - K1.1
        K1.2 - N.1
        S1.2 - H1.1
        H1.2 - N.1
        S1.2 - KT.1
        KT.2 - N.1
    )");
    c["H1"].setComment(QStringLiteral("Running"));
    c.project->manager->deselect();
    return IO::encode(IO::serialize(*c.project));
}

struct Sheet : EditorWindow {
    Sheet()
    {
        store.dialogs.copiesOffered.clear();
        open(sheetCircuit(), docs.path("sheet.txt"));
    }

    Element& named(const QString& tag) const
    {
        for (const auto& v : project().mVisuals)
            if (auto* e = as<Element>(v.get()); e && e->tag + e->number == tag)
                return *e;
        throw std::runtime_error("no " + tag.toStdString());
    }

    // The screen at its own pixel ratio, written for people to look at
    // (editor-<name>.png at ratio 1, editor-<name>-x<ratio>.png on a screen
    // of another density). Returns the screen at ratio 1.
    QImage shoot(const char* name) const
    {
        QCoreApplication::processEvents();
        const QImage own = screen->grab().toImage();
        const double ratio = own.devicePixelRatio();
        if (ratio == 1) {
            EXPECT_TRUE(own.save(picturePath(QStringLiteral("editor-%1.png").arg(QLatin1String(name)))));
            return own;
        }
        EXPECT_TRUE(own.save(picturePath(QStringLiteral("editor-%1-x%2.png").arg(QLatin1String(name)).arg(ratio))));
        return drawnAtRatio(*screen, 1);
    }

    // The screen drawn at its own pixel ratio and at a second one (2 on a
    // screen of ratio 1, else 1): brought to ratio 1, neither may miss
    // anything the other shows.
    ::testing::AssertionResult showsTheSameAtTwoRatios(const char* name) const
    {
        QCoreApplication::processEvents();
        const QImage own = screen->grab().toImage();
        const bool atOne = own.devicePixelRatio() == 1;
        const QImage second = drawnAtRatio(*screen, atOne ? 2 : 1);
        return showsTheSame(atOne ? own : second, atOne ? second : own, canvas().backgroundColor(),
                            QStringLiteral("editor-%1").arg(QLatin1String(name)));
    }
};

// Pixels in the part of the picture that differ clearly from the colour.
int differing(const QImage& image, const QRect& part, const QColor& colour)
{
    int n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green())
                    + std::abs(c.blue() - colour.blue())
                > 90;
        }
    return n;
}

// Editing, capturing and simulating in both themes: `at` is given each
// screen's name while it shows.
void throughTheScreens(Sheet& s, const std::function<void(const char*)>& at)
{
    for (THEME theme : {THEME::DARK, THEME::LIGHT}) {
        const bool dark = theme == THEME::DARK;
        EditorWindow::tap(dark ? s.commands().btnDark : s.commands().btnLight);
        if (s.project().mGraphics->theme != theme)
            EditorWindow::tap(dark ? s.commands().btnDark : s.commands().btnLight);
        ASSERT_EQ(s.project().mGraphics->theme, theme);
        at(dark ? "edit-dark" : "edit-light");

        // Capture mode frames what the picture will hold.
        EditorWindow::tap(s.commands().btnCapture);
        at(dark ? "capture-dark" : "capture-light");
        EditorWindow::tap(s.commands().btnCancel);

        EditorWindow::tap(s.commands().btnPlay);
        ASSERT_EQ(s.m().mode, MODE::SIMULATION);
        const QPoint button = s.touchPoint(s.named("-S1"));
        QTest::mousePress(&s.canvas(), Qt::LeftButton, {}, button);
        ASSERT_TRUE(eventually([&] { return s.named("-K1").isOn; }));
        at(dark ? "simulation-dark" : "simulation-light");
        QTest::mouseRelease(&s.canvas(), Qt::LeftButton, {}, button);
        EditorWindow::tap(s.commands().btnStop);
        ASSERT_EQ(s.m().mode, MODE::EDIT);
    }
}

TEST(EditorSheetTest, EditingAndSimulatingInBothThemes)
{
    Sheet s;
    throughTheScreens(s, [&s](const char* name) {
        const QImage picture = s.shoot(name);
        if (!QByteArray(name).startsWith("edit"))
            return;
        const QColor background = s.canvas().backgroundColor();
        // The circuit in the middle, the bars at the top and bottom.
        EXPECT_GT(differing(picture, QRect(100, 100, 700, 420), background), 500);
        EXPECT_GT(differing(picture, QRect(0, 0, 780, 50), background), 500);
        EXPECT_GT(differing(picture, QRect(0, s.size.height() - 50, 900, 50), background), 500);
    });
}

TEST(EditorSheetTest, ThePropertyBarOnACoilAndOnATimer)
{
    Sheet s;
    for (const char* tag : {"-K1", "-KT1"}) {
        s.touch(s.named(tag));
        EditorWindow::tap(s.commands().btnValues);
        ASSERT_FALSE(s.vc().buildBar->isHidden()) << tag;
        const QImage picture = s.shoot(QByteArray(tag) == "-K1" ? "property-bar-coil" : "property-bar-timer");
        EXPECT_GT(differing(picture, QRect(0, 52, 600, 48), QColor(0, 0, 0)), 200) << "the property strip";
        // A touch on nothing closes it.
        s.touch(QPoint(850, 300));
        EXPECT_TRUE(s.vc().buildBar->isHidden());
    }
}

// After the pictures above, so that they stay as they are: what the process
// drew before (Qt keeps glyphs it has drawn) moves the antialiasing of
// turned texts by a few levels, and a frame at another ratio would too.
TEST(EditorSheetTest, EveryScreenShowsTheSameAtPixelRatios1And2)
{
    Sheet s;
    throughTheScreens(s, [&s](const char* name) { EXPECT_TRUE(s.showsTheSameAtTwoRatios(name)); });
}

} // namespace
