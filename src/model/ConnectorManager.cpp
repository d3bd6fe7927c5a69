#include "model/ConnectorManager.h"

#include "model/Connector.h"
#include "model/Node.h"
#include "platform/Geometry.h"

#include <algorithm>
#include <array>

namespace {

using CT = CONNECTOR_TYPE;
using ST = SEGMENT_TYPE;

double snap(double v) { return platform::snapToGrid(v, gridStep); }

bool isHorizontal(DIRECTION d) { return d == DIRECTION::LEFT || d == DIRECTION::RIGHT; }

// --- Choosing the shape

// Both ends leave on the same side.
CT sameSide(DIRECTION d)
{
    constexpr std::array<CT, 4> byDirection = {CT::LeftLeft, CT::TopTop, CT::RightRight, CT::BottomBottom};
    return byDirection[static_cast<std::size_t>(d)];
}

// One end leaves left, the other right: facing stubs (equal counts as facing)
// get the three-piece route, the others the five-piece one.
CT leftAndRight(const Node& right, const Node& left)
{
    return right.connectorX2 <= left.connectorX2 ? CT::RightLeft : CT::LeftRight;
}

CT bottomAndTop(const Node& bottom, const Node& top)
{
    return bottom.connectorY2 <= top.connectorY2 ? CT::BottomTop : CT::TopBottom;
}

// One end leaves sideways (h), the other up or down (v).
CT corner(const Node& h, const Node& v)
{
    // h's edge point lies level with or beyond v's stub end, on v's side.
    const bool open = v.direction == DIRECTION::TOP ? h.connectorY1 <= v.connectorY2 : h.connectorY1 >= v.connectorY2;
    // v's edge point lies level with or beyond h's stub end, on h's side.
    const bool reachable = h.direction == DIRECTION::RIGHT ? h.connectorX2 <= v.connectorX1 : v.connectorX1 <= h.connectorX2;
    const bool right = h.direction == DIRECTION::RIGHT;
    const bool top = v.direction == DIRECTION::TOP;
    const CT first = right ? (top ? CT::RightTop1 : CT::RightBottom1) : (top ? CT::LeftTop1 : CT::LeftBottom1);
    // Members 1 to 4: open and reachable, open only, reachable only, neither.
    const int member = open ? (reachable ? 1 : 2) : (reachable ? 3 : 4);
    return static_cast<CT>(static_cast<int>(first) + member - 1);
}

CT chooseType(const Node& p, const Node& q)
{
    const DIRECTION a = p.direction, b = q.direction;
    if (a == b)
        return sameSide(a);
    if (isHorizontal(a) && isHorizontal(b))
        return a == DIRECTION::RIGHT ? leftAndRight(p, q) : leftAndRight(q, p);
    if (!isHorizontal(a) && !isHorizontal(b))
        return a == DIRECTION::BOTTOM ? bottomAndTop(p, q) : bottomAndTop(q, p);
    return isHorizontal(a) ? corner(p, q) : corner(q, p);
}

// Corner routes come in families of four consecutive members; 0 for the rest.
int cornerMember(CT t)
{
    const int i = static_cast<int>(t) - static_cast<int>(CT::RightTop1);
    return i >= 0 && t <= CT::LeftBottom4 ? i % 4 + 1 : 0;
}

// The pieces of each shape and which of them can be dragged (segment types
// by index; the rest stay NONE).
struct Shape {
    int count = 0;
    std::array<ST, 5> types{};
};

Shape shapeOf(CT t)
{
    constexpr ST _ = ST::NONE;
    switch (t) {
    case CT::BottomBottom: return {3, {_, ST::HORIZONTAL_BOTTOM}};
    case CT::TopTop: return {3, {_, ST::HORIZONTAL_TOP}};
    case CT::BottomTop: return {3, {_, ST::HORIZONTAL}};
    case CT::TopBottom: return {5, {_, ST::HORIZONTAL_TOP, ST::VERTICAL, ST::HORIZONTAL_BOTTOM}};
    case CT::LeftLeft: return {3, {_, ST::VERTICAL_LEFT}};
    case CT::RightRight: return {3, {_, ST::VERTICAL_RIGHT}};
    case CT::LeftRight: return {5, {_, ST::VERTICAL_LEFT, ST::HORIZONTAL, ST::VERTICAL_RIGHT}};
    case CT::RightLeft: return {3, {_, ST::VERTICAL}};
    case CT::NONE:
    case CT::BottomLeft:
    case CT::BottomRight: return {};
    default: break;
    }
    // Corner routes: an L of two pieces, or four with a draggable middle pair.
    if (cornerMember(t) == 1)
        return {2, {}};
    return {4, {_, ST::VERTICAL, ST::HORIZONTAL_TOP}};
}

// --- Laying out

void set(Segment& s, double x1, double y1, double x2, double y2)
{
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
}

// BottomBottom and TopTop: a horizontal run at the outer stub end, moved by A1.
void layoutSameSideVertical(Connector& w, const Node& p, const Node& q)
{
    const bool bottom = w.connectorType == CT::BottomBottom;
    const double line = bottom ? std::max(p.connectorY2, q.connectorY2) : std::min(p.connectorY2, q.connectorY2);
    w.B1 = line + w.A1;
    auto& s = w.segments;
    set(*s[0], p.connectorX1, p.connectorY1, p.connectorX1, w.B1);
    set(*s[1], p.connectorX1, w.B1, q.connectorX1, w.B1);
    set(*s[2], q.connectorX1, q.connectorY1, q.connectorX1, w.B1);
}

// LeftLeft and RightRight: a vertical run at the outer stub end, moved by A1.
void layoutSameSideHorizontal(Connector& w, const Node& p, const Node& q)
{
    const bool right = w.connectorType == CT::RightRight;
    const double line = right ? std::max(p.connectorX2, q.connectorX2) : std::min(p.connectorX2, q.connectorX2);
    w.B1 = line + w.A1;
    auto& s = w.segments;
    set(*s[0], p.connectorX1, p.connectorY1, w.B1, p.connectorY1);
    set(*s[1], w.B1, p.connectorY1, w.B1, q.connectorY1);
    set(*s[2], q.connectorX1, q.connectorY1, w.B1, q.connectorY1);
}

// Facing up and down: one horizontal run half-way between the stub ends.
void layoutBottomTop(Connector& w, const Node& p, const Node& q)
{
    w.A1 = p.connectorY2;
    w.A2 = q.connectorY2;
    w.A4 = snap(w.A3 + q.connectorY2 + (p.connectorY2 - q.connectorY2) * 0.5);
    auto& s = w.segments;
    set(*s[0], p.connectorX1, p.connectorY1, p.connectorX1, w.A4);
    set(*s[1], p.connectorX1, w.A4, q.connectorX1, w.A4);
    set(*s[2], q.connectorX1, w.A4, q.connectorX1, q.connectorY1);
}

// Facing away, up and down: out of both stubs and across half-way between the edge points.
void layoutTopBottom(Connector& w, const Node& p, const Node& q)
{
    w.A1 = p.connectorY2 + w.B1;
    w.A2 = q.connectorY2 + w.B2;
    w.A5 = snap(w.B3 + q.connectorX1 + (p.connectorX1 - q.connectorX1) * 0.5);
    auto& s = w.segments;
    set(*s[0], p.connectorX1, p.connectorY1, p.connectorX1, w.A1);
    set(*s[1], w.A5, w.A1, p.connectorX1, w.A1);
    set(*s[2], w.A5, w.A1, w.A5, w.A2);
    set(*s[3], w.A5, w.A2, q.connectorX1, w.A2);
    set(*s[4], q.connectorX1, q.connectorY1, q.connectorX1, w.A2);
}

// Facing each other sideways: one vertical run half-way between the stub ends.
void layoutRightLeft(Connector& w, const Node& p, const Node& q)
{
    w.A1 = p.connectorX2;
    w.A2 = q.connectorX2;
    w.A4 = snap(w.A3 + q.connectorX2 + (p.connectorX2 - q.connectorX2) * 0.5);
    auto& s = w.segments;
    set(*s[0], p.connectorX1, p.connectorY1, w.A4, p.connectorY1);
    set(*s[1], w.A4, p.connectorY1, w.A4, q.connectorY1);
    set(*s[2], q.connectorX1, q.connectorY1, w.A4, q.connectorY1);
}

// Facing away sideways: out of both stubs and across half-way between the edge points.
void layoutLeftRight(Connector& w, const Node& p, const Node& q)
{
    w.A1 = p.connectorX2 + w.B1;
    w.A2 = q.connectorX2 + w.B2;
    w.A5 = snap(w.B3 + q.connectorY1 + (p.connectorY1 - q.connectorY1) * 0.5);
    auto& s = w.segments;
    set(*s[0], p.connectorX1, p.connectorY1, w.A1, p.connectorY1);
    set(*s[1], w.A1, p.connectorY1, w.A1, w.A5);
    set(*s[2], w.A1, w.A5, w.A2, w.A5);
    set(*s[3], w.A2, q.connectorY1, w.A2, w.A5);
    set(*s[4], w.A2, q.connectorY1, q.connectorX1, q.connectorY1);
}

// The corner routes, the same for all four families: h leaves sideways, v up or down.
void layoutCorner(Connector& w, const Node& h, const Node& v)
{
    auto& s = w.segments;
    const int member = cornerMember(w.connectorType);
    if (member == 1) {
        set(*s[0], h.connectorX1, h.connectorY1, v.connectorX1, h.connectorY1);
        set(*s[1], v.connectorX1, v.connectorY1, v.connectorX1, h.connectorY1);
        return;
    }
    double x = 0, y = 0;
    switch (member) {
    case 2: // out of h's stub, across half-way between the edge points' heights
        w.A1 = snap(w.A2 + v.connectorY1 + (h.connectorY1 - v.connectorY1) * 0.5);
        x = h.connectorX2 + w.A3;
        y = w.A1;
        break;
    case 3: // down half-way between the edge points, across at v's stub end
        w.A1 = snap(w.A2 + v.connectorX1 + (h.connectorX1 - v.connectorX1) * 0.5);
        x = w.A1;
        y = v.connectorY2 + w.A3;
        break;
    default: // out of both stubs
        x = h.connectorX2 + w.A1;
        y = v.connectorY2 + w.A2;
        break;
    }
    set(*s[0], h.connectorX1, h.connectorY1, x, h.connectorY1);
    set(*s[1], x, h.connectorY1, x, y);
    set(*s[2], x, y, v.connectorX1, y);
    set(*s[3], v.connectorX1, v.connectorY1, v.connectorX1, y);
}

void layout(Connector& w, const Node& p, const Node& q)
{
    switch (w.connectorType) {
    case CT::BottomBottom:
    case CT::TopTop: layoutSameSideVertical(w, p, q); return;
    case CT::LeftLeft:
    case CT::RightRight: layoutSameSideHorizontal(w, p, q); return;
    case CT::BottomTop: layoutBottomTop(w, p, q); return;
    case CT::TopBottom: layoutTopBottom(w, p, q); return;
    case CT::RightLeft: layoutRightLeft(w, p, q); return;
    case CT::LeftRight: layoutLeftRight(w, p, q); return;
    case CT::NONE:
    case CT::BottomLeft:
    case CT::BottomRight: return;
    default: break;
    }
    if (isHorizontal(p.direction))
        layoutCorner(w, p, q);
    else
        layoutCorner(w, q, p);
}

// A band `size` wide on each side of the segment that stops `size` short of
// both ends, so the middle of the terminal a wire ends on stays free for
// wiring. Along a piece shorter than 2 * size the band is the stretch around
// its middle that is 2 * size - L long; a piece exactly 2 * size long has none.
QRectF hitRectangle(const Segment& s)
{
    const double left = std::min(s.x1, s.x2), right = std::max(s.x1, s.x2);
    const double top = std::min(s.y1, s.y2), bottom = std::max(s.y1, s.y2);
    return QRectF(right - s.size, bottom - s.size, left - right + 2 * s.size, top - bottom + 2 * s.size).normalized();
}

// Where the segment lies, grown by `size` all round: it holds the segment's
// line and its hit rectangle.
QRectF reach(const Segment& s)
{
    const double left = std::min(s.x1, s.x2), right = std::max(s.x1, s.x2);
    const double top = std::min(s.y1, s.y2), bottom = std::max(s.y1, s.y2);
    return QRectF(left - s.size, top - s.size, right - left + 2 * s.size, bottom - top + 2 * s.size);
}

} // namespace

void ConnectorManager::routeConnector(Connector& wire) const
{
    chooseConnectorType(wire);
    if (wire.node1 && wire.node2)
        layout(wire, *wire.node1, *wire.node2);
    wire.hitArea = QRectF();
    for (const auto& s : wire.segments) {
        s->bound = hitRectangle(*s);
        wire.hitArea |= reach(*s);
    }
}

void ConnectorManager::chooseConnectorType(Connector& wire) const
{
    // A wire that lost an end has no route.
    const CT chosen = wire.node1 && wire.node2 ? chooseType(*wire.node1, *wire.node2) : CT::NONE;
    if (chosen == wire.connectorType)
        return;
    wire.dropSegments();
    for (double* offset : {&wire.A1, &wire.A2, &wire.A3, &wire.A4, &wire.A5, &wire.A6, &wire.A7, &wire.B1, &wire.B2,
                           &wire.B3, &wire.B4})
        *offset = 0;
    const Shape shape = shapeOf(chosen);
    addSegments(wire, shape.count);
    wire.connectorType = chosen;
    for (int i = 0; i < shape.count; ++i)
        wire.segments[static_cast<std::size_t>(i)]->segmentType = shape.types[static_cast<std::size_t>(i)];
}

void ConnectorManager::addSegments(Connector& wire, int n) const
{
    for (int i = 0; i < n; ++i)
        wire.segments.push_back(std::make_unique<Segment>());
}
