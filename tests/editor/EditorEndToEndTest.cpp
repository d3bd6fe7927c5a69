// One user session on the editor screen, driven by mouse and keyboard events
// only: a lamp circuit is built from the palette, wired, run, saved and
// opened again. The frames go to <build>/screens/lamp-*.png.

#include "editor/DialogFakes.h"
#include "editor/EditorFixture.h"

#include "model/Connector.h"

namespace {

struct Session : EditorWindow {
    // Where the parts go, in view points at the opening zoom.
    std::shared_ptr<Element> place(const char* longPressName, QPoint target)
    {
        // The leading :: reaches the free function; the plain name would find this member, which
        // takes other arguments.
        return ::place(vc(), longPressName, target);
    }

    void tapTerminal(Element& part, int terminal) { ::tapTerminal(vc(), part, terminal); }

    // Taps two terminals in turn and checks that exactly one wire joins them in that order.
    // Terminals count from 1 and nodes from 0, so terminal 2 is node(1). The new wire is expected
    // at the end of mVisuals.
    void wire(Element& from, int fromTerminal, Element& to, int toTerminal)
    {
        const std::size_t before = project().mVisuals.size();
        tapTerminal(from, fromTerminal);
        tapTerminal(to, toTerminal);
        ASSERT_EQ(project().mVisuals.size(), before + 1) << "one wire more";
        const auto* made = as<Connector>(project().mVisuals.back().get());
        ASSERT_TRUE(made);
        EXPECT_EQ(made->node1, from.node(std::size_t(fromTerminal - 1)));
        EXPECT_EQ(made->node2, to.node(std::size_t(toTerminal - 1)));
    }

    QImage frame(const char* name) const
    {
        const QImage picture = screen->grab().toImage();
        EXPECT_TRUE(picture.save(picturePath(QStringLiteral("lamp-%1.png").arg(QLatin1String(name)))));
        return picture;
    }

    // The colour of the frame in the lamp's glass, above the middle, where
    // its cross does not run.
    QColor lampColour(const QImage& frame, Element& lamp) const
    {
        // The sample point comes from the bounds, so they are refreshed first. The offset of 14 is
        // added before the matrix maps the point, so it follows the zoom.
        lamp.updateBoundsOrigin();
        return frame.pixelColor(m().matrix.map(lamp.bounds.center() + QPointF(0, -14)).toPoint());
    }
};

// Accepts a range of reds instead of one exact colour: (220, 40, 40) passes, (150, 0, 0) does not.
bool isRed(const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }

TEST(EditorEndToEndTest, BuildRunSaveAndReopenALampCircuit)
{
    Session s;
    const auto l1 = s.place("Power Phase L1", {150, 120});
    const auto n = s.place("Neutral", {150, 480});
    const auto button = s.place("Push Button NO", {150, 240});
    const auto coil = s.place("Relay Coil", {330, 360});
    const auto lamp = s.place("Signal Lamp", {510, 360});
    ASSERT_TRUE(l1 && n && button && coil && lamp);
    EXPECT_EQ(button->location(), QPointF(150, 240));
    EXPECT_EQ(lamp->location(), QPointF(510, 360));

    // The button feeds the coil and the lamp in parallel, and both return to neutral, so one press
    // should switch on both.
    s.wire(*l1, 1, *button, 1);
    s.wire(*button, 2, *coil, 1);
    s.wire(*coil, 2, *n, 1);
    // Onto terminals that hold a wire already, tapped on their middles.
    s.wire(*coil, 1, *lamp, 1);
    s.wire(*lamp, 2, *n, 1);
    s.frame("edit");

    EditorWindow::tap(s.commands().btnPlay);
    ASSERT_EQ(s.m().mode, MODE::SIMULATION);
    const QImage dark = s.frame("run");
    // The unlit lamp must not look red, or the check after the press would prove nothing.
    EXPECT_FALSE(isRed(s.lampColour(dark, *lamp)));

    const QPoint press = s.touchPoint(*button);
    QTest::mousePress(&s.canvas(), Qt::LeftButton, {}, press);
    ASSERT_TRUE(eventually([&] { return coil->isOn && lamp->isOn; }, 1000)) << "within a tick or so";
    QImage lit;
    // The lamp's state can change before the screen is repainted, so new frames are grabbed until
    // the colour shows.
    const bool shows = eventually([&] {
        lit = s.screen->grab().toImage();
        return isRed(s.lampColour(lit, *lamp));
    });
    s.frame("pressed");
    EXPECT_TRUE(shows) << "the lamp lights in the frame: " << s.lampColour(lit, *lamp).name().toStdString();

    QTest::mouseRelease(&s.canvas(), Qt::LeftButton, {}, press);
    // Waits for both parts to go off before Stop is tapped, so that the release is what switched
    // them off.
    ASSERT_TRUE(eventually([&] { return !coil->isOn && !lamp->isOn; }, 1000));
    EditorWindow::tap(s.commands().btnStop);
    EXPECT_EQ(s.m().mode, MODE::EDIT);

    EditorWindow::tap(s.commands().btnSave);
    ASSERT_EQ(openAlert(s.vc()).title, "Save locally");
    QTest::keyClicks(openAlert(s.vc()).alert->textField(), "lamp");
    QTest::keyClick(openAlert(s.vc()).alert->textField(), Qt::Key_Return);
    ASSERT_FALSE(s.stored("lamp.txt").isEmpty());
    // Serialised before the file is opened again, as the reference for the reloaded project.
    const QString saved = IO::serialize(s.project());
    const QImage before = s.frame("saved");

    s.open(s.stored("lamp.txt"), s.docs.path("lamp.txt"));
    EXPECT_EQ(IO::serialize(s.project()), saved);
    EXPECT_EQ(s.project().mVisuals.size(), 10u) << "five parts and five wires";
    s.m().deselect();
    const QImage reopened = s.frame("reopened");
    // Only the frame sizes are compared; that the circuit is the same rests on the serialised text
    // and the count above.
    EXPECT_EQ(reopened.size(), before.size());
}

} // namespace
