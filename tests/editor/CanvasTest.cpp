// The canvas in a window over a circuit built in code, touched with QTest's
// mouse and touch events and real wheel events on the offscreen platform.
// One test writes the window to <build>/canvas/canvas.png for people to look at.

#include "support/Circuit.h"
#include "support/CircuitGenerator.h"

#include "editor/RatioPictures.h"
#include "editor/widgets/ViewController.h"
#include "platform/Strips.h"
#include "platform/widgets/CanvasGestures.h"
#include "render/MColors.h"
#include "render/MGraphics.h"
#include "render/widgets/MSurfaceView.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// An editor screen holding nothing but a canvas over the circuit.
struct CanvasWindow {
    explicit CanvasWindow(const QString& description)
        : CanvasWindow(std::make_unique<Circuit>(description))
    {
    }

    explicit CanvasWindow(std::unique_ptr<Circuit> shown)
        : owned(std::move(shown))
        , circuit(*owned)
    {
        MColors::resetColors();
        MColors::loadColors();
        circuit.project->mGraphics->setTheme(THEME::DARK);
        screen.resize(800, 600);
        canvas = new MSurfaceView(&screen);
        canvas->setGeometry(0, 0, 800, 600);
        screen.mSurfaceView = canvas;
        circuit.project->activity = screen.weakReference();
        canvas->setProject(circuit.project);
        screen.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
    }

    Manager& m() const { return *circuit.project->manager; }
    QPoint viewPoint(const QString& name) const { return circuit.touchPoint(name).toPoint(); }
    // A point where nothing is.
    static QPoint empty() { return {700, 500}; }

    void wheel(const QPoint& at, int angle, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QWheelEvent e(at, canvas->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas, &e);
    }

    std::unique_ptr<Circuit> owned;
    Circuit& circuit;
    ViewController screen;
    MSurfaceView* canvas = nullptr;
};

const QString kLamps = R"(
    L1 = SourceL1
    N = SourceN
    S1 = ButtonNO -S 1
    S2 = ButtonNO -S 2
    Q = SwitchNO -Q 1
    H = Lamp
    L1.1 - S1.1
    S1.2 - H.1
    H.2 - N.1
)";

TEST(CanvasTest, TheVisibleRectIsTheWorldUnderTheCanvas)
{
    CanvasWindow w("");
    w.m().matrix = QTransform(2, 0, 0, 2, 100, -50);
    w.canvas->updateVisibleRect();
    EXPECT_EQ(w.m().bounds, QRectF(-50, 25, 400, 300));
    EXPECT_EQ(w.m().viewSize, QSizeF(800, 600));

    // Resized, the next paint has the new rectangle before anything is drawn.
    w.canvas->resize(400, 200);
    w.canvas->grab();
    EXPECT_EQ(w.m().bounds, QRectF(-50, 25, 200, 100));
}

TEST(CanvasTest, BeforeItsFirstLayoutTheCanvasGivesTheManagerNoSize)
{
    Circuit c("");
    MSurfaceView canvas;
    canvas.setProject(c.project);
    EXPECT_EQ(c.project->manager->viewSize, QSizeF(0, 0));
    c.project->manager->zoomAboutCentre(2);
    EXPECT_EQ(c.project->manager->matrix, QTransform(2, 0, 0, 2, 0, 0)) << "zoomed about the origin";
}

// The bounding box of the pixels that differ from the background.
QRect drawn(const QImage& image, const QColor& background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(CanvasTest, OnAScreenOfTwiceTheDensityTheDrawingIsTwiceAsLarge)
{
    CanvasWindow w("H = Lamp");
    w.m().matrix = QTransform(0.5, 0, 0, 0.5, 20, 10);
    const QColor background = w.canvas->backgroundColor();
    const QRect once = drawn(w.canvas->grab().toImage().convertToFormat(QImage::Format_RGB32), background);
    ASSERT_FALSE(once.isEmpty());

    // As on a screen of twice the density.
    QImage twice(1600, 1200, QImage::Format_RGB32);
    twice.fill(Qt::white);
    {
        QPainter p(&twice);
        p.scale(2, 2);
        w.canvas->render(&p);
    }
    const QRect doubled = drawn(twice, background);
    EXPECT_NEAR(doubled.left(), 2 * once.left(), 2);
    EXPECT_NEAR(doubled.top(), 2 * once.top(), 2);
    EXPECT_NEAR(doubled.width(), 2 * once.width(), 3);
    EXPECT_NEAR(doubled.height(), 2 * once.height(), 3);
}

TEST(CanvasTest, WithoutACircuitOnlyTheBackgroundIsDrawnAndTouchesDoNothing)
{
    MSurfaceView canvas;
    canvas.resize(200, 100);
    canvas.show();
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(&canvas, QPoint(150, 80));
    const QImage image = canvas.grab().toImage();
    EXPECT_EQ(drawn(image.convertToFormat(QImage::Format_RGB32), canvas.backgroundColor()), QRect());
}

TEST(CanvasTest, RedrawsFollowTheLoopTheEngineAndTheGestures)
{
    CanvasWindow w(kLamps);
    PaintCounter counter(w.canvas);
    w.circuit.start();
    w.circuit.tick();
    QTest::qWait(20);

    counter.paints = 0;
    w.circuit.tick(2);
    QTest::qWait(20);
    EXPECT_EQ(counter.paints, 0) << "nothing changed";

    QTest::mousePress(w.canvas, Qt::LeftButton, {}, w.viewPoint("S1"));
    QTest::qWait(20);
    EXPECT_GE(counter.paints, 1) << "the touch";
    counter.paints = 0;
    w.circuit.tick();
    QTest::qWait(20);
    EXPECT_TRUE(w.circuit.isOn("H"));
    EXPECT_GE(counter.paints, 1) << "the tick that lit the lamp";
    QTest::mouseRelease(w.canvas, Qt::LeftButton, {}, w.viewPoint("S1"));

    counter.paints = 0;
    w.circuit.stop();
    QTest::qWait(20);
    EXPECT_GE(counter.paints, 1) << "the stop";
}

// --- Mouse

TEST(CanvasTest, AMouseDragMovesAComponentInGridSteps)
{
    CanvasWindow w(kLamps);
    const QPoint from = w.viewPoint("H");
    const QPointF start = w.circuit["H"].location();
    QTest::mousePress(w.canvas, Qt::LeftButton, {}, from);
    for (int dx = 5; dx <= 100; dx += 5)
        QTest::mouseMove(w.canvas, from + QPoint(dx, 0));
    QTest::mouseRelease(w.canvas, Qt::LeftButton, {}, from + QPoint(100, 0));
    EXPECT_TRUE(w.circuit["H"].isSelected);
    const QPointF moved = w.circuit["H"].location() - start;
    EXPECT_EQ(std::fmod(moved.x(), 30), 0);
    EXPECT_NEAR(moved.x(), 100, 15);
    EXPECT_EQ(moved.y(), 0);
    EXPECT_EQ(w.m().matrix, QTransform());
    EXPECT_FALSE(w.m().isMoving);
    EXPECT_FALSE(w.m().isPanning);
}

TEST(CanvasTest, AMouseDragOnEmptyCanvasPansOncePastTheDragDistance)
{
    CanvasWindow w(kLamps);
    const QPoint from = CanvasWindow::empty();
    const QPoint past = from + QPoint(0, -QApplication::startDragDistance() - 5);
    QTest::mousePress(w.canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(w.canvas, past);
    EXPECT_TRUE(w.m().isPanning);
    EXPECT_EQ(w.m().matrix, QTransform()) << "the pan measures from where it began";
    QTest::mouseMove(w.canvas, past + QPoint(-100, -40));
    QTest::mouseRelease(w.canvas, Qt::LeftButton, {}, past + QPoint(-100, -40));
    EXPECT_EQ(w.m().matrix, QTransform::fromTranslate(-100, -40));
    EXPECT_FALSE(w.m().isPanning);

    // A wobble within the drag distance is a tap, not a pan.
    QTest::mousePress(w.canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(w.canvas, from + QPoint(2, 1));
    EXPECT_FALSE(w.m().isPanning);
    QTest::mouseRelease(w.canvas, Qt::LeftButton, {}, from + QPoint(2, 1));
    EXPECT_EQ(w.m().matrix, QTransform::fromTranslate(-100, -40));
}

TEST(CanvasTest, InARunAButtonDraggedOffIsReleasedOnTheNextTickAfterTheMouseLifts)
{
    CanvasWindow w(kLamps);
    w.circuit.start();
    const QPoint from = w.viewPoint("S1");
    QTest::mousePress(w.canvas, Qt::LeftButton, {}, from);
    for (int dx = 10; dx <= 50; dx += 10)
        QTest::mouseMove(w.canvas, from + QPoint(dx, 0));
    QTest::mouseRelease(w.canvas, Qt::LeftButton, {}, from + QPoint(50, 0));
    EXPECT_TRUE(w.circuit.isOn("S1"));
    w.circuit.tick();
    EXPECT_FALSE(w.circuit.isOn("S1"));
    QTest::mousePress(w.canvas, Qt::LeftButton, {}, w.viewPoint("S2"));
    EXPECT_TRUE(w.circuit.isOn("S2"));
    QTest::mouseRelease(w.canvas, Qt::LeftButton, {}, w.viewPoint("S2"));
}

TEST(CanvasTest, AMouseReleaseThatNeverCameEndsTheTouchAtTheNextPressOrWhenTheCanvasHides)
{
    for (const bool hide : {false, true}) {
        CanvasWindow w(kLamps);
        w.circuit.start();
        QTest::mousePress(w.canvas, Qt::LeftButton, {}, w.viewPoint("S1"));
        // The release goes to a window that opened meanwhile.
        if (hide)
            w.canvas->hide();
        else
            QTest::mousePress(w.canvas, Qt::LeftButton, {}, CanvasWindow::empty());
        w.circuit.tick();
        EXPECT_FALSE(w.circuit.isOn("S1")) << hide;
        if (!hide) {
            QTest::mouseRelease(w.canvas, Qt::LeftButton, {}, CanvasWindow::empty());
            QTest::mousePress(w.canvas, Qt::LeftButton, {}, w.viewPoint("S2"));
            EXPECT_TRUE(w.circuit.isOn("S2"));
        }
    }
}

// --- Wheel

TEST(CanvasTest, AWheelTurnIsOneWholePinch)
{
    struct Case {
        double zoomBefore;
        int angle;
        double zoomAfter;
    };
    const Case cases[] = {
        {1, 120, 1.1},
        {1, -360, std::pow(1.1, -3)},
        {1, 60, std::sqrt(1.1)},     // half a notch
        {3.4, 120, 3.4 * 1.1 * 0.9}, // over the limit: brought back once the pinch ends
        {0.1, -120, 0.1 / 1.1 * 1.1},
    };
    for (const Case& c : cases) {
        for (const auto modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers()}) {
            CanvasWindow w("");
            w.m().matrix = QTransform(c.zoomBefore, 0, 0, c.zoomBefore, 0, 0);
            const QPointF underCentre = w.m().matrix.inverted().map(QPointF(400, 300));
            w.wheel(QPoint(100, 100), c.angle, modifiers);
            EXPECT_NEAR(w.m().matrix.m11(), c.zoomAfter, 1e-12) << c.zoomBefore << " " << c.angle;
            EXPECT_FALSE(w.m().isPiniching);
            const QPointF centre = w.m().matrix.map(underCentre);
            EXPECT_NEAR(centre.x(), 400, 1e-9);
            EXPECT_NEAR(centre.y(), 300, 1e-9);
        }
    }
}

// --- Touch

// One finger or more on a touch screen over the canvas; each step is one
// touch event.
struct Fingers {
    explicit Fingers(QWidget* canvas)
        : canvas(canvas)
        , device(QTest::createTouchDevice())
        , sequence(QTest::touchEvent(canvas, device.get(), false))
    {
    }
    Fingers& press(int id, QPoint at)
    {
        sequence.press(id, at, canvas);
        return *this;
    }
    Fingers& move(int id, QPoint to)
    {
        sequence.move(id, to, canvas);
        return *this;
    }
    Fingers& still(int id)
    {
        sequence.stationary(id);
        return *this;
    }
    Fingers& release(int id, QPoint at)
    {
        sequence.release(id, at, canvas);
        return *this;
    }
    void send() { sequence.commit(); }

    QWidget* canvas;
    // Ours to free: the system only lists it.
    std::unique_ptr<QPointingDevice> device;
    QTest::QTouchEventWidgetSequence sequence;
};

TEST(CanvasTest, AFingerTapTogglesASwitchOnceAndTheSystemsMouseCopyIsNotHandled)
{
    CanvasWindow w(kLamps);
    Fingers f(w.canvas);
    w.m().matrix = QTransform::fromScale(0.4, 0.4); // the whole circuit in the window
    w.circuit.start();
    const QPoint at = w.viewPoint("Q");
    f.press(0, at).send();
    f.release(0, at).send();
    QTest::qWait(20);
    EXPECT_TRUE(w.circuit.isOn("Q"));
    f.press(0, at).send();
    f.release(0, at).send();
    QTest::qWait(20);
    EXPECT_FALSE(w.circuit.isOn("Q"));
}

TEST(CanvasTest, AFingerHoldsAButtonUntilItLifts)
{
    CanvasWindow w(kLamps);
    Fingers f(w.canvas);
    w.circuit.start();
    const QPoint at = w.viewPoint("S1");
    f.press(0, at).send();
    w.circuit.tick(3);
    EXPECT_TRUE(w.circuit.isOn("S1"));
    EXPECT_TRUE(w.circuit.isOn("H"));
    f.move(0, at + QPoint(50, 0)).send();
    EXPECT_TRUE(w.m().isPanning);
    f.release(0, at + QPoint(50, 0)).send();
    w.circuit.tick();
    EXPECT_FALSE(w.circuit.isOn("S1"));
}

TEST(CanvasTest, OneFingerPansAndTwoFingersPinchWithoutPanning)
{
    CanvasWindow w(kLamps);
    Fingers f(w.canvas);
    const QPoint from = CanvasWindow::empty();
    f.press(0, from).send();
    f.move(0, from + QPoint(-20, 0)).send();
    f.move(0, from + QPoint(-80, -30)).send();
    f.release(0, from + QPoint(-80, -30)).send();
    EXPECT_EQ(w.m().matrix, QTransform::fromTranslate(-60, -30));
    EXPECT_FALSE(w.m().isPanning);

    w.m().matrix = QTransform();
    const QPointF underCentre(400, 300);
    f.press(0, {300, 300}).press(1, {500, 300}).send();
    EXPECT_TRUE(w.m().isPiniching);
    f.move(0, {250, 300}).move(1, {550, 300}).send();
    f.move(0, {200, 310}).move(1, {600, 310}).send();
    EXPECT_FALSE(w.m().isPanning);
    f.release(0, {200, 310}).release(1, {600, 310}).send();
    EXPECT_FALSE(w.m().isPiniching);
    EXPECT_NEAR(w.m().matrix.m11(), 2, 1e-12);
    const QPointF centre = w.m().matrix.map(underCentre);
    EXPECT_NEAR(centre.x(), 400, 1e-9);
    EXPECT_NEAR(centre.y(), 300, 1e-9);
}

TEST(CanvasTest, ASecondFingerEndsThePanOfTheFirst)
{
    CanvasWindow w(kLamps);
    Fingers f(w.canvas);
    const QPoint from = CanvasWindow::empty();
    f.press(0, from).send();
    f.move(0, from + QPoint(-40, 0)).send();
    EXPECT_TRUE(w.m().isPanning);
    const QTransform panned = w.m().matrix;
    f.still(0).press(1, {100, 100}).send();
    EXPECT_FALSE(w.m().isPanning);
    EXPECT_TRUE(w.m().isPiniching);
    f.move(0, from + QPoint(-140, 0)).still(1).send();
    EXPECT_FALSE(w.m().isPanning);
    // The view is the panned one zoomed about the centre, nothing more.
    const double s = w.m().matrix.m11();
    EXPECT_NE(s, 1);
    EXPECT_NEAR(w.m().matrix.dx(), s * panned.dx() + (1 - s) * 400, 1e-9);
    EXPECT_NEAR(w.m().matrix.dy(), s * panned.dy() + (1 - s) * 300, 1e-9);
    f.release(0, from + QPoint(-140, 0)).release(1, {100, 100}).send();
    EXPECT_FALSE(w.m().isPiniching);
}

// --- Looking at it

TEST(CanvasTest, TheWindowAsAPicture)
{
    CanvasWindow w(R"(
        L1 = SourceL1
        N = SourceN
        S1 = ButtonNO -S 1
        K = CoilK -K 1
        C = ContactNO -K 1
        H = Lamp
        L1.1 - S1.1
        S1.2 - K.1
        K.2 - N.1
        L1.1 - C.1
        C.2 - H.1
        H.2 - N.1
    )");
    w.circuit.project->isTerminalsVisible = true;
    w.m().matrix = QTransform(0.38, 0, 0, 0.38, 40, 200);
    // A selection, and a terminal chosen for a wire.
    QTest::mouseClick(w.canvas, Qt::LeftButton, {}, w.viewPoint("H"));
    w.m().node1 = w.circuit["K"].nodeList[0];
    w.circuit.terminal("K", 1).IsPressed = true;
    w.circuit.project->mGraphics->isCapturing = true;

    const QImage picture = w.screen.grab().toImage();
    const QString folder = QStringLiteral(RELAYSIM_BUILD_DIR "/canvas");
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + "/canvas.png"));
    const QRect drawnArea = drawn(picture.convertToFormat(QImage::Format_RGB32), w.canvas->backgroundColor());
    EXPECT_EQ(drawnArea, QRect(0, 0, 800, 600)) << "the capture frame goes round the whole canvas";
}

// A widget away from its window's corner paints on the window's image (or
// the picture it is grabbed into), its place there in the device transform:
// a crowded layer painted in pieces must reach the widget's far edges as
// when painted whole.
TEST(CanvasTest, LayerInStripsFillsAWidgetAwayFromTheCorner)
{
    struct Layer : QWidget {
        using QWidget::QWidget;
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(0.25, 0.25);
            QPainterPath path;
            for (int i = 0; i < 1600; ++i) {
                const double x = (i % 40) * 50.0, y = (i / 40) * 40.0;
                path.moveTo(x, y);
                path.lineTo(x + 40, y + 30);
                path.lineTo(x + 8, y + 34);
            }
            platform::strokeInStrips(p, path, QPen(Qt::red, 8, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin));
        }
    };
    QWidget window;
    window.resize(700, 520);
    Layer layer(&window);
    layer.setGeometry(150, 90, 500, 400);
    const auto grabbed = [&](bool fast) {
        platform::setFastPainting(fast);
        const QImage image = window.grab().toImage();
        platform::setFastPainting(true);
        return image;
    };
    const QImage whole = grabbed(false);
    // A grab paints on a pixmap: the layer goes in strips.
    EXPECT_TRUE(grabbed(true) == whole);
    // The layer's last figure lies in the widget's far corner.
    EXPECT_NE(whole.pixel(150 + 492, 90 + 394), whole.pixel(10, 10));
    // On an image, as on a window's own image, it goes in tiles.
    const auto rendered = [&](bool fast) {
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        platform::setFastPainting(fast);
        window.render(&image);
        platform::setFastPainting(true);
        return image;
    };
    EXPECT_TRUE(rendered(true) == rendered(false));
}

// On a screen of any pixel density the canvas draws everything the visible
// area holds: the generated circuit of 1,000 components seen zoomed out,
// editing and running, drawn at each ratio and brought to ratio 1, shows
// what it shows at ratio 1, within antialiasing.
TEST(CanvasTest, AtEveryPixelRatioTheCanvasDrawsAllItShows)
{
    GeneratedCircuit g = generateRungs(1000);
    CanvasWindow w(std::move(g.circuit));
    w.circuit.project->isTerminalsVisible = true;
    const QColor background = w.canvas->backgroundColor();
    for (const bool running : {false, true}) {
        if (running) {
            w.circuit.start();
            for (int k = 1; k <= g.rungs; k += 2)
                w.circuit[QStringLiteral("S") + QString::number(k)].setOn(true);
            w.circuit.tick(3);
            ASSERT_TRUE(w.circuit.isSimulating());
        }
        // The smallest zoom a pinch allows, and one where symbols and tags read.
        for (const double zoom : {0.1, 0.4}) {
            w.m().matrix = QTransform(zoom, 0, 0, zoom, 0, 0);
            const QImage one = drawnAtRatio(*w.canvas, 1);
            for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
                // Twice: the second frame copies what the first kept.
                drawnAtRatio(*w.canvas, ratio);
                EXPECT_TRUE(showsTheSame(one, drawnAtRatio(*w.canvas, ratio), background,
                                         QStringLiteral("canvas-%1-zoom%2").arg(running ? "live" : "edit").arg(zoom)));
            }
        }
    }
}

// The comparison above is no wider than antialiasing: a single lamp with its
// right half cut off, at either zoom, fails it.
TEST(CanvasTest, ALampCutInHalfAtOneRatioIsNotAntialiasing)
{
    GeneratedCircuit g = generateRungs(1000);
    CanvasWindow w(std::move(g.circuit));
    const QColor background = w.canvas->backgroundColor();
    // The right half of the lamp's circle (25 units round the middle of its
    // terminals' squares, 10 units each) and of the cross in it.
    const QPointF centre =
        (w.circuit.terminal("H2", 1).location() + w.circuit.terminal("H2", 2).location()) / 2 + QPointF(5, 5);
    const QRectF half(centre.x(), centre.y() - 27, 28, 54);
    for (const double zoom : {0.1, 0.4}) {
        w.m().matrix = QTransform(zoom, 0, 0, zoom, 0, 0);
        const QImage one = drawnAtRatio(*w.canvas, 1);
        QImage cut = drawnAtRatio(*w.canvas, 2);
        ASSERT_EQ(inkMissing(one, scaledToRatioOne(cut), background), 0);
        QPainter(&cut).fillRect(w.m().matrix.mapRect(half), background);
        EXPECT_GT(inkMissing(one, scaledToRatioOne(cut), background), 0) << zoom;
    }
}

} // namespace
