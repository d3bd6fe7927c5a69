/*
 * Turns a QPainterPath back into a list of PathOp values, and builds and compares such lists, so
 * that a drawn path can be checked against an expected one. recordPath cuts the path into figures
 * at its move elements and tries each as a rectangle, then as an ellipse, and otherwise reads it
 * as lines and arcs, with a circle fitted to each run of curves. ExpectedPath builds the other
 * list from calls that add an origin to their coordinates. compareOps walks both lists in step and
 * returns an empty string when they agree, or else a text naming the first difference.
 */
#include "support/RecordingPath.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

using PathElement = QPainterPath::Element;

QPointF point(const QPainterPath& path, int i)
{
    const PathElement& e = path.elementAt(i);
    return {e.x, e.y};
}

// The tolerance applies to each axis on its own and is inclusive; it is not a distance.
bool same(QPointF a, QPointF b, double tolerance = 1e-9)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// QPainterPath::addRect: move to the top-left corner, then clockwise round.
bool readRect(const QPainterPath& path, int begin, int end, QRectF& box)
{
    // One move and four lines, the last of them returning to the start.
    if (end - begin != 5)
        return false;
    for (int i = begin + 1; i < end; ++i)
        if (path.elementAt(i).type != QPainterPath::LineToElement)
            return false;
    const QPointF p0 = point(path, begin), p1 = point(path, begin + 1), p2 = point(path, begin + 2),
                  p3 = point(path, begin + 3), p4 = point(path, begin + 4);
    // The sides must be exactly horizontal and vertical, so a rotated rectangle is read as
    // separate lines instead.
    if (!same(p4, p0) || p1.y() != p0.y() || p2.x() != p1.x() || p3.y() != p2.y() || p3.x() != p0.x())
        return false;
    // Width and height must be positive. A flat box, or one drawn in another direction or from
    // another corner, is also left to readFigure.
    if (p1.x() <= p0.x() || p2.y() <= p1.y())
        return false;
    box = QRectF(p0, p2);
    return true;
}

// QPainterPath::addEllipse: a move and four quarter curves back to the start.
bool readEllipse(const QPainterPath& path, int begin, int end, QRectF& box)
{
    // A curve takes three elements, two control points and an end point, so four curves and the
    // move make 1 + 4 * 3 = 13.
    if (end - begin != 13)
        return false;
    for (int i = begin + 1; i < end; i += 3)
        if (path.elementAt(i).type != QPainterPath::CurveToElement)
            return false;
    if (!same(point(path, end - 1), point(path, begin), 1e-6))
        return false;
    // Steps of three visit only the points on the curve: the start and the ends of the four
    // quarters. For an upright ellipse these are its extreme points, so their bounds are its box;
    // control points would not do, as they lie off the curve.
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (int i = begin; i < end; i += 3) {
        const QPointF p = point(path, i);
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    box = QRectF(QPointF(left, top), QPointF(right, bottom));
    return true;
}

struct Cubic {
    QPointF p0, c1, c2, p3;
};

// Positive when the turn from a to b goes from the x axis towards the y axis, which is clockwise
// on a screen with y pointing down.
double cross(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }
double dot(QPointF a, QPointF b) { return a.x() * b.x() + a.y() * b.y(); }

QPointF bezierPoint(const Cubic& c, double t)
{
    const double u = 1 - t;
    return u * u * u * c.p0 + 3 * u * u * t * c.c1 + 3 * u * t * t * c.c2 + t * t * t * c.p3;
}

// The centre of a circular arc drawn as cubic pieces: a least-squares circle
// through points along the pieces. Qt cuts arcs out of its own four-piece
// approximation of the whole circle, so the pieces lie within about 0.03 %
// of the radius of the true circle; exact for arcs between quarter points.
QPointF arcCentre(const std::vector<Cubic>& pieces)
{
    // Fit x^2 + y^2 + D x + E y + F = 0 by the normal equations, in
    // coordinates relative to the first point for conditioning.
    const QPointF o = pieces.front().p0;
    // m sums the products of each row with itself and v those with the right-hand side, giving
    // three equations for D, E and F.
    double m[3][3] = {}, v[3] = {};
    for (const Cubic& c : pieces)
        for (int k = 0; k <= 16; ++k) {
            const QPointF p = bezierPoint(c, k / 16.0) - o;
            const double row[3] = {p.x(), p.y(), 1};
            const double rhs = -(p.x() * p.x() + p.y() * p.y());
            for (int i = 0; i < 3; ++i) {
                v[i] += row[i] * rhs;
                for (int j = 0; j < 3; ++j)
                    m[i][j] += row[i] * row[j];
            }
        }
    // Cramer's rule on the 3 x 3 system.
    const auto det3 = [](const double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
            + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const double d = det3(m);
    // Points on a straight line, or all in one place, fix no circle and make the determinant
    // vanish. The middle of the chord stands in, which also avoids dividing by zero.
    if (std::abs(d) < 1e-18)
        return (pieces.front().p0 + pieces.back().p3) / 2;
    // Only D and E are solved for, since F affects the radius alone and arcFrom measures that from
    // the centre.
    double solution[2];
    for (int col = 0; col < 2; ++col) {
        double r[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r[i][j] = j == col ? v[i] : m[i][j];
        solution[col] = det3(r) / d;
    }
    // Completing the square puts the centre at (-D/2, -E/2), and adding o undoes the shift. Points
    // (0, 0), (2, 0) and (1, 1) give D = -2 and E = 0, so the centre is (1, 0).
    return o + QPointF(-solution[0] / 2, -solution[1] / 2);
}

// The signed angle swept along the points about a centre (small steps).
double sweepAbout(const std::vector<QPointF>& points, QPointF centre)
{
    // Summing small steps keeps the direction and lets the total pass half a turn, where a single
    // atan2 between the end points would wrap. Three quarter pieces give 48 steps of about 5.6
    // degrees, 270 in all.
    double sweep = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF a = points[i - 1] - centre, b = points[i] - centre;
        sweep += std::atan2(cross(a, b), dot(a, b));
    }
    return sweep;
}

PathOp arcFrom(const std::vector<Cubic>& pieces)
{
    PathOp op;
    op.kind = PathOp::Kind::Arc;
    op.from = pieces.front().p0;
    op.to = pieces.back().p3;
    op.centre = arcCentre(pieces);
    op.radius = QLineF(op.centre, op.from).length();
    // Later pieces start at k = 1 because their first point is the end of the piece before: two
    // pieces give 17 + 16 = 33 samples.
    for (const Cubic& c : pieces)
        for (int k = c.p0 == pieces.front().p0 ? 0 : 1; k <= 16; ++k)
            op.samples.push_back(bezierPoint(c, k / 16.0));
    op.sweep = sweepAbout(op.samples, op.centre);
    return op;
}

void readFigure(const QPainterPath& path, int begin, int end, std::vector<PathOp>& ops)
{
    QPointF current = point(path, begin);
    PathOp move;
    move.kind = PathOp::Kind::Move;
    move.to = current;
    ops.push_back(move);
    int i = begin + 1;
    while (i < end) {
        const PathElement& e = path.elementAt(i);
        if (e.type == QPainterPath::LineToElement) {
            const QPointF p(e.x, e.y);
            // Zero-length lines are dropped, so a path that closes onto its own start adds no
            // extra operation.
            if (!same(p, current)) {
                PathOp line;
                line.kind = PathOp::Kind::Line;
                line.from = current;
                line.to = p;
                ops.push_back(line);
            }
            current = p;
            ++i;
            continue;
        }
        std::vector<Cubic> pieces;
        // Consecutive curves are gathered into one arc, because Qt splits a longer arc into
        // several cubics. A line element between them ends the run. The bound makes sure that all
        // three elements of a curve belong to this figure.
        while (i + 2 < end && path.elementAt(i).type == QPainterPath::CurveToElement) {
            pieces.push_back({current, point(path, i), point(path, i + 1), point(path, i + 2)});
            current = point(path, i + 2);
            i += 3;
        }
        if (pieces.empty()) {
            ++i; // stray curve data; nothing a symbol makes
            continue;
        }
        ops.push_back(arcFrom(pieces));
    }
}

std::string num(double v)
{
    std::ostringstream s;
    // Rounding noise prints as a plain 0 rather than as a tiny or negative zero value.
    s << (std::abs(v) < 1e-9 ? 0.0 : v);
    return s.str();
}

// Built by appending: GCC 12 at -O3 wrongly sees an overlapping copy in
// `"(" + std::string` (a -Wrestrict false positive, GCC bug 105329).
std::string pt(QPointF p)
{
    std::string s = "(";
    s.append(num(p.x())).append(", ").append(num(p.y())).append(")");
    return s;
}

bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

// The arguments are not interchangeable for arcs: the samples of a are tested against the circle
// of b, so a is the recorded side.
bool nearlyEqual(const PathOp& a, const PathOp& b, double tolerance)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case PathOp::Kind::Move: return same(a.to, b.to, tolerance);
    case PathOp::Kind::Line: return same(a.from, b.from, tolerance) && same(a.to, b.to, tolerance);
    case PathOp::Kind::Arc: {
        // Arcs read back from curves carry the approximation's error.
        const double t = std::max(tolerance, 1e-3 * std::max(a.radius, b.radius));
        if (!same(a.from, b.from, t) || !same(a.to, b.to, t))
            return false;
        // Without samples the arc was not read from a path, and its stored values are compared
        // directly.
        if (a.samples.empty())
            return same(a.centre, b.centre, t) && near(a.radius, b.radius, t) && near(a.sweep, b.sweep, 1e-3);
        // The fitted centre is not compared, because on a short arc a tiny error in the points
        // moves it a long way. Instead each sample must lie on the expected circle, and the sweep
        // is measured again about the expected centre, which also checks the direction.
        for (const QPointF& p : a.samples)
            if (!near(QLineF(p, b.centre).length(), b.radius, t))
                return false;
        return near(sweepAbout(a.samples, b.centre), b.sweep, 1e-3);
    }
    case PathOp::Kind::Rect:
    case PathOp::Kind::Ellipse:
        return same(a.box.topLeft(), b.box.topLeft(), tolerance)
            && same(a.box.bottomRight(), b.box.bottomRight(), tolerance);
    }
    return false;
}

} // namespace

std::vector<PathOp> recordPath(const QPainterPath& path)
{
    std::vector<PathOp> ops;
    const int n = path.elementCount();
    int begin = 0;
    while (begin < n) {
        int end = begin + 1;
        while (end < n && path.elementAt(end).type != QPainterPath::MoveToElement)
            ++end;
        QRectF box;
        // The order matters: readFigure accepts any figure, so the two specific shapes have to be
        // tried first.
        if (readRect(path, begin, end, box)) {
            PathOp op;
            op.kind = PathOp::Kind::Rect;
            op.box = box;
            ops.push_back(op);
        } else if (readEllipse(path, begin, end, box)) {
            PathOp op;
            op.kind = PathOp::Kind::Ellipse;
            op.box = box;
            ops.push_back(op);
        } else {
            readFigure(path, begin, end, ops);
        }
        begin = end;
    }
    return ops;
}

std::string toString(const PathOp& op)
{
    switch (op.kind) {
    case PathOp::Kind::Move: return "move " + pt(op.to);
    case PathOp::Kind::Line: return "line " + pt(op.from) + " -> " + pt(op.to);
    case PathOp::Kind::Arc:
        return "arc about " + pt(op.centre) + " r " + num(op.radius) + " from " + pt(op.from) + " to " + pt(op.to)
            + " sweep " + num(op.sweep);
    case PathOp::Kind::Rect:
        return "rect " + pt(op.box.topLeft()) + " " + num(op.box.width()) + " x " + num(op.box.height());
    case PathOp::Kind::Ellipse:
        return "ellipse " + pt(op.box.topLeft()) + " " + num(op.box.width()) + " x " + num(op.box.height());
    }
    return {};
}

std::string toString(const std::vector<PathOp>& ops)
{
    std::string s;
    for (std::size_t i = 0; i < ops.size(); ++i)
        s += "  " + std::to_string(i) + ": " + toString(ops[i]) + "\n";
    return s;
}

std::string compareOps(const std::vector<PathOp>& actual, const std::vector<PathOp>& expected, double tolerance)
{
    const std::size_t common = std::min(actual.size(), expected.size());
    std::size_t i = 0;
    while (i < common) {
        // A line that joins an arc ends at the arc's start, which carries
        // the arc's approximation error.
        double t = tolerance;
        // The looser tolerance looks one operation ahead: before an expected arc of radius 20 it
        // is at least 0.02.
        if (i + 1 < expected.size() && expected[i + 1].kind == PathOp::Kind::Arc)
            t = std::max(t, 1e-3 * expected[i + 1].radius);
        if (!nearlyEqual(actual[i], expected[i], t))
            break;
        ++i;
    }
    // When one list is a prefix of the other, i stops at the shorter length: 3 operations against
    // 5 report a difference at operation 3.
    if (i == common && actual.size() == expected.size())
        return {};
    return "first difference at operation " + std::to_string(i) + "\nactual:\n" + toString(actual) + "expected:\n"
        + toString(expected);
}

ExpectedPath::ExpectedPath(double x, double y)
    : ox(x)
    , oy(y)
{
}

ExpectedPath& ExpectedPath::move(double a, double b)
{
    PathOp op;
    op.kind = PathOp::Kind::Move;
    op.to = QPointF(ox + a, oy + b);
    ops.push_back(op);
    // The start is remembered because close() draws its line back to it.
    current = figureStart = op.to;
    hasCurrent = true;
    return *this;
}

// The first point becomes a move and the others lines; an empty list adds nothing. Equal points in
// a row would add a zero-length line, which readFigure does not record.
ExpectedPath& ExpectedPath::poly(std::initializer_list<QPointF> points)
{
    bool first = true;
    for (const QPointF& p : points) {
        if (first) {
            move(p.x(), p.y());
            first = false;
            continue;
        }
        PathOp op;
        op.kind = PathOp::Kind::Line;
        op.from = current;
        op.to = QPointF(ox + p.x(), oy + p.y());
        ops.push_back(op);
        current = op.to;
    }
    return *this;
}

ExpectedPath& ExpectedPath::closed(std::initializer_list<QPointF> points)
{
    poly(points);
    return close();
}

ExpectedPath& ExpectedPath::close()
{
    // No line is added when the figure already ends at its start, in keeping with readFigure,
    // which drops such a line.
    if (hasCurrent && !same(current, figureStart, 1e-9)) {
        PathOp op;
        op.kind = PathOp::Kind::Line;
        op.from = current;
        op.to = figureStart;
        ops.push_back(op);
        current = figureStart;
    }
    return *this;
}

// Angles are in radians from the x axis towards the y axis. As with Qt's own arcs, a line first
// joins the current point to the arc's start unless they coincide; without a current point the arc
// begins with a move.
ExpectedPath& ExpectedPath::arc(double a, double b, double r, double from, double to)
{
    constexpr double twoPi = 2 * std::numbers::pi;
    const QPointF c(ox + a, oy + b);
    const QPointF start = c + r * QPointF(std::cos(from), std::sin(from));
    const QPointF end = c + r * QPointF(std::cos(to), std::sin(to));
    if (!hasCurrent) {
        PathOp op;
        op.kind = PathOp::Kind::Move;
        op.to = start;
        ops.push_back(op);
        figureStart = start;
    } else if (!same(current, start, 1e-6)) {
        PathOp op;
        op.kind = PathOp::Kind::Line;
        op.from = current;
        op.to = start;
        ops.push_back(op);
    }
    // The sweep runs in the positive direction whichever angle is larger: from 3π/2 to π/2 the
    // difference is -π, which becomes π.
    double sweep = std::fmod(to - from, twoPi);
    if (sweep < 0)
        sweep += twoPi;
    PathOp op;
    op.kind = PathOp::Kind::Arc;
    op.centre = c;
    op.radius = r;
    op.from = start;
    op.to = end;
    op.sweep = sweep;
    ops.push_back(op);
    current = end;
    hasCurrent = true;
    return *this;
}

ExpectedPath& ExpectedPath::rect(double a, double b, double w, double h)
{
    PathOp op;
    op.kind = PathOp::Kind::Rect;
    op.box = QRectF(ox + a, oy + b, w, h);
    ops.push_back(op);
    // addRect ends where it began, at the top-left corner, so drawing continues from there.
    current = figureStart = op.box.topLeft();
    hasCurrent = true;
    return *this;
}

ExpectedPath& ExpectedPath::ellipse(double a, double b, double w, double h)
{
    PathOp op;
    op.kind = PathOp::Kind::Ellipse;
    op.box = QRectF(ox + a, oy + b, w, h);
    ops.push_back(op);
    // Qt starts and ends an ellipse at its rightmost point, halfway down the box.
    current = figureStart = QPointF(op.box.right(), op.box.center().y());
    hasCurrent = true;
    return *this;
}

ExpectedPath& ExpectedPath::append(const std::vector<PathOp>& more)
{
    // The operations are copied as they are, without adding the origin, so their coordinates must
    // already be final.
    ops.insert(ops.end(), more.begin(), more.end());
    if (!more.empty()) {
        const PathOp& last = more.back();
        current = last.kind == PathOp::Kind::Rect ? last.box.topLeft() : last.to;
        hasCurrent = true;
    }
    return *this;
}
