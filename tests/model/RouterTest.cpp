#include "support/ModelFixtures.h"

#include "model/Connector.h"
#include "model/ConnectorManager.h"
#include "platform/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

using CT = CONNECTOR_TYPE;
using ST = SEGMENT_TYPE;
constexpr DIRECTION L = DIRECTION::LEFT, T = DIRECTION::TOP, R = DIRECTION::RIGHT, B = DIRECTION::BOTTOM;

// A wire end: the side it leaves on and the centre of its 10 x 10 square.
// Edge point and stub end of a terminal centred at (cx, cy):
//   LEFT   (cx - 5, cy), stub x cx - 30      RIGHT  (cx + 5, cy), stub x cx + 30
//   TOP    (cx, cy - 5), stub y cy - 30      BOTTOM (cx, cy + 5), stub y cy + 30
struct End {
    DIRECTION d;
    double cx, cy;
};

struct Seg {
    double x1, y1, x2, y2;
    bool operator==(const Seg&) const = default;
};

void PrintTo(const Seg& s, std::ostream* os) { *os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")"; }

std::vector<Seg> segmentsOf(const Connector& w)
{
    std::vector<Seg> out;
    for (const auto& s : w.segments)
        out.push_back({s->x1, s->y1, s->x2, s->y2});
    return out;
}

std::vector<ST> typesOf(const Connector& w)
{
    std::vector<ST> out;
    for (const auto& s : w.segments)
        out.push_back(s->segmentType);
    return out;
}

// Free-standing terminals, placed where a case needs them.
struct Terminals : ProjectFixture {
    std::vector<std::unique_ptr<Node>> nodes;

    Node* make(End e)
    {
        nodes.push_back(std::make_unique<Node>(project.get(), nullptr, QString(), e.d,
                                               static_cast<std::int64_t>(nodes.size() + 1), NATURE::CONTACT));
        put(*nodes.back(), e.cx, e.cy);
        return nodes.back().get();
    }

    static void put(Node& n, double cx, double cy) { n.place(QPointF(cx - 5, cy - 5)); }

    std::shared_ptr<Connector> wire(End p, End q)
    {
        Node* first = make(p); // nodes[k] is the k-th end made
        Node* second = make(q);
        return std::make_shared<Connector>(project.get(), first, second);
    }

    void route(Connector& w) { project->connectorManager->routeConnector(w); }
};

// Every route is one unbroken line of axis-parallel pieces from one
// terminal's edge point to the other's.
void expectConnected(const Connector& w)
{
    ASSERT_FALSE(w.segments.empty());
    auto touches = [](const Segment& s, double x, double y) {
        return (s.x1 == x && s.y1 == y) || (s.x2 == x && s.y2 == y);
    };
    for (std::size_t i = 0; i < w.segments.size(); ++i) {
        const Segment& s = *w.segments[i];
        EXPECT_TRUE(s.x1 == s.x2 || s.y1 == s.y2) << "segment " << i << " is not axis-parallel";
        if (i + 1 < w.segments.size()) {
            const Segment& n = *w.segments[i + 1];
            EXPECT_TRUE(touches(n, s.x1, s.y1) || touches(n, s.x2, s.y2)) << "gap after segment " << i;
        }
    }
    const Node& p = *w.node1;
    const Node& q = *w.node2;
    const Segment& first = *w.segments.front();
    const Segment& last = *w.segments.back();
    const bool pFirst = touches(first, p.connectorX1, p.connectorY1) && touches(last, q.connectorX1, q.connectorY1);
    const bool qFirst = touches(first, q.connectorX1, q.connectorY1) && touches(last, p.connectorX1, p.connectorY1);
    EXPECT_TRUE(pFirst || qFirst) << "the route does not join both edge points";
}

// --- Choosing and laying out: one row per route.

struct RouteCase {
    CT route;
    End p, q;
    std::vector<Seg> segments;
};

// The corner routes put the terminal leaving sideways (H) in either place:
// the RightTop and RightBottom rows have it as P, the LeftTop and LeftBottom
// rows as Q. The upright terminal (V) is at (200, 200) in all of them.
const std::vector<RouteCase>& routeCases()
{
    static const std::vector<RouteCase> cases = {
        {CT::BottomBottom, {B, 100, 100}, {B, 220, 160}, {{100, 105, 100, 190}, {100, 190, 220, 190}, {220, 165, 220, 190}}},
        {CT::TopTop, {T, 100, 100}, {T, 220, 160}, {{100, 95, 100, 70}, {100, 70, 220, 70}, {220, 155, 220, 70}}},
        {CT::BottomTop, {B, 100, 100}, {T, 220, 250}, {{100, 105, 100, 180}, {100, 180, 220, 180}, {220, 180, 220, 245}}},
        {CT::BottomTop, {T, 220, 250}, {B, 100, 100}, {{220, 245, 220, 180}, {220, 180, 100, 180}, {100, 180, 100, 105}}},
        {CT::TopBottom, {B, 100, 200}, {T, 220, 100},
         {{100, 205, 100, 230}, {150, 230, 100, 230}, {150, 230, 150, 70}, {150, 70, 220, 70}, {220, 95, 220, 70}}},
        {CT::LeftLeft, {L, 100, 100}, {L, 40, 160}, {{95, 100, 10, 100}, {10, 100, 10, 160}, {35, 160, 10, 160}}},
        {CT::RightRight, {R, 100, 100}, {R, 40, 160}, {{105, 100, 130, 100}, {130, 100, 130, 160}, {45, 160, 130, 160}}},
        {CT::LeftRight, {L, 100, 100}, {R, 160, 220},
         {{95, 100, 70, 100}, {70, 100, 70, 150}, {70, 150, 190, 150}, {190, 220, 190, 150}, {190, 220, 165, 220}}},
        {CT::RightLeft, {R, 100, 100}, {L, 220, 160}, {{105, 100, 150, 100}, {150, 100, 150, 160}, {215, 160, 150, 160}}},

        {CT::RightTop1, {R, 100, 100}, {T, 200, 200}, {{105, 100, 200, 100}, {200, 195, 200, 100}}},
        {CT::RightTop2, {R, 220, 100}, {T, 200, 200},
         {{225, 100, 250, 100}, {250, 100, 250, 150}, {250, 150, 200, 150}, {200, 195, 200, 150}}},
        {CT::RightTop3, {R, 100, 260}, {T, 200, 200},
         {{105, 260, 150, 260}, {150, 260, 150, 170}, {150, 170, 200, 170}, {200, 195, 200, 170}}},
        {CT::RightTop4, {R, 220, 260}, {T, 200, 200},
         {{225, 260, 250, 260}, {250, 260, 250, 170}, {250, 170, 200, 170}, {200, 195, 200, 170}}},

        {CT::LeftTop1, {T, 200, 200}, {L, 300, 100}, {{295, 100, 200, 100}, {200, 195, 200, 100}}},
        {CT::LeftTop2, {T, 200, 200}, {L, 180, 100},
         {{175, 100, 150, 100}, {150, 100, 150, 150}, {150, 150, 200, 150}, {200, 195, 200, 150}}},
        {CT::LeftTop3, {T, 200, 200}, {L, 300, 260},
         {{295, 260, 240, 260}, {240, 260, 240, 170}, {240, 170, 200, 170}, {200, 195, 200, 170}}},
        {CT::LeftTop4, {T, 200, 200}, {L, 180, 260},
         {{175, 260, 150, 260}, {150, 260, 150, 170}, {150, 170, 200, 170}, {200, 195, 200, 170}}},

        {CT::RightBottom1, {R, 100, 300}, {B, 200, 200}, {{105, 300, 200, 300}, {200, 205, 200, 300}}},
        {CT::RightBottom2, {R, 220, 300}, {B, 200, 200},
         {{225, 300, 250, 300}, {250, 300, 250, 240}, {250, 240, 200, 240}, {200, 205, 200, 240}}},
        {CT::RightBottom3, {R, 100, 140}, {B, 200, 200},
         {{105, 140, 150, 140}, {150, 140, 150, 230}, {150, 230, 200, 230}, {200, 205, 200, 230}}},
        {CT::RightBottom4, {R, 220, 140}, {B, 200, 200},
         {{225, 140, 250, 140}, {250, 140, 250, 230}, {250, 230, 200, 230}, {200, 205, 200, 230}}},

        {CT::LeftBottom1, {B, 200, 200}, {L, 300, 300}, {{295, 300, 200, 300}, {200, 205, 200, 300}}},
        {CT::LeftBottom2, {B, 200, 200}, {L, 180, 300},
         {{175, 300, 150, 300}, {150, 300, 150, 240}, {150, 240, 200, 240}, {200, 205, 200, 240}}},
        {CT::LeftBottom3, {B, 200, 200}, {L, 300, 140},
         {{295, 140, 240, 140}, {240, 140, 240, 230}, {240, 230, 200, 230}, {200, 205, 200, 230}}},
        {CT::LeftBottom4, {B, 200, 200}, {L, 180, 140},
         {{175, 140, 150, 140}, {150, 140, 150, 230}, {150, 230, 200, 230}, {200, 205, 200, 230}}},
    };
    return cases;
}

// The pieces of each shape that can be dragged; every other piece is NONE.
std::vector<ST> draggableOf(CT route)
{
    constexpr ST _ = ST::NONE;
    switch (route) {
    case CT::BottomBottom: return {_, ST::HORIZONTAL_BOTTOM, _};
    case CT::TopTop: return {_, ST::HORIZONTAL_TOP, _};
    case CT::BottomTop: return {_, ST::HORIZONTAL, _};
    case CT::TopBottom: return {_, ST::HORIZONTAL_TOP, ST::VERTICAL, ST::HORIZONTAL_BOTTOM, _};
    case CT::LeftLeft: return {_, ST::VERTICAL_LEFT, _};
    case CT::RightRight: return {_, ST::VERTICAL_RIGHT, _};
    case CT::LeftRight: return {_, ST::VERTICAL_LEFT, ST::HORIZONTAL, ST::VERTICAL_RIGHT, _};
    case CT::RightLeft: return {_, ST::VERTICAL, _};
    case CT::RightTop1:
    case CT::LeftTop1:
    case CT::RightBottom1:
    case CT::LeftBottom1: return {_, _};
    default: return {_, ST::VERTICAL, ST::HORIZONTAL_TOP, _};
    }
}

TEST(RouterTest, EveryRouteIsChosenAndLaidOutFromItsTerminals)
{
    std::vector<CT> seen;
    for (const RouteCase& c : routeCases()) {
        SCOPED_TRACE(testing::Message() << "route " << static_cast<int>(c.route));
        Terminals f;
        auto w = f.wire(c.p, c.q);
        EXPECT_EQ(w->connectorType, c.route);
        EXPECT_EQ(segmentsOf(*w), c.segments);
        EXPECT_EQ(typesOf(*w), draggableOf(c.route));
        expectConnected(*w);
        seen.push_back(c.route);
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    EXPECT_EQ(seen.size(), 24u);
}

TEST(RouterTest, ChoiceAtTheBoundaries)
{
    struct Case {
        End p, q;
        CT route;
    };
    const Case cases[] = {
        // Stub ends level count as facing: RIGHT stub x 75, LEFT stub x 75.
        {{R, 45, 100}, {L, 105, 160}, CT::RightLeft},
        {{L, 105, 160}, {R, 45, 100}, CT::RightLeft},
        {{R, 46, 100}, {L, 105, 160}, CT::LeftRight},
        // BOTTOM stub y 175 and TOP stub y 235 face each other; swapped they face away.
        {{B, 100, 145}, {T, 200, 265}, CT::BottomTop},
        {{B, 100, 205}, {T, 200, 205}, CT::TopBottom},
        // Stub ends level (y 130) count as facing.
        {{B, 100, 100}, {T, 200, 160}, CT::BottomTop},
        {{B, 100, 101}, {T, 200, 160}, CT::TopBottom},
        // Corners around an upright terminal at (200, 200): "open" compares
        // H's edge y with V's stub end, "reachable" H's stub end with V's edge x.
        {{R, 170, 170}, {T, 200, 200}, CT::RightTop1},
        {{R, 170, 171}, {T, 200, 200}, CT::RightTop3},
        {{R, 171, 170}, {T, 200, 200}, CT::RightTop2},
        {{L, 230, 170}, {T, 200, 200}, CT::LeftTop1},
        {{L, 229, 170}, {T, 200, 200}, CT::LeftTop2},
        {{R, 170, 230}, {B, 200, 200}, CT::RightBottom1},
        {{R, 170, 229}, {B, 200, 200}, CT::RightBottom3},
        {{L, 229, 229}, {B, 200, 200}, CT::LeftBottom4},
    };
    for (const Case& c : cases) {
        Terminals f;
        EXPECT_EQ(f.wire(c.p, c.q)->connectorType, c.route)
            << "P " << static_cast<int>(c.p.d) << " at (" << c.p.cx << "," << c.p.cy << "), Q "
            << static_cast<int>(c.q.d) << " at (" << c.q.cx << "," << c.q.cy << ")";
    }
}

TEST(RouterTest, FacingUpAndDownMeetHalfWayOnTheGridWhicheverEndComesFirst)
{
    // Stub ends at 175 and 235: the run lies at snap(205) = 210.
    for (bool bottomFirst : {true, false}) {
        Terminals f;
        const End bottom{B, 100, 145}, top{T, 200, 265};
        auto w = bottomFirst ? f.wire(bottom, top) : f.wire(top, bottom);
        ASSERT_EQ(w->connectorType, CT::BottomTop);
        EXPECT_EQ(w->segments[1]->y1, 210);
        EXPECT_EQ(w->segments[1]->y2, 210);
    }
}

TEST(RouterTest, RoutingAgainWithTheSameTerminalsChangesNothing)
{
    for (const RouteCase& c : routeCases()) {
        Terminals f;
        auto w = f.wire(c.p, c.q);
        w->A3 = 30;
        w->B3 = 30;
        f.route(*w);
        const std::vector<Seg> once = segmentsOf(*w);
        const Segment* first = w->segments.front().get();
        const double offsets[] = {w->A1, w->A2, w->A3, w->A4, w->A5, w->B1, w->B2, w->B3};
        f.route(*w);
        EXPECT_EQ(segmentsOf(*w), once);
        EXPECT_EQ(w->segments.front().get(), first) << "the same shape keeps its segments";
        const double again[] = {w->A1, w->A2, w->A3, w->A4, w->A5, w->B1, w->B2, w->B3};
        EXPECT_TRUE(std::equal(std::begin(offsets), std::end(offsets), std::begin(again)));
    }
}

TEST(RouterTest, ANewShapeForgetsTheOffsetsAndMovingBackDoesNotRestoreThem)
{
    Terminals f;
    auto w = f.wire({B, 100, 145}, {T, 200, 265});
    ASSERT_EQ(w->connectorType, CT::BottomTop);
    w->A3 = 60;
    w->A6 = 7;
    w->B4 = 9;
    f.route(*w);
    EXPECT_EQ(w->segments[1]->y1, 270);

    Node& top = *f.nodes[1];
    Terminals::put(top, 200, 115); // now above the BOTTOM terminal: they face away
    f.route(*w);
    EXPECT_EQ(w->connectorType, CT::TopBottom);
    EXPECT_EQ(w->segments.size(), 5u);
    for (double v : {w->A3, w->A6, w->A7, w->B1, w->B2, w->B3, w->B4})
        EXPECT_EQ(v, 0);

    Terminals::put(top, 200, 265);
    f.route(*w);
    EXPECT_EQ(w->connectorType, CT::BottomTop);
    EXPECT_EQ(w->A3, 0);
    EXPECT_EQ(w->segments[1]->y1, 210);
}

TEST(RouterTest, OffsetsFollowTheTerminalsWhileTheShapeStays)
{
    Terminals f;
    auto w = f.wire({B, 100, 145}, {T, 200, 265});
    w->A3 = 60;
    Terminals::put(*f.nodes[1], 320, 325); // further down and right: still facing
    f.route(*w);
    ASSERT_EQ(w->connectorType, CT::BottomTop);
    EXPECT_EQ(w->A3, 60);
    // Stub ends 175 and 295: snap(60 + 235) = 300.
    EXPECT_EQ(segmentsOf(*w), (std::vector<Seg>{{100, 150, 100, 300}, {100, 300, 320, 300}, {320, 300, 320, 320}}));
}

TEST(RouterTest, RoutesFollowComponentsThroughEveryRotationAndMove)
{
    // Two 120 x 60 parts with a LEFT and a RIGHT terminal; every rotation of
    // either gives every pair of directions, and each route joins both ends.
    ProjectFixture f;
    auto a = f.add(0, 0);
    auto b = f.add(300, 240);
    std::vector<std::shared_ptr<Connector>> wires;
    for (std::size_t i = 0; i < 2; ++i)
        for (std::size_t j = 0; j < 2; ++j)
            wires.push_back(std::make_shared<Connector>(f.project.get(), a->node(i), b->node(j)));
    for (const QPointF& where : {QPointF(300, 240), QPointF(-240, 90), QPointF(30, -300), QPointF(60, 30)}) {
        b->setLocation(where);
        for (int ra = 0; ra < 4; ++ra) {
            a->setRotationIndex(ra);
            for (int rb = 0; rb < 4; ++rb) {
                b->setRotationIndex(rb);
                for (const auto& w : wires) {
                    SCOPED_TRACE(testing::Message() << "b at " << where.x() << "," << where.y() << " R" << ra << "/R" << rb);
                    f.project->connectorManager->routeConnector(*w);
                    EXPECT_NE(w->connectorType, CT::NONE);
                    expectConnected(*w);
                }
            }
        }
    }
}

// --- Hit rectangles

// A piece is hit 15 on each side of its line and, along it, from 15 past
// its start to 15 before its end; a piece shorter than 30 on the stretch
// 30 - L long about its middle; a piece exactly 30 long nowhere.
TEST(RouterTest, HitRectanglesStopFifteenShortOfBothEnds)
{
    struct Case {
        const char* name;
        End p, q;
        std::size_t segment;
        Seg piece;
        QRectF bound;
    };
    const Case cases[] = {
        {"90 long", {B, 0, 70}, {B, 90, 70}, 1, {0, 100, 90, 100}, QRectF(15, 85, 60, 30)},
        // RightLeft: the middle piece is as long as the terminals are apart in y.
        {"60 long", {R, 100, 100}, {L, 220, 160}, 1, {150, 100, 150, 160}, QRectF(135, 115, 30, 30)},
        {"40 long", {R, 100, 100}, {L, 220, 140}, 1, {150, 100, 150, 140}, QRectF(135, 115, 30, 10)},
        {"30 long", {R, 100, 100}, {L, 220, 130}, 1, {150, 100, 150, 130}, QRectF(135, 115, 30, 0)},
        {"20 long", {R, 100, 100}, {L, 220, 120}, 1, {150, 100, 150, 120}, QRectF(135, 105, 30, 10)},
        {"a point", {R, 100, 100}, {L, 220, 100}, 1, {150, 100, 150, 100}, QRectF(135, 85, 30, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Terminals f;
        auto w = f.wire(c.p, c.q);
        ASSERT_EQ(segmentsOf(*w)[c.segment], c.piece);
        Segment* s = w->segments[c.segment].get();
        EXPECT_EQ(s->bound, c.bound);

        // A tap on the middle of the piece picks it up unless its band is
        // empty: then nothing is hit there and a drag moves nothing.
        const bool hittable = !c.bound.isEmpty();
        const QPointF middle((c.piece.x1 + c.piece.x2) / 2, (c.piece.y1 + c.piece.y2) / 2);
        EXPECT_EQ(w->hitTest(middle.x(), middle.y()), hittable);
        EXPECT_EQ(w->selectedSegment, hittable ? s : nullptr);
        const double moved = c.p.d == B ? w->A1 : w->A3; // the offset a drag of this piece sets
        w->beginMoveX(150);
        w->beginMoveY(120);
        w->moveTo(150 + 60, 120 + 60);
        EXPECT_EQ((c.p.d == B ? w->A1 : w->A3) - moved, hittable ? 60 : 0);
    }
}

TEST(RouterTest, HitRectanglesLeaveCornersAndTerminalsFree)
{
    // BottomTop from (100, 105) down to the run at y 180 and across to x 220,
    // then down to the TOP terminal centred at (220, 250).
    Terminals f;
    auto w = f.wire({B, 100, 100}, {T, 220, 250});
    ASSERT_EQ(w->connectorType, CT::BottomTop);
    EXPECT_EQ(w->segments[0]->bound, QRectF(85, 120, 30, 45));
    EXPECT_EQ(w->segments[1]->bound, QRectF(115, 165, 90, 30));
    EXPECT_EQ(w->segments[2]->bound, QRectF(205, 195, 30, 35));

    struct Tap {
        double x, y;
        bool hit;
    };
    const Tap taps[] = {
        {100, 140, true},   // on the first piece
        {100, 180, false},  // right at the corner
        {112, 170, false},  // within 15 of the corner along both pieces
        {115, 165, true},   // left and top edges belong to the rectangle
        {205, 180, false},  // the right edge does not
        {160, 195, false},  // nor the bottom edge
        {160, 130, false},  // between the pieces
        {100, 100, false},  // the middle of either terminal
        {220, 250, false},
    };
    for (const Tap& t : taps)
        EXPECT_EQ(w->hitTest(t.x, t.y), t.hit) << "(" << t.x << "," << t.y << ")";
}

// --- Dragging: every draggable piece of every route

struct DragCase {
    CT route;
    std::size_t segment;
    double Connector::*offset;
    const char* name;
};

std::vector<DragCase> dragCases()
{
    std::vector<DragCase> cases = {
        {CT::BottomBottom, 1, &Connector::A1, "A1"},
        {CT::TopTop, 1, &Connector::A1, "A1"},
        {CT::BottomTop, 1, &Connector::A3, "A3"},
        {CT::TopBottom, 1, &Connector::B1, "B1"},
        {CT::TopBottom, 2, &Connector::B3, "B3"},
        {CT::TopBottom, 3, &Connector::B2, "B2"},
        {CT::LeftLeft, 1, &Connector::A1, "A1"},
        {CT::RightRight, 1, &Connector::A1, "A1"},
        {CT::LeftRight, 1, &Connector::B1, "B1"},
        {CT::LeftRight, 2, &Connector::B3, "B3"},
        {CT::LeftRight, 3, &Connector::B2, "B2"},
        {CT::RightLeft, 1, &Connector::A3, "A3"},
    };
    // The corner families share their rows: member 2 moves its vertical piece
    // with A3 and its horizontal one with A2, member 3 with A2 and A3,
    // member 4 with A1 and A2.
    for (CT first : {CT::RightTop1, CT::LeftTop1, CT::RightBottom1, CT::LeftBottom1}) {
        auto member = [first](int m) { return static_cast<CT>(static_cast<int>(first) + m - 1); };
        cases.push_back({member(2), 1, &Connector::A3, "A3"});
        cases.push_back({member(2), 2, &Connector::A2, "A2"});
        cases.push_back({member(3), 1, &Connector::A2, "A2"});
        cases.push_back({member(3), 2, &Connector::A3, "A3"});
        cases.push_back({member(4), 1, &Connector::A1, "A1"});
        cases.push_back({member(4), 2, &Connector::A2, "A2"});
    }
    return cases;
}

const RouteCase& caseFor(CT route)
{
    for (const RouteCase& c : routeCases())
        if (c.route == route)
            return c;
    throw std::logic_error("no route case");
}

TEST(RouterTest, DraggingEachDraggablePieceMovesItAcrossAndKeepsTheShape)
{
    for (const DragCase& d : dragCases()) {
        SCOPED_TRACE(testing::Message() << "route " << static_cast<int>(d.route) << " segment " << d.segment << " " << d.name);
        const RouteCase& c = caseFor(d.route);
        Terminals f;
        auto w = f.wire(c.p, c.q);
        ASSERT_EQ(w->connectorType, d.route);
        Segment* s = w->segments[d.segment].get();
        const Seg before{s->x1, s->y1, s->x2, s->y2};
        const bool vertical = s->x1 == s->x2;
        // Drag by two grid steps across the piece (and one along it, which
        // must not count), away from the stub ends where a limit applies.
        const bool backwards = d.route == CT::TopTop || d.route == CT::LeftLeft;
        const double across = backwards ? -60 : 60;
        const double dx = vertical ? across : 30, dy = vertical ? 30 : across;

        const double mx = (s->x1 + s->x2) / 2, my = (s->y1 + s->y2) / 2;
        ASSERT_TRUE(w->hitTest(mx, my));
        ASSERT_EQ(w->selectedSegment, s);
        const double sx = platform::snapToGrid(mx, 30), sy = platform::snapToGrid(my, 30);
        w->beginMoveX(sx);
        w->beginMoveY(sy);
        w->moveTo(sx + dx, sy + dy);
        EXPECT_EQ((*w).*(d.offset), across);

        f.route(*w);
        EXPECT_EQ(w->connectorType, d.route);
        ASSERT_EQ(w->segments[d.segment].get(), s) << "the same shape keeps its pieces and the selection";
        EXPECT_EQ(w->selectedSegment, s);
        const Seg moved = vertical ? Seg{before.x1 + dx, before.y1, before.x2 + dx, before.y2}
                                   : Seg{before.x1, before.y1 + dy, before.x2, before.y2 + dy};
        EXPECT_EQ((Seg{s->x1, s->y1, s->x2, s->y2}), moved);
        expectConnected(*w);
    }
}

TEST(RouterTest, SameSideRunsStopAtTheOuterStubEnd)
{
    struct Case {
        CT route;
        bool vertical; // the run is vertical: the drag is along x
        double past;   // a drag towards the terminals
    };
    const Case cases[] = {
        {CT::BottomBottom, false, -90},
        {CT::TopTop, false, 90},
        {CT::LeftLeft, true, 90},
        {CT::RightRight, true, -90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.route));
        const RouteCase& rc = caseFor(c.route);
        Terminals f;
        auto w = f.wire(rc.p, rc.q);
        const Seg before = segmentsOf(*w)[1];
        const Segment& run = *w->segments[1];
        ASSERT_TRUE(w->hitTest((run.x1 + run.x2) / 2, (run.y1 + run.y2) / 2));
        w->beginMoveX(0);
        w->beginMoveY(0);
        w->moveTo(c.vertical ? c.past : 0, c.vertical ? 0 : c.past);
        EXPECT_EQ(w->A1, 0);
        f.route(*w);
        EXPECT_EQ(segmentsOf(*w)[1], before);
        // The same drag carried on the other way moves the run freely.
        w->moveTo(c.vertical ? -c.past : 0, c.vertical ? 0 : -c.past);
        EXPECT_EQ(w->A1, -c.past);
    }
}

TEST(RouterTest, ADragStartsFromTheCurrentOffset)
{
    // BottomTop: the run at 180 dragged down 60, then again down 30.
    Terminals f;
    auto w = f.wire({B, 100, 100}, {T, 220, 250});
    ASSERT_TRUE(w->hitTest(160, 180));
    w->beginMoveX(150);
    w->beginMoveY(180);
    w->moveTo(150, 240);
    f.route(*w);
    EXPECT_EQ(w->segments[1]->y1, 240);
    ASSERT_TRUE(w->hitTest(160, 240));
    w->beginMoveX(150);
    w->beginMoveY(240);
    w->moveTo(150, 270);
    EXPECT_EQ(w->A3, 90);
    f.route(*w);
    EXPECT_EQ(w->segments[1]->y1, 270);
}

TEST(RouterTest, ADragAfterTheShapeChangedMovesNothingChosenBefore)
{
    // TopBottom: its last middle piece (index 3) is selected; the terminals
    // then come to face each other and the route has three pieces.
    Terminals f;
    const RouteCase& c = caseFor(CT::TopBottom);
    auto w = f.wire(c.p, c.q);
    const Segment& lower = *w->segments[3];
    ASSERT_TRUE(w->hitTest((lower.x1 + lower.x2) / 2, lower.y1));
    Terminals::put(*f.nodes[1], 220, 400);
    f.route(*w);
    ASSERT_EQ(w->connectorType, CT::BottomTop);
    EXPECT_EQ(w->selectedSegment, nullptr);
    w->beginMoveX(150);
    w->beginMoveY(300);
    w->moveTo(210, 360);
    EXPECT_EQ(w->A3, 0);

    // Likewise when the new shape also has a draggable piece at that index.
    auto v = f.wire({B, 100, 100}, {T, 220, 250});
    ASSERT_TRUE(v->hitTest(160, 180));
    Terminals::put(*f.nodes[3], 220, 40);
    f.route(*v);
    ASSERT_EQ(v->connectorType, CT::TopBottom);
    EXPECT_EQ(v->selectedSegment, nullptr);
    v->beginMoveX(150);
    v->beginMoveY(180);
    v->moveTo(150, 240);
    for (double o : {v->B1, v->B2, v->B3})
        EXPECT_EQ(o, 0);
}

TEST(RouterTest, ATapOnAnEndPieceHitsTheWireButSelectsNoPiece)
{
    Terminals f;
    auto w = f.wire({B, 100, 100}, {T, 220, 250});
    EXPECT_TRUE(w->hitTest(100, 120));
    EXPECT_EQ(w->selectedSegment, nullptr);
    w->beginMoveX(90);
    w->beginMoveY(120);
    w->moveTo(150, 180);
    f.route(*w);
    EXPECT_EQ(w->A3, 0);
    EXPECT_EQ(segmentsOf(*w), caseFor(CT::BottomTop).segments);

    EXPECT_FALSE(w->hitTest(400, 400));
    EXPECT_EQ(w->selectedSegment, nullptr);
}

TEST(RouterTest, CornerRoutesOfTwoPiecesCannotBeDragged)
{
    for (CT route : {CT::RightTop1, CT::LeftTop1, CT::RightBottom1, CT::LeftBottom1}) {
        const RouteCase& c = caseFor(route);
        Terminals f;
        auto w = f.wire(c.p, c.q);
        const Segment& s = *w->segments[0];
        EXPECT_TRUE(w->hitTest((s.x1 + s.x2) / 2, s.y1));
        EXPECT_EQ(w->selectedSegment, nullptr);
        w->moveY = 7;
        w->beginMoveY(90);
        EXPECT_EQ(w->moveY, 7) << "with no piece selected the drag start stays";
    }
}

}
