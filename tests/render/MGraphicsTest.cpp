/*
 * Checks what MGraphics paints by letting small MVisual objects write into its layers and text
 * queues during drawFrame, then examining the recorded paint calls or the resulting pixels. The
 * table from layers() drives both sides: LayerWriter places a square by its layer's position in
 * the table, and paintedNames turns the position of a recorded shape back into a layer name. Other
 * tests cover shapes beyond the device, image capture, line width against zoom, themes and text
 * outlines. Zoom comes from the matrix of the project's Manager, so a test sets that before it
 * draws.
 */
#include "render/RenderFixtures.h"

#include "editor/Manager.h"
#include "render/MColors.h"
#include "render/MGraphics.h"
#include "support/CircuitGenerator.h"
#include "support/RecordingPainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using platform::RGBA;

// A layer as the renderer paints it.
struct Layer {
    const char* name;
    // Returns a reference to the layer itself, so that LayerWriter can add to it in place; a copy
    // would leave the frame empty.
    std::function<QPainterPath&(MGraphics&)> path;
    PaintCall::Kind kind;
    RGBA color;
    double widthFactor; // Stroke: times lineWidth; negative: a fixed width of -widthFactor
    bool live;          // painted only while simulating
};

// The order matters twice: it is the expected paint order of the layers, and the index of an entry
// fixes where its square lies. The table is built anew on each call, so its colours are those
// MColors holds at that moment.
std::vector<Layer> layers()
{
    using K = PaintCall::Kind;
    // Wraps a pointer to member in a function, so that plain members and elements of pathColors
    // fit the same field. The explicit return type keeps the result a reference.
    const auto member = [](QPainterPath MGraphics::*m) { return [m](MGraphics& g) -> QPainterPath& { return g.*m; }; };
    std::vector<Layer> list = {
        {"PathFoul", member(&MGraphics::PathFoul), K::Fill, MColors::colorFoul, 0, true},
        {"PathCoilOn", member(&MGraphics::PathCoilOn), K::Fill, MColors::colorCoilOn, 0, true},
        {"PathSpeed1", member(&MGraphics::PathSpeed1), K::Fill, MColors::colorSpeed1, 0, true},
    };
    // The six lamp layers share one name, so a test by name cannot tell them apart; their index, 3
    // to 8 in the table, and their colour do. The index i is captured by value because the
    // function outlives the loop.
    for (std::size_t i = 0; i < 6; ++i)
        list.push_back({"pathColors", [i](MGraphics& g) -> QPainterPath& { return g.pathColors[i]; }, K::Fill,
                        MColors::lampColors[i], 0, true});
    const std::vector<Layer> rest = {
        {"PathN", member(&MGraphics::PathN), K::Stroke, MColors::colorN, 5, true},
        {"PathL1", member(&MGraphics::PathL1), K::Stroke, MColors::colorL1, 5, true},
        {"PathL2", member(&MGraphics::PathL2), K::Stroke, MColors::colorL2, 5, true},
        {"PathL3", member(&MGraphics::PathL3), K::Stroke, MColors::colorL3, 5, true},
        {"PathPlus", member(&MGraphics::PathPlus), K::Stroke, MColors::colorPlus, 4, true},
        {"PathNegative", member(&MGraphics::PathNegative), K::Stroke, MColors::colorNegative, 4, true},
        {"PathPE", member(&MGraphics::PathPE), K::Stroke, MColors::colorPE, 5, true},
        {"pathNodeGlobal", member(&MGraphics::pathNodeGlobal), K::Fill, MColors::colorElement, 0, false},
        {"pathGlobal", member(&MGraphics::pathGlobal), K::Stroke, MColors::colorElement, 3, false},
        {"PathRotation", member(&MGraphics::PathRotation), K::Stroke, MColors::colorRotation, -9, false},
        {"pathNodeSelected", member(&MGraphics::pathNodeSelected), K::Fill, MColors::colorSelected, 0, false},
        {"pathSelected", member(&MGraphics::pathSelected), K::Stroke, MColors::colorSelected, 5, false},
    };
    list.insert(list.end(), rest.begin(), rest.end());
    return list;
}

// The queues, each with a text named after it.
std::vector<std::pair<const char*, std::vector<MString*> MGraphics::*>> queues()
{
    // The names are also data: TextRectanglesPerQueue derives the expected placement from the
    // prefix "allTags" and the suffix "90". A renamed entry needs that test adapted.
    return {{"allLabelInside", &MGraphics::allLabelInside}, {"allTags0", &MGraphics::allTags0},
            {"allTags90", &MGraphics::allTags90},           {"allNodeTags", &MGraphics::allNodeTags},
            {"allComments0", &MGraphics::allComments0},     {"allComments90", &MGraphics::allComments90},
            {"allText0", &MGraphics::allText0},             {"allText90", &MGraphics::allText90}};
}

// Writes one small square into every layer (the k-th at x = 10 k) and one
// text into every queue, as the objects of a frame would.
class LayerWriter : public MVisual {
public:
    // The texts are built once, here, because the queues take pointers to the elements of the
    // vector. Growing it after drawInContext has queued them could move the elements and leave
    // those pointers dangling.
    explicit LayerWriter(MProject* project)
        : MVisual(project)
    {
        for (const auto& [name, queue] : queues()) {
            MString s;
            s.nsString.text = QString::fromLatin1(name);
            s.nsString.pixelSize = 20;
            s.x = 500;
            s.y = 300;
            texts.push_back(s);
        }
    }

    void drawInContext(QPainter*, const QRectF&) override
    {
        MGraphics* g = graphics();
        int k = 0;
        // Squares are 5 wide at a spacing of 10, so they never touch and dividing x by 10 gives
        // the index back. PathN, at index 9, gets its square at x 90 to 95.
        for (const Layer& l : layers())
            l.path(*g).addRect(10.0 * k++, 0, 5, 5);
        const auto q = queues();
        for (std::size_t i = 0; i < q.size(); ++i)
            (g->*q[i].second).push_back(&texts[i]);
    }

    std::vector<MString> texts;
};

// What was painted, as "fill name" / "stroke name" / "text string".
std::vector<std::string> paintedNames(const std::vector<PaintCall>& calls)
{
    // The inverse of LayerWriter: a box at x 90 with width 5 gives index 9 and so "PathN". It
    // works on device coordinates because frame() uses an untransformed painter; the zoom in the
    // manager's matrix then affects line widths but not positions.
    const std::vector<Layer> all = layers();
    std::vector<std::string> names;
    for (const PaintCall& c : calls) {
        if (c.kind == PaintCall::Kind::Text) {
            names.push_back("text " + c.text.toStdString());
            continue;
        }
        const QRectF box = c.devicePath.boundingRect();
        const int k = int(box.x() / 10);
        // A box of another width or beyond the table becomes "?", so an unexpected shape shows up
        // as a mismatch in the list instead of being dropped or read out of range.
        const std::string name = k >= 0 && k < int(all.size()) && box.width() == 5 ? all[std::size_t(k)].name : "?";
        names.push_back(std::string(c.kind == PaintCall::Kind::Fill ? "fill " : "stroke ") + name);
    }
    return names;
}

struct FrameFixture : SimulatingFixture {
    RecordingPaintDevice device;
    // Held here as well as in mVisuals, so the writer and its texts survive a test that clears the
    // project's list, and can be put back later.
    std::shared_ptr<LayerWriter> writer;

    explicit FrameFixture(double zoom = 1)
    {
        project->manager->matrix = QTransform(zoom, 0, 0, zoom, 0, 0);
        // Wide enough to cover all squares, which end at x 205, and the texts at (500, 300)
        // whatever the zoom.
        project->manager->bounds = QRectF(-1000, -1000, 4000, 4000);
        writer = std::make_shared<LayerWriter>(project.get());
        project->mVisuals.push_back(writer);
    }

    std::vector<PaintCall> frame()
    {
        // Clearing first makes the returned calls those of this one frame, even when a test draws
        // several.
        device.clear();
        QPainter p(&device);
        g().drawFrame(p);
        p.end();
        return device.calls();
    }
};

TEST(MGraphicsTest, FramePaintsEachLayerOnceInOrderWithItsColourAndWidth)
{
    FrameFixture f(0.1); // lineWidth 2.5
    const std::vector<PaintCall> calls = f.frame();
    // The texts are not in the layers() table, so their place among the layers is fixed here
    // alone: inside labels come before the rotation stroke, the other queues after it, and the
    // selection is painted last, over everything.
    const std::vector<std::string> expected = {
        "fill PathFoul", "fill PathCoilOn", "fill PathSpeed1", "fill pathColors", "fill pathColors",
        "fill pathColors", "fill pathColors", "fill pathColors", "fill pathColors", "stroke PathN", "stroke PathL1",
        "stroke PathL2", "stroke PathL3", "stroke PathPlus", "stroke PathNegative", "stroke PathPE",
        "fill pathNodeGlobal", "stroke pathGlobal", "text allLabelInside", "stroke PathRotation", "text allTags0",
        "text allTags90", "text allNodeTags", "text allComments0", "text allComments90", "text allText0",
        "text allText90", "fill pathNodeSelected", "stroke pathSelected"};
    EXPECT_EQ(paintedNames(calls), expected);

    const std::vector<Layer> all = layers();
    for (const PaintCall& c : calls) {
        if (c.kind == PaintCall::Kind::Text)
            continue;
        const Layer& l = all[std::size_t(c.devicePath.boundingRect().x() / 10)];
        EXPECT_EQ(c.color, l.color.toQColor()) << l.name;
        if (c.kind == PaintCall::Kind::Fill) {
            EXPECT_EQ(c.fillRule, Qt::WindingFill) << l.name;
            continue;
        }
        // The expected width follows from zoom 0.1: PathN is 5 times 2.5, so 12.5, while
        // PathRotation has the factor -9 and stays at 9 whatever the zoom.
        EXPECT_DOUBLE_EQ(c.width, l.widthFactor < 0 ? -l.widthFactor : l.widthFactor * 2.5) << l.name;
        EXPECT_EQ(c.cap, Qt::FlatCap) << l.name;
        EXPECT_EQ(c.join, Qt::SvgMiterJoin) << l.name;
        EXPECT_EQ(c.miterLimit, 10) << l.name;
    }
}

TEST(MGraphicsTest, LiveLayersStayUnpaintedOutsideSimulation)
{
    FrameFixture f;
    f.project->engine->IsSimulating = false;
    const std::vector<std::string> painted = paintedNames(f.frame());
    for (const Layer& l : layers()) {
        const std::string call = std::string(l.kind == PaintCall::Kind::Fill ? "fill " : "stroke ") + l.name;
        // Tests for presence rather than for a count of one, because "fill pathColors" stands for
        // six layers. A layer must appear exactly when it is not live.
        EXPECT_EQ(std::count(painted.begin(), painted.end(), call) > 0, !l.live) << l.name;
    }
    EXPECT_EQ(std::count_if(painted.begin(), painted.end(), [](const std::string& s) { return s.rfind("text", 0) == 0; }),
              8);
}

TEST(MGraphicsTest, FillLayersUseTheWindingRuleWhateverTheWriterLeft)
{
    // Two overlapping squares in one live layer: with the odd-even rule the
    // overlap would be a hole.
    FrameFixture f;
    f.project->mVisuals.clear();
    struct Overlap : MVisual {
        using MVisual::MVisual;
        void drawInContext(QPainter*, const QRectF&) override
        {
            QPainterPath p; // odd-even by default
            p.addRect(0, 0, 10, 10);
            p.addRect(5, 5, 10, 10);
            // Assigning replaces the layer together with its fill rule, so a winding rule set when
            // the layers were reset is lost here. The renderer has to set the rule again when it
            // paints.
            graphics()->PathCoilOn = p;
        }
    };
    f.project->mVisuals.push_back(std::make_shared<Overlap>(f.project.get()));
    const std::vector<PaintCall> calls = f.frame();
    // Just one call: the layers left empty must not produce paint calls of their own.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].fillRule, Qt::WindingFill);
}

TEST(MGraphicsTest, TextRectanglesPerQueue)
{
    FrameFixture f;
    const std::vector<PaintCall> calls = f.frame();
    // The pointers refer to elements of calls, which has to stay unchanged while the map is in
    // use.
    std::map<std::string, const PaintCall*> byText;
    for (const PaintCall& c : calls)
        if (c.kind == PaintCall::Kind::Text)
            byText[c.text.toStdString()] = &c;

    for (const MString& s : f.writer->texts) {
        const std::string name = s.nsString.text.toStdString();
        // Must be an ASSERT: operator[] below would insert a null pointer for a missing text and
        // the test would dereference it.
        ASSERT_TRUE(byText.count(name)) << name;
        const PaintCall& c = *byText[name];
        const QSizeF size = s.nsString.size();
        const double ascent = QFontMetricsF(s.nsString.font()).ascent();
        // Tags, terminal names and inside labels end 5 below the anchor;
        // comments and free texts end on it. Both are centred on x.
        const bool tagLike = name == "allLabelInside" || name.rfind("allTags", 0) == 0 || name == "allNodeTags";
        // The bottom edge is top plus height, so y + 5 for the tag-like queues and y for the
        // others. With y 300 and a text 24 high, the tops are 281 and 276; the baseline lies one
        // ascent below the top.
        const double top = tagLike ? s.y - (size.height() - 5) : s.y - size.height();
        const QPointF baseline(s.x - size.width() / 2, top + ascent);
        const bool turned = name.size() > 2 && name.substr(name.size() - 2) == "90";
        if (!turned) {
            EXPECT_NEAR(c.deviceOrigin.x(), baseline.x(), 1e-6) << name;
            EXPECT_NEAR(c.deviceOrigin.y(), baseline.y(), 1e-6) << name;
            EXPECT_EQ(c.transform.map(QPointF(1, 0)) - c.transform.map(QPointF(0, 0)), QPointF(1, 0)) << name;
        } else {
            // A quarter turn about the anchor: the text reads upwards.
            const QPointF d = baseline - QPointF(s.x, s.y);
            EXPECT_NEAR(c.deviceOrigin.x(), s.x + d.y(), 1e-6) << name;
            EXPECT_NEAR(c.deviceOrigin.y(), s.y - d.x(), 1e-6) << name;
            const QPointF along = c.transform.map(QPointF(1, 0)) - c.transform.map(QPointF(0, 0));
            EXPECT_NEAR(along.x(), 0, 1e-12) << name;
            EXPECT_NEAR(along.y(), -1, 1e-12) << name;
        }
    }
}

TEST(MGraphicsTest, QueuesAreEmptyAfterAFrameAndStaleEntriesAreNotDrawn)
{
    FrameFixture f;
    f.project->mVisuals.clear();
    MString stale;
    stale.nsString.text = QStringLiteral("stale");
    stale.nsString.pixelSize = 20;
    // Queued outside a frame, by an object that may be gone by the next one.
    f.g().allTags0.push_back(&stale);
    EXPECT_TRUE(f.frame().empty());

    f.project->mVisuals.push_back(f.writer);
    EXPECT_FALSE(f.frame().empty());
    for (const auto& [name, queue] : queues())
        EXPECT_TRUE((f.g().*queue).empty()) << name;
}

TEST(MGraphicsTest, NothingIsDrawnWithoutTheManager)
{
    FrameFixture f;
    f.project->manager.reset();
    EXPECT_TRUE(f.frame().empty());
    EXPECT_TRUE(f.g().captureImage().isNull());
}

TEST(MGraphicsTest, CaptureFrameIsSevenViewPointsWide)
{
    FrameFixture f(0.5);
    RecordingPaintDevice device;
    QPainter p(&device);
    f.g().drawCaptureFrame(p, QRectF(10, 20, 300, 200));
    p.end();
    ASSERT_EQ(device.calls().size(), 1u);
    const PaintCall& c = device.calls()[0];
    EXPECT_EQ(c.kind, PaintCall::Kind::Stroke);
    // Seven view points at zoom 0.5 are 7 / 0.5 = 14 world units; the painter has no transform, so
    // the width is recorded in world units.
    EXPECT_DOUBLE_EQ(c.width, 14);
    EXPECT_EQ(c.color, MColors::colorCaptureFrame.toQColor());
    EXPECT_EQ(c.devicePath.boundingRect(), QRectF(10, 20, 300, 200));
}

// Writes the given figures into the normal layer, squares into the terminal
// layer and texts into a queue, as objects would.
struct FigureWriter : MVisual {
    using MVisual::MVisual;
    QPainterPath strokes;
    QPainterPath squares;
    std::vector<MString> texts;
    void drawInContext(QPainter*, const QRectF&) override
    {
        graphics()->pathGlobal.addPath(strokes);
        graphics()->pathNodeGlobal.addPath(squares);
        for (MString& t : texts)
            graphics()->allTags0.push_back(&t);
    }
};

// Qt strokes and fills every figure of a layer, also those far outside the
// device; the renderer leaves out the figures that cannot paint on it.
TEST(MGraphicsTest, FiguresThatCannotReachTheDeviceAreLeftOut)
{
    ProjectFixture f;
    f.project->manager->matrix = QTransform();
    f.project->manager->bounds = QRectF(-10000, -10000, 20000, 20000);
    auto writer = std::make_shared<FigureWriter>(f.project.get());
    QPainterPath& p = writer->strokes;
    p.addRect(10, 10, 20, 20);                          // inside
    p.moveTo(190, 100);                                 // across the right edge
    p.lineTo(300, 100);
    // The corner lies 10 beyond the edge at x 200. With stroke width 3 and miter limit 10, a mitre
    // can extend up to 1.5 * 10 = 15 past its corner, so this figure is expected to be kept; the
    // plain line at x 220 has no join and goes.
    p.moveTo(230, 60);                                  // outside, but its mitre reaches in
    p.lineTo(210, 70);
    p.lineTo(230, 80);
    p.moveTo(220, 150);                                 // outside, a plain line
    p.lineTo(240, 150);
    p.moveTo(5000, 5000);                               // far away
    p.lineTo(5100, 5000);
    writer->squares.addRect(50, 50, 10, 10);
    writer->squares.addRect(4000, 50, 10, 10);
    // Texts are centred on their anchor, so the one at 205 reaches back over the edge with its
    // left half and counts as visible; the one at 3000 does not.
    for (const QPointF& at : {QPointF(100, 30), QPointF(205, 30), QPointF(3000, 30)}) {
        MString t;
        t.nsString.text = QStringLiteral("-K1");
        t.nsString.pixelSize = 20;
        t.x = at.x();
        t.y = at.y();
        writer->texts.push_back(t);
    }
    f.project->mVisuals.push_back(writer);

    RecordingPaintDevice device(200, 200);
    QPainter painter(&device);
    f.project->mGraphics->drawFrame(painter);
    painter.end();
    std::vector<QRectF> figures;
    int texts = 0;
    QRectF filled;
    for (const PaintCall& c : device.calls()) {
        if (c.kind == PaintCall::Kind::Text)
            ++texts;
        if (c.kind == PaintCall::Kind::Fill)
            filled = c.path.controlPointRect();
        if (c.kind != PaintCall::Kind::Stroke)
            continue;
        // One stroke call carries the whole layer, so it is split into its figures again. Those
        // kept must be unclipped and in the order written: the line across the edge still has its
        // full length of 110.
        for (const QPolygonF& figure : c.path.toSubpathPolygons())
            figures.push_back(figure.boundingRect());
    }
    const std::vector<QRectF> expected = {QRectF(10, 10, 20, 20), QRectF(190, 100, 110, 0), QRectF(210, 60, 20, 20)};
    EXPECT_EQ(figures, expected);
    EXPECT_EQ(filled, QRectF(50, 50, 10, 10));
    EXPECT_EQ(texts, 2);
}

// What is left out would not have changed a pixel.
TEST(MGraphicsTest, LeavingOutFiguresKeepsThePictureTheSame)
{
    ProjectFixture f;
    // Zoomed, so that the device's edge falls inside the figures' reach.
    const QTransform view(2, 0, 0, 2, -150, -40);
    f.project->manager->matrix = view;
    f.project->manager->bounds = QRectF(-10000, -10000, 20000, 20000);
    auto writer = std::make_shared<FigureWriter>(f.project.get());
    QPainterPath& p = writer->strokes;
    for (int k = 0; k < 40; ++k) {
        // Zigzags and circles around and across the device's edges.
        const double x = 20.0 * (k % 10) + 60, y = 30.0 * (k / 10) + 5;
        p.moveTo(x, y);
        p.lineTo(x + 9, y + 14);
        p.lineTo(x + 3, y + 2);
        p.addEllipse(QPointF(x + 4, y + 20), 6, 6);
    }
    // A sharp corner just beyond the right edge (x 136), whose mitre reaches in.
    p.moveTo(150, 40);
    // The arms run 10 across and 2 up or down, so the mitre extends 1.5 * sqrt(26), about 7.6,
    // past the corner: its tip lies near x 132.4, inside the edge at 135. Testing the bare outline
    // against the device would lose it.
    p.lineTo(140, 42);
    p.lineTo(150, 44);
    writer->squares = p;
    f.project->mVisuals.push_back(writer);

    const auto render = [](const std::function<void(QPainter&)>& paint) {
        QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        paint(painter);
        painter.end();
        return image;
    };
    const QImage framed = render([&](QPainter& painter) {
        painter.setTransform(view);
        f.project->mGraphics->drawFrame(painter);
    });
    // The same layers painted whole, as Qt alone would.
    const QImage whole = render([&](QPainter& painter) {
        // The painter given to drawFrame has no such hint, so the images can only match if
        // drawFrame turns antialiasing on itself. Fill comes before stroke here, as in the frame.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(view);
        QPainterPath squares = p;
        squares.setFillRule(Qt::WindingFill);
        painter.fillPath(squares, MColors::colorElement.toQColor());
        QPen pen(MColors::colorElement.toQColor(), 3, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
        pen.setMiterLimit(10);
        painter.strokePath(p, pen);
    });
    EXPECT_EQ(framed, whole);
}

// Records what the renderer reports while the objects draw.
struct WidthProbe : MVisual {
    using MVisual::MVisual;
    // Starts at a value lineWidth() does not return in these tests, so a probe that was never
    // drawn fails the check.
    double width = 0;
    bool doing = false;
    QRectF square{100, 60, 20, 20};
    void drawInContext(QPainter*, const QRectF&) override
    {
        width = graphics()->lineWidth();
        doing = graphics()->isDoing;
        graphics()->pathNodeGlobal.addRect(square);
    }
};

TEST(MGraphicsTest, CaptureRendersTheVisibleAreaAtOneUnitPerPixel)
{
    ProjectFixture f;
    MGraphics& g = *f.project->mGraphics;
    Manager& m = *f.project->manager;
    // Zoom 0.1, pan (5, 2): the 12 x 6 view shows the world from (-50, -20),
    // 120 x 60 units.
    m.matrix = QTransform(0.1, 0, 0, 0.1, 5, 2);
    m.viewSize = QSizeF(12, 6);
    m.bounds = QRectF(-50, -20, 120, 60);
    g.isCapturing = true;
    auto probe = std::make_shared<WidthProbe>(f.project.get());
    probe->square = QRectF(10, 5, 20, 20);
    f.project->mVisuals.push_back(probe);

    const QImage image = g.captureImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(120, 60));
    EXPECT_EQ(probe->width, 1); // 2.5 on the canvas at this zoom
    EXPECT_TRUE(probe->doing);
    // The flag must hold only while the objects draw. Left set, it would keep lineWidth() at 1 on
    // the canvas, which the next check would show.
    EXPECT_FALSE(g.isDoing);
    EXPECT_DOUBLE_EQ(g.lineWidth(), 2.5);
    EXPECT_EQ(image.pixelColor(2, 2), MColors::colorBackground.toQColor().toRgb());
    // World (20, 15) is pixel (70, 35).
    EXPECT_EQ(image.pixelColor(70, 35), MColors::colorElement.toQColor().toRgb());
}

// On a screen of twice the density a capture has twice the pixels and
// shows what it shows at ratio 1: nothing of the visible area is left out.
TEST(MGraphicsTest, ACaptureOnAScreenOfTwiceTheDensityShowsTheSame)
{
    GeneratedCircuit g = generateRungs(100);
    MProject& project = *g.circuit->project;
    project.isTerminalsVisible = true;
    Manager& m = *project.manager;
    // Zoom 0.5 over a 400 x 300 view: the world from (80, 60), 800 x 600 units.
    m.matrix = QTransform(0.5, 0, 0, 0.5, -40, -30);
    m.viewSize = QSizeF(400, 300);
    m.bounds = QRectF(80, 60, 800, 600);
    MGraphics& graphics = *project.mGraphics;
    graphics.isCapturing = true;
    const QImage one = graphics.captureImage(1);
    // The ratio multiplies the pixels, not the area: 400 / 0.5 * 2 = 1600 across.
    const QImage two = graphics.captureImage(2);
    ASSERT_EQ(one.size(), QSize(800, 600));
    ASSERT_EQ(two.size(), QSize(1600, 1200));
    EXPECT_EQ(two.devicePixelRatio(), 2);
    EXPECT_EQ(inkMissing(one, scaledToRatioOne(two), MColors::colorBackground.toQColor()), 0);
}

TEST(MGraphicsTest, CaptureRefusesAnImageTooLargeToMake)
{
    ProjectFixture f;
    MGraphics& g = *f.project->mGraphics;
    Manager& m = *f.project->manager;
    struct Case {
        double zoom;
        QSizeF view;
    };
    // The pixel size is view size divided by zoom, so a small zoom makes it huge, zero makes it
    // infinite and NaN makes it NaN. Since comparisons with NaN are false, a bare "too large" test
    // would let that case through.
    const Case cases[] = {
        {0.1, {1920, 1080}},      // 19200 x 10800 pixels
        {1, {100000, 100000}},    // ten billion
        {1e-300, {100, 100}},     // beyond any integer
        {0, {100, 100}},          // no scale at all
        {std::nan(""), {100, 100}},
        {1, {0, 100}},            // nothing to capture
    };
    for (const Case& c : cases) {
        m.matrix = QTransform(c.zoom, 0, 0, c.zoom, 0, 0);
        m.viewSize = c.view;
        EXPECT_TRUE(g.captureImage().isNull()) << c.zoom << " " << c.view.width();
        // A refusal must also leave the flag clear, or later frames would use the line width of a
        // capture.
        EXPECT_FALSE(g.isDoing);
    }
    // A quarter zoom still captures, at four pixels per view point.
    m.matrix = QTransform(0.25, 0, 0, 0.25, 0, 0);
    m.viewSize = QSizeF(400, 300);
    EXPECT_EQ(g.captureImage().size(), QSize(1600, 1200));
}

TEST(MGraphicsTest, LineWidthFollowsTheZoomDownToAQuarterExceptWhileRenderingACapture)
{
    ProjectFixture f;
    MGraphics& g = *f.project->mGraphics;
    struct Case {
        double zoom;
        bool capturing, doing;
        double width;
    };
    // The widths follow the larger of 1 and 0.25 / zoom: 0.25 / 0.1 = 2.5, while zoom 4 gives
    // 0.0625 and is raised to 1. Capturing alone changes nothing; only together with doing does
    // the width become 1.
    const Case cases[] = {
        {1, false, false, 1}, {0.25, false, false, 1}, {0.1, false, false, 2.5},
        {0.1, true, false, 2.5}, {0.1, true, true, 1}, {4, false, false, 1},
    };
    for (const Case& c : cases) {
        f.project->manager->matrix = QTransform(c.zoom, 0, 0, c.zoom, 0, 0);
        g.isCapturing = c.capturing;
        g.isDoing = c.doing;
        EXPECT_DOUBLE_EQ(g.lineWidth(), c.width) << c.zoom;
    }
}

TEST(MGraphicsTest, PotentialsWithoutALayer)
{
    ProjectFixture f;
    MGraphics& g = *f.project->mGraphics;
    EXPECT_EQ(g.layerForValue(VALUE::L1), &g.PathL1);
    EXPECT_EQ(g.layerForValue(VALUE::PE), &g.PathPE);
    // Callers get null for these values, so the result has to be checked before it is written to.
    for (VALUE v : {VALUE::NONE, VALUE::ZERO, VALUE::MOTOR})
        EXPECT_EQ(g.layerForValue(v), nullptr);
}

TEST(MGraphicsTest, ResetEmptiesEveryLayerAndKeepsSixLampLayersFilledByWinding)
{
    ProjectFixture f;
    MGraphics& g = *f.project->mGraphics;
    g.pathGlobal.addRect(0, 0, 1, 1);
    g.pathColors[5].addRect(0, 0, 1, 1);
    g.PathCoilOn.addRect(0, 0, 1, 1);
    g.resetPaths();
    EXPECT_TRUE(g.pathGlobal.isEmpty());
    EXPECT_TRUE(g.pathColors[5].isEmpty());
    // The layers are reached by index, so a reset has to empty the six paths and not the
    // container. A fresh QPainterPath is odd-even, hence the check that winding is set again.
    EXPECT_EQ(g.pathColors.size(), 6u);
    EXPECT_EQ(g.pathColors[5].fillRule(), Qt::WindingFill);
    EXPECT_EQ(g.PathCoilOn.fillRule(), Qt::WindingFill);
}

TEST(MGraphicsTest, ThemeChangeRerendersTextsAndTheCanvasBackground)
{
    ProjectFixture f;
    auto e = f.add();
    e->setTag(QStringLiteral("-K"));
    e->setComment(QStringLiteral("fan"));
    // Each text stores its own colour, so changing the theme has to update existing texts too. The
    // MColors values are shared by the whole process and outlast the project: the last theme set
    // here stays in force for later tests.
    f.project->mGraphics->setTheme(THEME::LIGHT);
    // The canvas paints its background in the current colorBackground.
    EXPECT_EQ(MColors::colorBackground, MColors::colorBackgroundLight);
    EXPECT_EQ(e->nsTagNumbet->nsString.color, MColors::colorTagsLight);
    EXPECT_EQ(e->nsComment->nsString.color, MColors::colorCommentLight);
    f.project->mGraphics->setTheme(THEME::DARK);
    EXPECT_EQ(e->nsTagNumbet->nsString.color, MColors::colorTagsDark);
}

TEST(MGraphicsTest, TextPathSkipsSpacesButOutlinesTheRest)
{
    ProjectFixture f;
    const QPainterPath one = f.project->mGraphics->textPath(QStringLiteral("A"), 18);
    const QPainterPath spaced = f.project->mGraphics->textPath(QStringLiteral("A A"), 18);
    EXPECT_FALSE(one.isEmpty());
    // A space adds no outline but still advances the position, so the second "A" stands further
    // right; a text of spaces alone gives an empty path.
    EXPECT_GT(spaced.boundingRect().width(), one.boundingRect().width());
    EXPECT_TRUE(f.project->mGraphics->textPath(QStringLiteral(" "), 18).isEmpty());
}

}
