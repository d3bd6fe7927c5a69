#pragma once

// Internal to the symbol library: a path written in offsets from an origin.

#include "platform/Geometry.h"

#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

namespace MGraphicsElements::detail {

class Sketch {
public:
    Sketch(double x, double y)
        : ox(x)
        , oy(y)
    {
    }

    // An open polyline: a move to the first point, then straight lines.
    void poly(std::initializer_list<QPointF> points)
    {
        bool first = true;
        for (const QPointF& p : points) {
            if (first)
                path.moveTo(ox + p.x(), oy + p.y());
            else
                path.lineTo(ox + p.x(), oy + p.y());
            first = false;
        }
    }

    // A polyline that ends by closing its figure.
    void closed(std::initializer_list<QPointF> points)
    {
        poly(points);
        path.closeSubpath();
    }

    void moveTo(double a, double b) { path.moveTo(ox + a, oy + b); }
    void lineTo(double a, double b) { path.lineTo(ox + a, oy + b); }
    void close() { path.closeSubpath(); }

    void rect(double a, double b, double w, double h) { path.addRect(ox + a, oy + b, w, h); }
    void ellipse(double a, double b, double w, double h) { path.addEllipse(ox + a, oy + b, w, h); }
    void circle(double a, double b, double d) { ellipse(a, b, d, d); }

    // Arc about (a, b) with the angle increasing from `from` to `to`
    // (clockwise on screen); joined to the current point by a line when
    // there is one, as every arc of the library expects.
    void arc(double a, double b, double r, double from, double to)
    {
        platform::addArc(path, ox + a, oy + b, r, from, to, false);
    }

    // Appends a part built by another builder, unchanged.
    void append(const QPainterPath& part) { path.addPath(part); }

    double ox;
    double oy;
    QPainterPath path;
};

} // namespace MGraphicsElements::detail
