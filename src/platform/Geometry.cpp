#include "platform/Geometry.h"

#include <QtMath>

#include <cmath>
#include <numbers>

namespace platform {

bool rectContains(const QRectF& r, double x, double y)
{
    const QRectF n = r.normalized();
    return x >= n.left() && x < n.right() && y >= n.top() && y < n.bottom();
}

bool rectContains(const QRectF& r, const QPointF& p)
{
    return rectContains(r, p.x(), p.y());
}

double snapToGrid(double v, double step)
{
    return v - std::remainder(v, step);
}

double roundHalfAway(double v)
{
    return std::round(v);
}

void addArc(QPainterPath& path, double cx, double cy, double radius,
            double startAngle, double endAngle, bool clockwise)
{
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius)
        || !std::isfinite(startAngle) || !std::isfinite(endAngle) || radius < 0)
        return;

    const bool hasCurrentPoint = path.elementCount() > 0;
    if (radius == 0) {
        if (hasCurrentPoint)
            path.lineTo(cx, cy);
        else
            path.moveTo(cx, cy);
        return;
    }

    constexpr double twoPi = 2 * std::numbers::pi;
    const double travel = clockwise ? startAngle - endAngle : endAngle - startAngle;
    double sweep = twoPi;
    if (travel < twoPi) {
        sweep = std::fmod(travel, twoPi);
        if (sweep < 0)
            sweep += twoPi;
    }

    // Qt measures degrees counter-clockwise on screen: the y-down angle t is
    // Qt's -t, and travelling with increasing t is a negative Qt sweep.
    const QRectF box(cx - radius, cy - radius, 2 * radius, 2 * radius);
    const double qtStart = -qRadiansToDegrees(startAngle);
    const double qtSweep = clockwise ? qRadiansToDegrees(sweep) : -qRadiansToDegrees(sweep);
    if (!hasCurrentPoint)
        path.arcMoveTo(box, qtStart);
    // arcTo joins the current point to the arc's start with a line.
    path.arcTo(box, qtStart, qtSweep);
}

void addTangentArc(QPainterPath& path, double x1, double y1, double x2, double y2,
                   double radius)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)
        || !std::isfinite(radius) || radius < 0)
        return;
    if (path.elementCount() == 0) {
        path.moveTo(x1, y1);
        return;
    }

    const QPointF p0 = path.currentPosition();
    const QPointF p1(x1, y1);
    double ux = p0.x() - x1, uy = p0.y() - y1; // towards the current point
    double vx = x2 - x1, vy = y2 - y1;         // towards p2
    const double lu = std::hypot(ux, uy);
    const double lv = std::hypot(vx, vy);
    if (radius == 0 || lu == 0 || lv == 0) {
        path.lineTo(p1);
        return;
    }
    ux /= lu; uy /= lu;
    vx /= lv; vy /= lv;
    const double cross = ux * vy - uy * vx;
    const double dot = ux * vx + uy * vy;
    if (std::abs(cross) < 1e-12) {
        path.lineTo(p1);
        return;
    }

    // phi is the corner's angle at p1; the circle touches both legs at the
    // distance radius / tan(phi/2) from p1 and has its centre on the bisector.
    const double phi = std::atan2(std::abs(cross), dot);
    const double legDistance = radius / std::tan(phi / 2);
    const double centreDistance = radius / std::sin(phi / 2);
    const double bx = ux + vx, by = uy + vy;
    const double lb = std::hypot(bx, by);
    const double cx = x1 + bx / lb * centreDistance;
    const double cy = y1 + by / lb * centreDistance;
    const double t1x = x1 + ux * legDistance, t1y = y1 + uy * legDistance;
    const double t2x = x1 + vx * legDistance, t2y = y1 + vy * legDistance;

    const double a1 = std::atan2(t1y - cy, t1x - cx);
    const double a2 = std::atan2(t2y - cy, t2x - cx);
    // The arc takes the short way round (less than half a turn).
    double delta = a2 - a1;
    if (delta > std::numbers::pi)
        delta -= 2 * std::numbers::pi;
    else if (delta <= -std::numbers::pi)
        delta += 2 * std::numbers::pi;
    addArc(path, cx, cy, radius, a1, a2, delta < 0);
}

QTransform rotationAbout(const QPointF& centre, int quarterTurns)
{
    const int q = ((quarterTurns % 4) + 4) % 4;
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(90.0 * q); // exact for multiples of 90
    t.translate(-centre.x(), -centre.y());
    return t;
}

} // namespace platform
