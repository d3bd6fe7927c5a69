#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <initializer_list>
#include <string>
#include <vector>

// A drawing operation read back from a path: what a symbol was drawn with,
// independent of how Qt approximates arcs and ellipses by curves.
struct PathOp {
    enum class Kind { Move, Line, Arc, Rect, Ellipse };
    Kind kind = Kind::Move;
    QPointF from; // Line, Arc: the start
    QPointF to;   // Move: the point; Line, Arc: the end
    // Arc: centre, radius and the swept angle in radians, positive when the
    // angle grows (clockwise on screen, y down).
    QPointF centre;
    double radius = 0;
    double sweep = 0;
    QRectF box; // Rect, Ellipse
    // A recorded arc: points along its curves, which a comparison checks
    // against the expected circle.
    std::vector<QPointF> samples;
};

// Reads a path back as operations: each figure starts with a Move; a figure
// that is exactly a rectangle or an ellipse as QPainterPath adds them is one
// Rect or Ellipse; a run of curves is one Arc with its centre, radius, ends
// and sweep; straight lines of zero length are left out.
std::vector<PathOp> recordPath(const QPainterPath& path);

// Describes both lists and the first difference; empty when they match
// within the tolerance. A recorded arc matches when its ends and every point
// along it lie within 0.1 % of the radius of the expected arc, sweeping the
// same angle about the expected centre (Qt draws arcs with curves that
// close to the circle).
std::string compareOps(const std::vector<PathOp>& actual, const std::vector<PathOp>& expected,
                       double tolerance = 1e-6);

std::string toString(const PathOp& op);
std::string toString(const std::vector<PathOp>& ops);

// Expected operations written in offsets from an origin, with the drawing
// rules the symbols follow: a polyline is a move and lines, an arc joins the
// current point to its start with a line when they differ, closing adds the
// line back to the figure's start when it is not there already.
class ExpectedPath {
public:
    explicit ExpectedPath(double x = 0, double y = 0);

    ExpectedPath& poly(std::initializer_list<QPointF> points);
    ExpectedPath& closed(std::initializer_list<QPointF> points);
    ExpectedPath& move(double a, double b);
    // Angle increasing from `from` to `to` (radians).
    ExpectedPath& arc(double a, double b, double r, double from, double to);
    ExpectedPath& close();
    ExpectedPath& rect(double a, double b, double w, double h);
    ExpectedPath& ellipse(double a, double b, double w, double h);
    ExpectedPath& circle(double a, double b, double d) { return ellipse(a, b, d, d); }
    ExpectedPath& append(const std::vector<PathOp>& more);

    std::vector<PathOp> ops;

private:
    double ox;
    double oy;
    bool hasCurrent = false;
    QPointF current;
    QPointF figureStart;
};
