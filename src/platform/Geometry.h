#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

namespace platform {

// Hit-test containment: the left and top edges belong to the rectangle, the
// right and bottom edges do not (x >= minX && x < maxX, the same for y).
// The rectangle is normalized first; one of zero width or height contains
// nothing. QRectF::contains includes all four edges, so never use it for hits.
bool rectContains(const QRectF& r, const QPointF& p);
bool rectContains(const QRectF& r, double x, double y);

// Whether two boxes share a point, edges included. Unlike QRectF::intersects,
// a box of zero width or height (the box of a lone line) can meet another.
// Inline: frames ask it for every figure of a layer.
inline bool boxesMeet(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && a.right() >= b.left() && a.top() <= b.bottom() && a.bottom() >= b.top();
}

// Nearest multiple of step, halves going to the even multiple (IEEE
// remainder): with step 30, 45 -> 60, 75 -> 60, -15 -> 0, 195 -> 180.
double snapToGrid(double v, double step);

// Rounds halves away from zero (2.5 -> 3, -2.5 -> -3), as drags round.
double roundHalfAway(double v);

// Adds a circular arc in a y-down space.
//
// Angles are in radians, measured from +x towards +y, so an increasing angle
// turns clockwise on screen. The point at angle t is
// (cx + radius*cos t, cy + radius*sin t).
//
// `clockwise` names the direction in the y-up space the angles were first
// written for, which the y-down screen mirrors:
//   clockwise == false: the angle increases from startAngle to endAngle
//                       (clockwise on screen);
//   clockwise == true:  the angle decreases from startAngle to endAngle
//                       (counter-clockwise on screen).
// The swept angle is the difference in that direction taken modulo 2*pi, so an
// arc may wrap past angle 0; a difference of 2*pi or more in the chosen
// direction draws the full circle, an equal start and end draws no arc.
//
// When the path already has a current point, a straight line joins it to the
// arc's start; otherwise the arc starts a new figure at its start point (no
// line from the origin). A radius of 0 reduces the arc to its centre point.
// A negative radius or a non-finite argument leaves the path unchanged.
void addArc(QPainterPath& path, double cx, double cy, double radius,
            double startAngle, double endAngle, bool clockwise);

// "Arc to point": a line from the current point towards (x1, y1), then the arc
// of the given radius tangent to the line current->p1 and to the line p1->p2,
// ending at its tangent point on p1->p2 (p2 itself is not reached).
// When the three points are collinear, coincide, or the radius is 0, only a
// line to (x1, y1) is added. On a path without a current point the figure
// starts with a move to (x1, y1) instead. A negative radius or a non-finite
// argument leaves the path unchanged.
void addTangentArc(QPainterPath& path, double x1, double y1, double x2, double y2,
                   double radius);

// Rotation by whole quarter turns about a centre, exact (no trigonometry):
// a positive count turns clockwise on screen (y down), so +x goes to +y.
QTransform rotationAbout(const QPointF& centre, int quarterTurns);

} // namespace platform
