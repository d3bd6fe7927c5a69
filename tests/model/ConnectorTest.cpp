#include "support/ModelFixtures.h"

#include "components/setup/ElementsSetup.h"
#include "editor/Manager.h"
#include "model/Connector.h"
#include "model/ConnectorManager.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "render/MGraphics.h"
#include "simulation/Engine.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <array>

namespace {

using CT = CONNECTOR_TYPE;

std::shared_ptr<Connector> addWire(MProject& p, Node* a, Node* b)
{
    auto w = std::make_shared<Connector>(&p, a, b);
    p.mVisuals.push_back(w);
    return w;
}

std::array<double, 11> offsetsOf(const Connector& w)
{
    return {w.A1, w.A2, w.A3, w.A4, w.A5, w.A6, w.A7, w.B1, w.B2, w.B3, w.B4};
}

std::vector<QLineF> linesOf(const Connector& w)
{
    std::vector<QLineF> out;
    for (const auto& s : w.segments)
        out.emplace_back(s->x1, s->y1, s->x2, s->y2);
    return out;
}

// Selects the segment at index i by a tap on its middle and drags it by
// (dx, dy), at grid points as the editor gives them.
void dragSegment(Connector& w, std::size_t i, double dx, double dy)
{
    const Segment& s = *w.segments.at(i);
    const double mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
    ASSERT_TRUE(w.hitTest(mx, my));
    ASSERT_EQ(w.selectedSegment, &s);
    const double sx = platform::snapToGrid(mx, 30), sy = platform::snapToGrid(my, 30);
    w.beginMoveX(sx);
    w.beginMoveY(sy);
    w.moveTo(sx + dx, sy + dy);
}

// Two parts side by side, the RIGHT terminal of the first (centre (120, 30))
// wired to the LEFT terminal of the second (centre (300, 90)): they face each
// other, so the wire goes out to x 210, down, and in again.
struct WireFixture : ProjectFixture {
    std::shared_ptr<TwoTerminalPart> a = add(0, 0);
    std::shared_ptr<TwoTerminalPart> b = add(300, 60);
    std::shared_ptr<Connector> w = addWire(*project, a->node(1), b->node(0));
    MGraphics& g = *project->mGraphics;
    Engine& engine = *project->engine;

    void draw(QPainter* context = nullptr)
    {
        g.resetPaths();
        w->drawInContext(context, QRectF(0, 0, 10, 10));
    }
};

TEST(ConnectorTest, TheRouteIsDrawnAsOnePathOutAndBackAlongEachPiece)
{
    WireFixture f;
    ASSERT_EQ(f.w->connectorType, CT::RightLeft);
    f.draw();
    EXPECT_TRUE(f.g.MPath.isEmpty());
    const QPainterPath& p = f.g.pathGlobal;
    // Start of the first piece, then the ends of every piece in list order
    // (a line to where the path already is adds nothing, so the joint where
    // one piece starts at the end of the last shows once).
    const QPointF expected[] = {{125, 30}, {210, 30}, {210, 90}, {295, 90}, {210, 90}};
    ASSERT_EQ(p.elementCount(), 5);
    EXPECT_TRUE(p.elementAt(0).isMoveTo());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(QPointF(p.elementAt(i)), expected[i]) << i;
        if (i > 0) {
            EXPECT_TRUE(p.elementAt(i).isLineTo()) << i;
        }
    }
    EXPECT_TRUE(f.g.pathSelected.isEmpty());
}

TEST(ConnectorTest, DrawingFilesTheRouteByStateAndSelection)
{
    struct Case {
        bool simulating, selected;
        VALUE value;
        QPainterPath MGraphics::*layer;
    };
    const Case cases[] = {
        {false, false, VALUE::NONE, &MGraphics::pathGlobal},
        {false, true, VALUE::NONE, &MGraphics::pathSelected},
        {false, false, VALUE::L1, &MGraphics::pathGlobal},
        {true, false, VALUE::L1, &MGraphics::PathL1},
        {true, true, VALUE::N, &MGraphics::PathN},
        {true, false, VALUE::PE, &MGraphics::PathPE},
        {true, true, VALUE::NONE, &MGraphics::pathGlobal},
        {true, false, VALUE::MOTOR, &MGraphics::pathGlobal},
        {true, false, VALUE::ZERO, &MGraphics::pathGlobal},
    };
    WireFixture f;
    for (const Case& c : cases) {
        f.engine.IsSimulating = c.simulating;
        f.w->isSelected = c.selected;
        f.w->value = c.value;
        f.draw();
        int filled = 0;
        for (QPainterPath MGraphics::*layer : {&MGraphics::pathGlobal, &MGraphics::pathSelected, &MGraphics::PathL1,
                                               &MGraphics::PathN, &MGraphics::PathPE}) {
            const bool here = !(f.g.*layer).isEmpty();
            filled += here;
            EXPECT_EQ(here, layer == c.layer) << "simulating " << c.simulating << ", selected " << c.selected
                                              << ", value " << static_cast<int>(c.value);
        }
        EXPECT_EQ(filled, 1);
        EXPECT_TRUE(f.g.MPath.isEmpty());
    }
}

TEST(ConnectorTest, ASelectedWireOutlinesOnlyItsDraggablePieces)
{
    WireFixture f;
    // The middle piece runs from (210, 30) to (210, 90); its outline is the
    // rectangle (195, 45)-(225, 75), 15 short of both ends. The first piece's
    // would reach down to y 45.
    auto paint = [&f](bool selected) {
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        f.w->isSelected = selected;
        f.draw(&painter);
        painter.end();
        return image;
    };
    const QImage selected = paint(true);
    const QColor edge = selected.pixelColor(195, 60);
    EXPECT_GT(edge.alpha(), 0);
    EXPECT_GT(edge.red(), edge.blue());
    EXPECT_EQ(selected.pixelColor(210, 75).alpha() > 0, true) << "bottom edge of the middle outline";
    EXPECT_EQ(selected.pixelColor(210, 100).alpha(), 0) << "the outline stops short of the corner";
    EXPECT_EQ(selected.pixelColor(150, 45).alpha(), 0) << "the end piece has no outline";
    EXPECT_EQ(selected.pixelColor(150, 15).alpha(), 0) << "the end piece has no outline";

    const QImage plain = paint(false);
    EXPECT_EQ(plain.pixelColor(195, 60).alpha(), 0) << "an unselected wire has no outline";

    // A middle piece one grid step long cannot be picked up: no outline.
    f.b->beginMoveX(300);
    f.b->beginMoveY(60);
    f.b->moveTo(300, 30);
    f.w->updateRoute();
    ASSERT_EQ(f.w->segments[1]->y2 - f.w->segments[1]->y1, 30);
    const QImage short_ = paint(true);
    EXPECT_EQ(short_, plain);

    f.w->isSelected = true;
    f.draw(nullptr); // headless: the layers only
    EXPECT_FALSE(f.g.pathSelected.isEmpty());
}

TEST(ConnectorTest, DrawingWithoutServicesDoesOnlyWhatNeedsNothingOfThem)
{
    WireFixture f;
    const std::vector<QLineF> before = linesOf(*f.w);

    // Without the router the pieces are drawn as they stand.
    f.project->connectorManager.reset();
    f.b->setLocation(600, 300);
    f.draw();
    EXPECT_EQ(linesOf(*f.w), before);
    EXPECT_FALSE(f.g.pathGlobal.isEmpty());

    // Without the engine nothing is filed and the scratch path is left empty.
    f.project->engine.reset();
    f.draw();
    EXPECT_TRUE(f.g.pathGlobal.isEmpty());
    EXPECT_TRUE(f.g.MPath.isEmpty());

    // Without the renderer there is nothing to draw into.
    f.project->mGraphics.reset();
    f.w->drawInContext(nullptr, QRectF());
}

TEST(ConnectorTest, AWireMadeDuringARunCarriesThePotentialOfItsEnds)
{
    ProjectFixture f;
    auto a = f.add(0, 0);
    auto b = f.add(300, 0);
    Engine& e = *f.project->engine;
    e.CanUpdateGen = false;
    b->node(0)->value = VALUE::L2;

    auto editing = addWire(*f.project, a->node(1), b->node(0));
    EXPECT_EQ(editing->value, VALUE::NONE);
    EXPECT_FALSE(e.CanUpdateLoads);

    e.IsSimulating = true;
    auto running = addWire(*f.project, a->node(1), b->node(0));
    EXPECT_TRUE(running->isEnabled);
    EXPECT_EQ(running->value, VALUE::L2);
    EXPECT_TRUE(e.CanUpdateLoads);
    EXPECT_TRUE(e.CanUpdateGen);

    running->resetState();
    EXPECT_EQ(running->value, VALUE::NONE);
    EXPECT_TRUE(running->isEnabled);
}

TEST(ConnectorTest, RemovingAWireTakesItOutOfTheListAndBothEnds)
{
    WireFixture f;
    dragSegment(*f.w, 1, 30, 0);
    ASSERT_NE(f.w->selectedSegment, nullptr);
    std::weak_ptr<Connector> gone = f.w;
    Connector* raw = f.w.get();
    f.w.reset(); // the project's list is now its only owner
    raw->remove();
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(f.project->mVisuals.size(), 2u);
    EXPECT_TRUE(f.a->node(1)->baseConnectorList.empty());
    EXPECT_TRUE(f.b->node(0)->baseConnectorList.empty());
}

TEST(ConnectorTest, RemovedWireKeepsNoSegmentsAndSavesNothing)
{
    WireFixture f;
    dragSegment(*f.w, 1, 30, 0);
    f.w->remove();
    EXPECT_TRUE(f.w->segments.empty());
    EXPECT_EQ(f.w->selectedSegment, nullptr);
    EXPECT_EQ(f.w->mProject, nullptr);
    EXPECT_TRUE(f.w->toSaveLine().isEmpty());
    f.w->moveTo(300, 300); // nothing selected: nothing happens
    EXPECT_FALSE(f.w->hitTest(210, 60));
}

TEST(ConnectorTest, AWireFromATerminalToItselfIsHarmless)
{
    ProjectFixture f;
    auto a = f.add(0, 0);
    const std::shared_ptr<Node> n = a->nodeList[0]; // outlives the component's removal below
    auto w = addWire(*f.project, n.get(), n.get());
    EXPECT_EQ(n->baseConnectorList.size(), 2u);
    // Both ends leave to the left: out to the stub end and back.
    ASSERT_EQ(w->connectorType, CT::LeftLeft);
    EXPECT_EQ(linesOf(*w), (std::vector<QLineF>{{-5, 30, -30, 30}, {-30, 30, -30, 30}, {-5, 30, -30, 30}}));

    w->isSelected = true;
    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    w->drawInContext(&painter, QRectF());
    painter.end();

    // The terminal's middle stays free of its own wire; the degenerate middle
    // piece is hit around its point and drags the loop further out.
    EXPECT_FALSE(w->hitTest(0, 30));
    ASSERT_TRUE(w->hitTest(-30, 30));
    EXPECT_EQ(w->selectedSegment, w->segments[1].get());
    w->beginMoveX(-30);
    w->beginMoveY(30);
    w->moveTo(-90, 30);
    f.project->connectorManager->routeConnector(*w);
    EXPECT_EQ(w->A1, -60);
    EXPECT_EQ(linesOf(*w), (std::vector<QLineF>{{-5, 30, -90, 30}, {-90, 30, -90, 30}, {-5, 30, -90, 30}}));
    EXPECT_EQ(w->toSaveLine(), QStringLiteral("Connector@1@1@10@10@-60@0@0@0@0@0@0@-90@0@0@0"));

    // Deleting the component takes the wire, held twice at its terminal, once.
    std::weak_ptr<Connector> gone = w;
    w.reset();
    a->remove();
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(n->baseConnectorList.empty());
    EXPECT_EQ(f.project->mVisuals.size(), 1u);
}

TEST(ConnectorTest, ADraggedRouteFollowsAMovedComponent)
{
    WireFixture f;
    dragSegment(*f.w, 1, 60, 0);
    f.b->beginMoveX(300);
    f.b->beginMoveY(60);
    f.b->moveTo(330, 120); // still facing: the same route
    f.draw();
    ASSERT_EQ(f.w->connectorType, CT::RightLeft);
    EXPECT_EQ(f.w->A3, 60);
    // Stub ends 150 and 300: snap(60 + 225) = 300 (halves go to the even step).
    EXPECT_EQ(linesOf(*f.w), (std::vector<QLineF>{{125, 30, 300, 30}, {300, 30, 300, 150}, {325, 150, 300, 150}}));
}

// Everything a reader can learn of a route.
struct Route {
    CT type;
    std::vector<QLineF> lines;
    std::vector<QRectF> bounds;
    bool operator==(const Route&) const = default;
};

Route routeOf(const Connector& w)
{
    Route r{w.connectorType, linesOf(w), {}};
    for (const auto& s : w.segments)
        r.bounds.push_back(s->bound);
    return r;
}

TEST(ConnectorTest, AWireIsRightForItsReadersWithoutADrawing)
{
    // Each case starts from the facing pair with its middle piece dragged 60
    // to the right, then moves and turns the parts as the editor would.
    struct Case {
        const char* what;
        QPointF bTo;     // where the second part is moved
        int aRotation;   // the first part's rotation index
    };
    const Case cases[] = {
        {"second part moved, the route keeps its shape", {330, 120}, 0},
        {"second part moved behind the first, a new shape", {-300, 60}, 0},
        {"first part turned a quarter", {300, 60}, 1},
        {"first part turned half round, second moved", {360, 180}, 2},
    };
    auto prepared = [](const Case& c) {
        auto f = std::make_unique<WireFixture>();
        dragSegment(*f->w, 1, 60, 0);
        f->w->toSaveLine(); // the drag is read once, as a save would
        f->b->beginMoveX(f->b->location().x());
        f->b->beginMoveY(f->b->location().y());
        f->b->moveTo(c.bTo.x(), c.bTo.y());
        f->a->setRotationIndex(c.aRotation);
        return f;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What a painted frame gives.
        const QString before = prepared({"", {300, 60}, 0})->w->toSaveLine();
        auto painted = prepared(c);
        painted->project->manager->bounds = QRectF(-1000, -1000, 3000, 3000);
        QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painted->g.drawFrame(painter);
        painter.end();
        const QString line = painted->w->toSaveLine();
        const Route route = routeOf(*painted->w);
        ASSERT_NE(line, before) << "the case must change the route";

        // The same steps read without a frame: the save line first.
        auto saved = prepared(c);
        EXPECT_EQ(saved->w->toSaveLine(), line);
        EXPECT_EQ(routeOf(*saved->w), route);

        // And a hit test first: every piece is found where the frame drew it,
        // and nothing where the old route ran.
        auto hit = prepared(c);
        for (std::size_t i = 0; i < route.lines.size(); ++i) {
            const QRectF& b = route.bounds[i];
            if (b.isEmpty())
                continue;
            EXPECT_TRUE(hit->w->hitTest(b.center().x(), b.center().y())) << "piece " << i;
        }
        EXPECT_EQ(routeOf(*hit->w), route);
        EXPECT_EQ(hit->w->toSaveLine(), line);
        // Nothing of the wire where no piece of the drawn route lies.
        const QPointF oldMiddle(270, 60);
        const bool onRoute = std::any_of(route.bounds.begin(), route.bounds.end(),
                                         [&](const QRectF& b) { return platform::rectContains(b, oldMiddle.x(), oldMiddle.y()); });
        EXPECT_EQ(hit->w->hitTest(oldMiddle.x(), oldMiddle.y()), onRoute);
    }
}

TEST(ConnectorTest, AnUnchangedWireIsNotRoutedAgain)
{
    // A drag of the route's shape by hand leaves the offsets the router would
    // not choose; only a change of what the route is laid out from re-routes.
    WireFixture f;
    ASSERT_EQ(f.w->connectorType, CT::RightLeft);
    Segment* middle = f.w->segments.at(1).get();
    middle->x1 = middle->x2 = 999; // not what a routing would give
    f.w->toSaveLine();
    f.w->hitTest(0, 0);
    f.draw();
    EXPECT_EQ(f.w->segments.at(1)->x1, 999) << "nothing changed: no routing";

    f.b->setLocation(300, 90);
    f.w->toSaveLine();
    EXPECT_EQ(f.w->segments.at(1)->x1, 210) << "a moved end: routed again";

    f.w->segments.at(1)->x1 = 999;
    f.w->A3 = 30;
    f.w->hitTest(0, 0);
    EXPECT_EQ(f.w->segments.at(1)->x1, 240) << "a changed offset: routed again";
}

// --- Saving and reading back

// What the circuit-file reader does with a wire record: find both ends by
// component and terminal identifier (the last component bearing the
// identifier wins), make the wire, then set the eleven offsets from the record.
std::shared_ptr<Connector> readWire(MProject& p, const QString& line)
{
    const QStringList f = line.split(QLatin1Char('@'), Qt::KeepEmptyParts);
    if (f.size() != 16 || f[0] != QLatin1String("Connector"))
        return nullptr;
    auto terminal = [&p](const QString& component, const QString& terminal) -> Node* {
        const auto cid = platform::parseInt(component);
        const auto tid = platform::parseInt(terminal);
        for (auto it = p.mVisuals.rbegin(); cid && tid && it != p.mVisuals.rend(); ++it) {
            Element* e = as<Element>(it->get());
            if (!e || e->iD != *cid)
                continue;
            for (const auto& n : e->nodeList)
                if (n->iD == *tid)
                    return n.get();
            return nullptr;
        }
        return nullptr;
    };
    Node* n1 = terminal(f[3], f[1]);
    Node* n2 = terminal(f[4], f[2]);
    if (!n1 || !n2)
        return nullptr;
    auto w = std::make_shared<Connector>(&p, n1, n2);
    double* offsets[] = {&w->A1, &w->A2, &w->A3, &w->A4, &w->A5, &w->A6, &w->A7, &w->B1, &w->B2, &w->B3, &w->B4};
    for (int i = 0; i < 11; ++i)
        *offsets[i] = platform::parseDouble(f[5 + i]).value_or(0);
    p.mVisuals.push_back(w);
    return w;
}

TEST(ConnectorTest, AWireIsHitExactlyOnItsSegmentsAfterEveryRoute)
{
    ProjectFixture f;
    auto a = f.add();
    auto b = f.add(300, 180);
    auto w = addWire(*f.project, a->node(1), b->node(0));
    const auto onASegment = [&](double x, double y) {
        for (const auto& s : w->segments)
            if (platform::rectContains(s->bound, x, y))
                return true;
        return false;
    };
    // Routed when made, after its end has moved on the same side (same shape
    // of route), and after it has moved round to the other side (new shape).
    for (int route = 0; route < 3; ++route) {
        if (route == 1)
            b->setLocation(b->location() + QPointF(240, 150));
        if (route == 2)
            b->setLocation(-900, 600);
        f.project->connectorManager->routeConnector(*w);
        for (double x = -1000; x <= 500; x += 7.5)
            for (double y = -100; y <= 800; y += 7.5)
                ASSERT_EQ(w->hitTest(x, y), onASegment(x, y)) << route << " at " << x << ", " << y;
    }
}

TEST(ConnectorTest, OffsetsSurviveSavingReadingAndTheFirstDrawing)
{
    // A LEFT terminal wired to a RIGHT one beyond it (the second part is
    // turned half round): the five-piece route, all three middle pieces dragged.
    ProjectFixture src;
    auto a = src.add(0, 0);
    auto b = src.add(60, 300);
    b->setRotationIndex(2);
    auto w = addWire(*src.project, a->node(0), b->node(0));
    ASSERT_EQ(w->connectorType, CT::LeftRight);
    dragSegment(*w, 1, -60, 30);
    src.project->connectorManager->routeConnector(*w);
    dragSegment(*w, 2, 30, 60);
    src.project->connectorManager->routeConnector(*w);
    dragSegment(*w, 3, 90, 0);
    w->drawInContext(nullptr, QRectF());
    EXPECT_EQ(w->B1, -60);
    EXPECT_EQ(w->B3, 60);
    EXPECT_EQ(w->B2, 90);
    const QString line = w->toSaveLine();
    EXPECT_EQ(line, QStringLiteral("Connector@1@1@10@11@-90@300@0@0@240@0@0@-60@90@60@0"));

    // Read back with the components first made at positions that would give
    // other routes, then turned and placed as their records say.
    for (const QPointF& provisional : {QPointF(0, 0), QPointF(-600, 0), QPointF(900, -900)}) {
        SCOPED_TRACE(testing::Message() << "made at " << provisional.x() << "," << provisional.y());
        ProjectFixture dst;
        for (const auto& original : {a, b}) {
            auto e = Element::create<TwoTerminalPart>(dst.project.get(), provisional.x(), provisional.y());
            e->iD = original->iD;
            e->setRotationIndex(original->index4Rotation);
            e->setLocation(original->location());
            dst.project->mVisuals.push_back(e);
        }
        auto read = readWire(*dst.project, line);
        ASSERT_NE(read, nullptr);
        read->drawInContext(nullptr, QRectF());
        EXPECT_EQ(read->connectorType, CT::LeftRight);
        EXPECT_EQ(offsetsOf(*read), offsetsOf(*w));
        EXPECT_EQ(linesOf(*read), linesOf(*w));
        EXPECT_EQ(read->toSaveLine(), line);
    }
}

TEST(ConnectorTest, NoRecordWithoutTheProjectOrItsSetUpService)
{
    WireFixture f;
    EXPECT_FALSE(f.w->toSaveLine().isEmpty());
    f.project->elementsSetup.reset();
    EXPECT_TRUE(f.w->toSaveLine().isEmpty());
}

}
