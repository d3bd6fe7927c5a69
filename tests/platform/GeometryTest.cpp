/*
 * Checks the geometry helpers against values worked out by hand: rectangle hits, snapping and
 * rounding, arcs added to a QPainterPath, and quarter-turn rotations. Coordinates follow the
 * screen, with y pointing down, so an increasing angle turns clockwise to the eye. Arc tests
 * compare start, end, middle and length together, because two arcs can share both end points and
 * still go opposite ways round. Rounding and rotation are compared exactly, while path
 * measurements get a tolerance.
 */
#include "platform/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace platform;

namespace {

constexpr double pi = std::numbers::pi;

struct ContainsCase {
    QRectF rect;
    QPointF point;
    bool inside;
};

TEST(Geometry, RectContainsIsHalfOpen)
{
    const QRectF r(10, 20, 30, 40); // x 10..40, y 20..60
    // The rectangle with negative sizes covers the same area as r once normalized, so its stored
    // origin (40,60) is the excluded corner. Comparisons with NaN are false, so the check has to
    // accept on comparisons that hold; rejecting on ones that hold would let NaN through.
    const ContainsCase cases[] = {
        {r, {10, 20}, true},                  // top-left corner belongs
        {r, {39.999, 59.999}, true},
        {r, {40, 30}, false},                 // right edge does not
        {r, {20, 60}, false},                 // bottom edge does not
        {r, {9.999, 30}, false},
        {r, {20, 19.999}, false},
        {QRectF(40, 60, -30, -40), {10, 20}, true}, // normalized first
        {QRectF(40, 60, -30, -40), {40, 60}, false},
        {QRectF(10, 20, 0, 40), {10, 30}, false},   // empty rectangles hold nothing
        {QRectF(10, 20, 30, 0), {20, 20}, false},
        {r, {std::nan(""), 30}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point.x() << "," << c.point.y());
        EXPECT_EQ(rectContains(c.rect, c.point), c.inside);
        // The overload taking two numbers must agree with the one taking a point.
        EXPECT_EQ(rectContains(c.rect, c.point.x(), c.point.y()), c.inside);
    }
}

TEST(Geometry, SnapToGridUsesIeeeRemainder)
{
    // Ties go to the even multiple of the grid: 45/30 is 1.5 and goes up to 2, giving 60, while
    // 75/30 is 2.5 and goes down to 2, also giving 60. Likewise 195 (6.5) gives 180 but 225 (7.5)
    // gives 240.
    const struct { double v, expected; } cases[] = {
        {45, 60}, {75, 60}, {-15, 0}, {205, 210}, {225, 240}, {195, 180},
        {0, 0},   {14.9, 0}, {15.1, 30}, {-45, -60}, {-44, -30}, {90, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(snapToGrid(c.v, 30), c.expected);
    }
}

TEST(Geometry, RoundHalfAwayFromZero)
{
    // The row 2.5 rules out rounding ties to even, which would give 2, and -2.5 rules out floor(v
    // + 0.5), which would give -2.
    const struct { double v, expected; } cases[] = {
        {2.5, 3}, {-2.5, -3}, {0.5, 1}, {-0.5, -1}, {1.49, 1}, {3.5, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(roundHalfAway(c.v), c.expected) << c.v;
}

// The default tolerance suits end points; callers pass a looser one for points found by
// percentage, which depend on the approximate path length.
void expectNear(const QPointF& actual, const QPointF& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x(), expected.x(), tolerance) << "x";
    EXPECT_NEAR(actual.y(), expected.y(), tolerance) << "y";
}

// QPainterPath::length() measures its Bezier segments approximately (about
// 0.2 % long on a quarter circle).
void expectLength(const QPainterPath& path, double expected)
{
    // The tolerance is relative, 0.3 % of the expected length, to stay just above that measuring
    // error.
    EXPECT_NEAR(path.length(), expected, expected * 0.003);
}

// With y pointing down, an angle of pi/2 lies below the centre on screen.
QPointF onCircle(double cx, double cy, double r, double angle)
{
    return {cx + r * std::cos(angle), cy + r * std::sin(angle)};
}

struct ArcCase {
    const char* name;
    double start, end;
    // True sweeps towards decreasing angles, which looks counterclockwise on screen because y
    // points down.
    bool clockwise;
    // Tells apart the two arcs between the same end points: from 0 to pi/2 the middle is at pi/4
    // one way and at -3pi/4 the other.
    double midAngle;   // the angle half way along the arc
    double sweepTurns; // swept fraction of a full turn
};

TEST(Geometry, AddArcFollowsTheYDownAngleConvention)
{
    const double cx = 100, cy = 50, r = 20;
    // When the end lies behind the start in the sweep direction, a full turn is added. From 3pi/2
    // increasing to pi/2 the end becomes 5pi/2, so the sweep is pi, half a turn, with its middle
    // at 2pi, the same as 0. Angles exactly a full turn apart draw the whole circle and do not
    // collapse to nothing.
    const ArcCase cases[] = {
        // Increasing angle (clockwise on screen): from +x down to +y.
        {"quarter increasing", 0, pi / 2, false, pi / 4, 0.25},
        // The same end points the other way round: three quarters via -y.
        {"three quarters decreasing", 0, pi / 2, true, -3 * pi / 4, 0.75},
        {"half decreasing", pi, 0, true, pi / 2, 0.5},
        // Wraps past angle 0.
        {"wrap increasing", 3 * pi / 2, pi / 2, false, 0, 0.5},
        {"wrap decreasing", pi / 4, 7 * pi / 4, true, 0, 0.25},
        {"full circle", 0, 2 * pi, false, pi, 1.0},
        {"full circle decreasing", pi / 2, -3 * pi / 2, true, -pi / 2, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPainterPath path;
        addArc(path, cx, cy, r, c.start, c.end, c.clockwise);
        // Guards the element lookups below and makes sure that something was drawn after the
        // initial move.
        ASSERT_GT(path.elementCount(), 1);
        // A new figure starts at the arc's start, not at the origin.
        EXPECT_EQ(path.elementAt(0).type, QPainterPath::MoveToElement);
        expectNear(path.elementAt(0), onCircle(cx, cy, r, c.start));
        expectNear(path.currentPosition(), onCircle(cx, cy, r, c.end));
        expectNear(path.pointAtPercent(0.5), onCircle(cx, cy, r, c.midAngle), 0.05);
        expectLength(path, 2 * pi * r * c.sweepTurns);
    }
}

TEST(Geometry, AddArcJoinsTheCurrentPointWithALine)
{
    QPainterPath path;
    path.moveTo(0, 0);
    addArc(path, 50, 50, 10, pi, 3 * pi / 2, false); // from (40,50) up to (50,40)
    ASSERT_GE(path.elementCount(), 3);
    EXPECT_EQ(path.elementAt(1).type, QPainterPath::LineToElement);
    expectNear(path.elementAt(1), {40, 50});
    expectNear(path.currentPosition(), {50, 40});
    const double line = std::hypot(40, 50);
    const double arc = pi * 10 / 2;
    expectLength(path, line + arc);
    // Turns a distance into a fraction of the path: the line is about 64.03 long and the arc
    // 15.71, so the middle of the arc is at roughly 0.90. Dividing by the measured length keeps it
    // consistent with pointAtPercent().
    const double atMid = (line + arc / 2) / path.length();
    expectNear(path.pointAtPercent(atMid), onCircle(50, 50, 10, 5 * pi / 4), 0.02);
}

TEST(Geometry, AddArcDegenerateInputs)
{
    {
        SCOPED_TRACE("equal angles: only the join to the start");
        QPainterPath path;
        path.moveTo(0, 0);
        addArc(path, 10, 0, 5, 0, 0, false);
        // The two elements are the original move and the line to the arc's start at (15,0); no
        // curve follows.
        EXPECT_EQ(path.elementCount(), 2);
        expectNear(path.currentPosition(), {15, 0});
    }
    {
        SCOPED_TRACE("zero radius on an empty path: a move to the centre");
        QPainterPath path;
        addArc(path, 7, 8, 0, 0, pi, false);
        ASSERT_EQ(path.elementCount(), 1);
        expectNear(path.currentPosition(), {7, 8});
    }
    {
        SCOPED_TRACE("negative radius and NaN leave the path unchanged");
        QPainterPath path;
        addArc(path, 0, 0, -1, 0, pi, false);
        addArc(path, 0, 0, 5, std::nan(""), pi, false);
        EXPECT_EQ(path.elementCount(), 0);
    }
}

TEST(Geometry, AddTangentArcRoundsARightAngleCorner)
{
    QPainterPath path;
    path.moveTo(0, 0);
    // The path heads for the corner (10,0) and leaves it towards (10,10). At a right angle the
    // tangent points lie one radius from the corner, which gives (5,0) and (10,5) with the centre
    // at (5,5).
    addTangentArc(path, 10, 0, 10, 10, 5);
    // Line to the first tangent point, quarter arc about (5,5) to the second.
    ASSERT_GE(path.elementCount(), 3);
    EXPECT_EQ(path.elementAt(1).type, QPainterPath::LineToElement);
    expectNear(path.elementAt(1), {5, 0});
    expectNear(path.currentPosition(), {10, 5});
    const double arcLength = pi * 5 / 2;
    expectLength(path, 5 + arcLength);
    // Half way along the arc lies on the circle at -45 degrees.
    const double atMid = (5 + arcLength / 2) / path.length();
    expectNear(path.pointAtPercent(atMid), onCircle(5, 5, 5, -pi / 4), 0.02);
}

TEST(Geometry, AddTangentArcTurningTheOtherWay)
{
    QPainterPath path;
    path.moveTo(0, 0);
    addTangentArc(path, 10, 0, 10, -10, 5); // corner turning up: centre (5,-5)
    expectNear(path.elementAt(1), {5, 0});
    expectNear(path.currentPosition(), {10, -5});
    expectLength(path, 5 + pi * 5 / 2);
    // The line is 5 long and half the quarter arc is pi * 5 / 4. The middle is now at +45 degrees,
    // since the centre lies above the line.
    const double atMid = (5 + pi * 5 / 4) / path.length();
    expectNear(path.pointAtPercent(atMid), onCircle(5, -5, 5, pi / 4), 0.02);
}

TEST(Geometry, AddTangentArcDegenerateCasesDrawALine)
{
    // None of these rows has a corner that can be rounded. The line ends at the first point, not
    // the second: the collinear row stops at (10,0) and does not go on to (20,0).
    const struct {
        const char* name;
        double x1, y1, x2, y2, radius;
    } cases[] = {
        {"collinear", 10, 0, 20, 0, 5},
        {"turning back", 10, 0, 0, 0, 5},
        {"zero radius", 10, 0, 10, 10, 0},
        {"p2 on p1", 10, 0, 10, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPainterPath path;
        path.moveTo(0, 0);
        addTangentArc(path, c.x1, c.y1, c.x2, c.y2, c.radius);
        ASSERT_EQ(path.elementCount(), 2);
        EXPECT_EQ(path.elementAt(1).type, QPainterPath::LineToElement);
        expectNear(path.currentPosition(), {c.x1, c.y1});
    }

    // Without a current point there is no incoming direction, so the first point simply becomes
    // the start of the path.
    QPainterPath empty;
    addTangentArc(empty, 10, 0, 10, 10, 5);
    ASSERT_EQ(empty.elementCount(), 1);
    EXPECT_EQ(empty.elementAt(0).type, QPainterPath::MoveToElement);
    expectNear(empty.currentPosition(), {10, 0});
}

TEST(Geometry, RotationAboutIsExactQuarterTurns)
{
    const QPointF centre(5, 5);
    // The point starts 5 to the right of the centre, and one positive turn puts it below,
    // clockwise on screen. Counts wrap modulo four, also when negative: -1 and 7 both match 3.
    const struct { int turns; QPointF expected; } cases[] = {
        {0, {10, 5}}, {1, {5, 10}}, {2, {0, 5}}, {3, {5, 0}},
        {4, {10, 5}}, {-1, {5, 0}}, {-3, {5, 10}}, {7, {5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turns);
        // Exact equality (QPointF's == is fuzzy): no drift from trigonometry.
        const QPointF mapped = rotationAbout(centre, c.turns).map(QPointF(10, 5));
        EXPECT_EQ(mapped.x(), c.expected.x());
        EXPECT_EQ(mapped.y(), c.expected.y());
    }
}

} // namespace
