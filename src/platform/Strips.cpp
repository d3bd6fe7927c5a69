#include "platform/Strips.h"

#include <QBrush>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

bool fast = true;

// Strips are at least this many device pixels wide and hold on average at
// least this many path elements: below that, building the strips and
// setting their clips costs more than the walks they save (measured on the
// frame benchmarks).
constexpr double stripPixels = 32;
constexpr int elementsPerStrip = 500;

struct Figure {
    int start = 0; // first element
    int end = 0;   // one past the last
    QRectF box;    // of its points, on the device
};

void appendFigure(QPainterPath& to, const QPainterPath& from, const Figure& f)
{
    for (int i = f.start; i < f.end; ++i) {
        const QPainterPath::Element& e = from.elementAt(i);
        if (e.isMoveTo()) {
            to.moveTo(e);
        } else if (e.isLineTo()) {
            to.lineTo(e);
        } else if (e.isCurveTo() && i + 2 < f.end) {
            to.cubicTo(e, from.elementAt(i + 1), from.elementAt(i + 2));
            i += 2;
        }
    }
}

// Whether the path is only separate straight lines, each a move then a
// line: Qt draws such a path with a plain pen line by line, each line's
// ends first cut to the painter's clip, so a strip's clip would move the
// pixels of every line it cuts. Line by line there is no band walk to save.
bool separateLines(const QPainterPath& path)
{
    for (int i = 0; i < path.elementCount(); ++i)
        if (path.elementAt(i).type != (i % 2 == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement))
            return false;
    return true;
}

} // namespace

void setFastPainting(bool on) { fast = on; }
bool fastPainting() { return fast; }

QRectF devicePixels(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    if (!target)
        return {};
    // The raster engine paints on images and pixmaps, whose sizes count
    // pixels, a pixel ratio or not (a widget is always sent on to its
    // window's image or to the picture it is grabbed into).
    QRect pixels(0, 0, target->width(), target->height());
    const QRegion system = engine->systemClip();
    if (!system.isEmpty())
        pixels &= system.boundingRect();
    return QRectF(pixels);
}

void paintInStrips(QPainter& painter, const QPainterPath& path, double reach,
                   const std::function<void(const QPainterPath&)>& paint)
{
    const QTransform device = painter.deviceTransform();
    const int count = path.elementCount();
    const QPaintEngine* engine = painter.paintEngine();
    if (!fast || count < 2 * elementsPerStrip || !engine || !engine->paintDevice()
        || engine->type() != QPaintEngine::Raster
        || device.type() > QTransform::TxShear) {
        paint(path);
        return;
    }
    // The device's pixels, and the part of them the path can reach.
    const QRectF pixels = devicePixels(painter);
    // A pen reaches as far in every direction: grow by the reach's longest
    // image on the device.
    const double grow = reach * std::sqrt(std::max(device.m11() * device.m11() + device.m12() * device.m12(),
                                                   device.m21() * device.m21() + device.m22() * device.m22()))
                        + 1;
    const QRectF reached =
        device.mapRect(path.controlPointRect()).adjusted(-grow, -grow, grow, grow).intersected(pixels);
    if (reached.isEmpty())
        return;
    const bool columns = reached.width() > reached.height();
    const double first = std::floor(columns ? reached.left() : reached.top());
    const double last = std::ceil(columns ? reached.right() : reached.bottom());
    const int strips = std::min(int(std::ceil((last - first) / stripPixels)), count / elementsPerStrip);
    const double size = std::ceil((last - first) / std::max(strips, 1));
    if (strips <= 1) {
        paint(path);
        return;
    }

    std::vector<QPainterPath> parts(static_cast<std::size_t>(strips));
    Figure f;
    while (f.start < count) {
        f.end = f.start + 1;
        double left = path.elementAt(f.start).x, right = left;
        double top = path.elementAt(f.start).y, bottom = top;
        while (f.end < count && !path.elementAt(f.end).isMoveTo()) {
            const QPainterPath::Element& e = path.elementAt(f.end);
            left = std::min(left, e.x);
            right = std::max(right, e.x);
            top = std::min(top, e.y);
            bottom = std::max(bottom, e.y);
            ++f.end;
        }
        // A lone point or line has an empty box, which mapRect still maps.
        f.box = device.mapRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
        const double low = (columns ? f.box.left() : f.box.top()) - grow;
        const double high = (columns ? f.box.right() : f.box.bottom()) + grow;
        const int from = std::clamp(int(std::floor((low - first) / size)), 0, strips - 1);
        const int to = std::clamp(int(std::floor((high - first) / size)), 0, strips - 1);
        for (int k = from; k <= to; ++k)
            appendFigure(parts[std::size_t(k)], path, f);
        f.start = f.end;
    }

    // Clips are set in device pixels: the world transform is left out while
    // setting one, and what lies under it (a view, a screen's pixel ratio)
    // is undone.
    const QTransform world = painter.worldTransform();
    const QTransform underWorld = (world.inverted() * device).inverted();
    const bool clipped = painter.hasClipping();
    for (int k = 0; k < strips; ++k) {
        QPainterPath& part = parts[std::size_t(k)];
        if (part.isEmpty())
            continue;
        part.setFillRule(path.fillRule());
        const double start = first + k * size;
        const QRectF strip = columns ? QRectF(start, pixels.top(), size, pixels.height())
                                     : QRectF(pixels.left(), start, pixels.width(), size);
        if (clipped)
            painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRect(underWorld.mapRect(strip), clipped ? Qt::IntersectClip : Qt::ReplaceClip);
        painter.setWorldTransform(world);
        paint(part);
        if (clipped)
            painter.restore();
    }
    if (!clipped)
        painter.setClipping(false);
}

void fillInStrips(QPainter& painter, const QPainterPath& path, const QBrush& brush)
{
    paintInStrips(painter, path, 0, [&](const QPainterPath& part) { painter.fillPath(part, brush); });
}

void strokeInStrips(QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    // The painter takes a pen for thin when its width times the larger
    // scale of the transform is at most a pixel; the mean scale used here
    // is never larger, so a pen thin to the painter is thin here too.
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    if (pen.isCosmetic() || pen.widthF() * scale <= 1 || separateLines(path)) {
        painter.strokePath(path, pen);
        return;
    }
    // Half the width, times how far a mitred corner or a square cap sticks
    // out beyond it.
    const bool mitred = pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin;
    const double reach = pen.widthF() / 2 * std::max(mitred ? pen.miterLimit() : 1.0, 1.5);
    paintInStrips(painter, path, reach, [&](const QPainterPath& part) { painter.strokePath(part, pen); });
}

} // namespace platform
