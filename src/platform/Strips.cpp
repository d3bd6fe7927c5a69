#include "platform/Strips.h"

#include <QBrush>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <array>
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

// A path of fewer elements than this is painted whole, and so is one of
// fewer than two strips' worth on a smaller piece of the device than this
// (in device pixels): the rasteriser walks few edges, or few bands of rows.
// Larger, pieces pay however close in the view: the bands grow with the
// pixels the outlines cross, which a screen of twice the density doubles
// (measured on the frame benchmarks).
constexpr int fewElements = 100;
constexpr double smallArea = 256.0 * 256.0;

struct Figure {
    int start = 0; // first element
    int end = 0;   // one past the last
    QRectF box;    // of its points, on the device
    // Straight lines only, its two ends apart: runs of its lines may stand
    // for it on a piece of the device (appendRunsNear).
    bool openLines = false;
};

// Whether Qt's stroker takes a figure from `start` to `end` for closed,
// joining its last line to its first where an open one has two caps: its
// ends compare equal as it compares them, within a relative 1e-12.
bool closedForStroker(const QPainterPath::Element& start, const QPainterPath::Element& end)
{
    return qFuzzyCompare(start.x, end.x) && qFuzzyCompare(start.y, end.y);
}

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

// The runs of a figure's lines whose boxes on the device, grown by `grow`
// pixels, meet `piece`, each a figure of its own; `onDevice` holds the
// figure's points mapped to the device, from its first. On the piece they
// paint what the whole figure paints: a line left out lies farther than its
// reach from the piece, and so do the joins and the butt caps at its ends,
// which are all the outlines of the runs and of the whole figure differ by;
// those outlines close round the lines left out alone, so they add nothing
// to the winding of any pixel of the piece, and the outlines near it are
// made from the same points in the same order.
void appendRunsNear(QPainterPath& to, const QPainterPath& from, const Figure& f, const std::vector<QPointF>& onDevice,
                    const QRectF& piece, double grow)
{
    bool inRun = false;
    for (int i = f.start + 1; i < f.end; ++i) {
        const std::size_t k = std::size_t(i - f.start);
        const QRectF box = QRectF(onDevice[k - 1], onDevice[k]).normalized().adjusted(-grow, -grow, grow, grow);
        if (!box.intersects(piece)) {
            inRun = false;
            continue;
        }
        if (!inRun)
            to.moveTo(from.elementAt(i - 1));
        to.lineTo(from.elementAt(i));
        inRun = true;
    }
}

// Tiles of this many device pixels, each painted through a painter of its
// own on the tile's pixels of the image (measured on the frame benchmarks;
// wide tiles suit the rasteriser's bands of rows).
constexpr int tileWidth = 256;
constexpr int tileHeight = 64;

using PaintPart = std::function<void(QPainter&, const QPainterPath&)>;

// How a figure of open lines is cut for the cells of a grid (appendRunsNear):
// the device transform and how far the paint reaches, in device pixels.
struct Cutting {
    QTransform device;
    double grow = 0;
};

// Parts of a path for a grid of cells over the device, `columns` by
// `rows`, the first at `origin` and each `size` device pixels: each figure
// goes to every cell its box meets; figures beyond the grid go to the cells
// at its edge. With `cutting`, a figure of open lines that reaches beyond a
// cell goes to it as the runs of its lines near the cell.
std::vector<QPainterPath> partsOf(const QPainterPath& path, const std::vector<Figure>& figures, QPointF origin,
                                  QSizeF size, int columns, int rows, const Cutting* cutting = nullptr)
{
    const auto cell = [](double at, double first, double step, int cells) {
        return std::clamp(int(std::floor((at - first) / step)), 0, cells - 1);
    };
    // The cells a figure goes to: columns, then rows, first to last.
    const auto cellsOf = [&](const Figure& f) {
        return std::array<int, 4>{cell(f.box.left(), origin.x(), size.width(), columns),
                                  cell(f.box.right(), origin.x(), size.width(), columns),
                                  cell(f.box.top(), origin.y(), size.height(), rows),
                                  cell(f.box.bottom(), origin.y(), size.height(), rows)};
    };
    // Room for every element first: parts grown element by element spend
    // much of their time moving what they hold.
    std::vector<int> counts(std::size_t(columns) * std::size_t(rows));
    for (const Figure& f : figures) {
        const auto [fromX, toX, fromY, toY] = cellsOf(f);
        for (int j = fromY; j <= toY; ++j)
            for (int i = fromX; i <= toX; ++i)
                counts[std::size_t(j) * std::size_t(columns) + std::size_t(i)] += 2 * (f.end - f.start);
    }
    std::vector<QPainterPath> parts(counts.size());
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (counts[k] > 0)
            parts[k].reserve(counts[k]);
    // A cut figure's points on the device, mapped once for all its cells.
    std::vector<QPointF> onDevice;
    for (const Figure& f : figures) {
        const auto [fromX, toX, fromY, toY] = cellsOf(f);
        const bool cut = cutting && f.openLines && (fromX != toX || fromY != toY);
        if (cut) {
            onDevice.clear();
            for (int k = f.start; k < f.end; ++k)
                onDevice.push_back(cutting->device.map(QPointF(path.elementAt(k))));
        }
        for (int j = fromY; j <= toY; ++j)
            for (int i = fromX; i <= toX; ++i) {
                QPainterPath& part = parts[std::size_t(j) * std::size_t(columns) + std::size_t(i)];
                if (cut)
                    appendRunsNear(part, path, f, onDevice,
                                   QRectF(origin.x() + i * size.width(), origin.y() + j * size.height(), size.width(),
                                          size.height()),
                                   cutting->grow);
                else
                    appendFigure(part, path, f);
            }
    }
    for (QPainterPath& part : parts)
        part.setFillRule(path.fillRule());
    return parts;
}

// Qt's rasteriser makes the cells of a path over the whole device and drops
// those outside the clip only when it paints spans; with the tile as its
// engine's system clip, the device it rasterises on is the tile: it keeps
// only the tile's cells (the cover of those to its left still adds up, so
// every pixel gets the same coverage) and walks each band of rows over the
// tile's figures alone. A painter clip would not do: a wire running across
// many tiles would make its cells from the image's corner in each. The
// tile's painter paints on the image's own pixels from its corner, so the
// device transform and every pixel's coverage stay as they are. For a
// stroke, `cutGrow` is how far its paint reaches beyond the points, in
// device pixels, and figures of open lines are cut to the runs near each
// tile; below 0 figures go whole.
void paintInTiles(const QPainter& painter, QImage& image, const QRegion& system, const std::vector<Figure>& figures,
                  const QPainterPath& path, const QRectF& reached, double cutGrow, const PaintPart& paint)
{
    // constBits: bits() could detach the image from the buffer the painter
    // writes to.
    uchar* bits = const_cast<uchar*>(image.constBits());
    const qsizetype line = image.bytesPerLine();
    const QTransform device = painter.deviceTransform();
    const int left = std::max(0, int(std::floor(reached.left())));
    const int top = std::max(0, int(std::floor(reached.top())));
    const int right = std::min(image.width(), int(std::ceil(reached.right())));
    const int bottom = std::min(image.height(), int(std::ceil(reached.bottom())));
    const int columns = (right - left + tileWidth - 1) / tileWidth;
    const int rows = (bottom - top + tileHeight - 1) / tileHeight;
    if (columns <= 0 || rows <= 0)
        return;
    const Cutting cutting{device, cutGrow};
    // One image over the image's pixels for every tile: its painting engine,
    // and the buffers it grows to stroke and rasterise, serve them all.
    QImage pixels(bits, image.width(), image.height(), line, image.format());
    const std::vector<QPainterPath> parts =
        partsOf(path, figures, QPointF(left, top), QSizeF(tileWidth, tileHeight), columns, rows,
                cutGrow >= 0 ? &cutting : nullptr);
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const QPainterPath& part = parts[std::size_t(j) * std::size_t(columns) + std::size_t(i)];
            const int x = left + i * tileWidth;
            const int y = top + j * tileHeight;
            const QRect tile(x, y, std::min(tileWidth, right - x), std::min(tileHeight, bottom - y));
            if (part.isEmpty() || (!system.isEmpty() && !system.intersects(tile)))
                continue;
            // Set before the painter begins, as for a widget's painter.
            // (QRegion::contains(QRect) tells only whether they overlap.)
            pixels.paintEngine()->setSystemClip(system.isEmpty() ? QRegion(tile) : system & tile);
            QPainter own(&pixels);
            own.setRenderHints(painter.renderHints());
            own.setCompositionMode(painter.compositionMode());
            own.setOpacity(painter.opacity());
            own.setTransform(device);
            paint(own, part);
        }
}

// Strips of the painter's own device, each painted with the painter
// clipped to it.
void paintInClippedStrips(QPainter& painter, const std::vector<Figure>& figures, const QPainterPath& path,
                          const QRectF& reached, const QRectF& pixels, const PaintPart& paint)
{
    const bool columns = reached.width() > reached.height();
    const double first = std::floor(columns ? reached.left() : reached.top());
    const double last = std::ceil(columns ? reached.right() : reached.bottom());
    const int strips =
        std::min(int(std::ceil((last - first) / stripPixels)), path.elementCount() / elementsPerStrip);
    const double size = std::ceil((last - first) / std::max(strips, 1));
    if (strips <= 1) {
        paint(painter, path);
        return;
    }
    const std::vector<QPainterPath> parts = columns
                                                ? partsOf(path, figures, QPointF(first, 0), QSizeF(size, 1), strips, 1)
                                                : partsOf(path, figures, QPointF(0, first), QSizeF(1, size), 1, strips);
    // Clips are set in device pixels: the world transform is left out while
    // setting one, and what lies under it (a view, a screen's pixel ratio)
    // is undone.
    const QTransform world = painter.worldTransform();
    const QTransform underWorld = (world.inverted() * painter.deviceTransform()).inverted();
    const bool clipped = painter.hasClipping();
    for (int k = 0; k < strips; ++k) {
        const QPainterPath& part = parts[std::size_t(k)];
        if (part.isEmpty())
            continue;
        const double start = first + k * size;
        const QRectF strip = columns ? QRectF(start, pixels.top(), size, pixels.height())
                                     : QRectF(pixels.left(), start, pixels.width(), size);
        if (clipped)
            painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRect(underWorld.mapRect(strip), clipped ? Qt::IntersectClip : Qt::ReplaceClip);
        painter.setWorldTransform(world);
        paint(painter, part);
        if (clipped)
            painter.restore();
    }
    if (!clipped)
        painter.setClipping(false);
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

bool picturesKeepable(const QPainter& p)
{
    const QPaintEngine* engine = p.paintEngine();
    return fast && engine && engine->type() == QPaintEngine::Raster && p.device()
        && p.deviceTransform().type() <= QTransform::TxShear && p.testRenderHint(QPainter::Antialiasing)
        && p.compositionMode() == QPainter::CompositionMode_SourceOver && p.opacity() == 1;
}

void drawDevicePixels(QPainter& p, QPointF at, const QImage& picture)
{
    // What lies under the painter's world transform (a screen's pixel
    // ratio, a widget's place in its window) is undone for the copy.
    const QTransform world = p.worldTransform();
    p.setWorldTransform((world.inverted() * p.deviceTransform()).inverted());
    p.drawImage(at, picture);
    p.setWorldTransform(world);
}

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

namespace {

// Each figure of the path with its box on the device, grown by `grow`
// pixels.
std::vector<Figure> figuresOf(const QPainterPath& path, const QTransform& device, double grow)
{
    const int count = path.elementCount();
    std::vector<Figure> figures;
    Figure f;
    while (f.start < count) {
        f.end = f.start + 1;
        double left = path.elementAt(f.start).x, right = left;
        double top = path.elementAt(f.start).y, bottom = top;
        bool lines = true;
        while (f.end < count && !path.elementAt(f.end).isMoveTo()) {
            const QPainterPath::Element& e = path.elementAt(f.end);
            left = std::min(left, e.x);
            right = std::max(right, e.x);
            top = std::min(top, e.y);
            bottom = std::max(bottom, e.y);
            lines = lines && e.isLineTo();
            ++f.end;
        }
        f.openLines =
            lines && f.end - f.start >= 2 && !closedForStroker(path.elementAt(f.start), path.elementAt(f.end - 1));
        // A lone point or line has an empty box, which mapRect still maps.
        f.box = device.mapRect(QRectF(QPointF(left, top), QPointF(right, bottom))).adjusted(-grow, -grow, grow, grow);
        figures.push_back(f);
        f.start = f.end;
    }
    return figures;
}

// paintInStrips; with `cutLines`, figures of open lines go to tiles as runs
// of lines (appendRunsNear), which only a stroke may be given.
void paintPieces(QPainter& painter, const QPainterPath& path, double reach, bool cutLines, const PaintPart& paint)
{
    const QTransform device = painter.deviceTransform();
    const int count = path.elementCount();
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* below = engine ? engine->paintDevice() : nullptr;
    if (!fast || count < fewElements || !below || engine->type() != QPaintEngine::Raster
        || device.type() > QTransform::TxShear) {
        paint(painter, path);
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
    if (count < 2 * elementsPerStrip && reached.width() * reached.height() < smallArea) {
        paint(painter, path);
        return;
    }

    const std::vector<Figure> figures = figuresOf(path, device, grow);

    // Tiles need the image's own pixels, 32 bits each, and a painter that
    // does not clip: its clip would have to be carried to every tile.
    auto* image = below->devType() == QInternal::Image ? static_cast<QImage*>(below) : nullptr;
    if (image && image->depth() == 32 && !painter.hasClipping()) {
        paintInTiles(painter, *image, engine->systemClip(), figures, path, reached, cutLines ? grow : -1, paint);
        return;
    }
    paintInClippedStrips(painter, figures, path, reached, pixels, paint);
}

} // namespace

void paintInStrips(QPainter& painter, const QPainterPath& path, double reach,
                   const std::function<void(QPainter&, const QPainterPath&)>& paint)
{
    paintPieces(painter, path, reach, false, paint);
}

void fillInStrips(QPainter& painter, const QPainterPath& path, const QBrush& brush)
{
    paintInStrips(painter, path, 0, [&](QPainter& p, const QPainterPath& part) { p.fillPath(part, brush); });
}

double strokeReach(const QPen& pen)
{
    // How far a corner or a square cap sticks out beyond the points. An SVG
    // miter ends within the limit times half the width, else the corner is
    // cut flat; Qt's own miter past its limit is cut off the limit times the
    // whole width along each line, beyond half a width to the side.
    const double width = pen.widthF();
    double reach = width / 2 * 1.5;
    if (pen.joinStyle() == Qt::SvgMiterJoin)
        reach = std::max(reach, width / 2 * pen.miterLimit());
    else if (pen.joinStyle() == Qt::MiterJoin)
        reach = std::max(reach, width * (pen.miterLimit() + 0.5));
    return reach;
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
    paintPieces(painter, path, strokeReach(pen), true, [&](QPainter& p, const QPainterPath& part) {
        // A part of separate straight lines would be drawn line by line,
        // unlike the whole path: its outline is filled instead, as the
        // painter fills the whole path's outline.
        if (separateLines(part))
            p.fillPath(QPainterPathStroker(pen).createStroke(part), pen.brush());
        else
            p.strokePath(part, pen);
    });
}

} // namespace platform
