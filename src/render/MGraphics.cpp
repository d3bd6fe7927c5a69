#include "render/MGraphics.h"

#include "editor/Manager.h"
#include "model/MProject.h"
#include "model/Element.h"
#include "model/Node.h"
#include "render/MColors.h"
#include "platform/Geometry.h"
#include "platform/Numbers.h"
#include "platform/Prefetch.h"
#include "platform/Strips.h"
#include "simulation/Engine.h"

#include <QDebug>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPaintDevice>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

using platform::RGBA;

// Widths of the layer pens, in line widths: the symbols and wires, the
// selection, the potentials (direct-current ones thinner).
constexpr double elementPen = 3;
constexpr double selectionPen = 5;
constexpr double potentialPen = 5;
constexpr double dcPen = 4;
constexpr double widestPen = std::max({elementPen, selectionPen, potentialPen, dcPen});

// Butt caps and mitred corners. A corner sharper than the limit (about 11
// degrees) is bevelled, as with a PostScript-style miter limit of 10; Qt's
// plain MiterJoin would instead clip the long spike, which sticks out of the
// symbols at every turn of a hatch zigzag.
constexpr double miterLimit = 10;

QPen layerPen(const RGBA& color, double width)
{
    QPen pen(color.toQColor(), width, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
    pen.setMiterLimit(miterLimit);
    return pen;
}

// How far a layer pen's paint reaches beyond the points.
double strokeReach(double width) { return platform::strokeReach(layerPen({}, width)); }

// What the painter's device can show, in the painter's user coordinates,
// grown by two device pixels for antialiasing. Null (nothing is left out)
// without device pixels or an invertible transform. Found from the pixels
// the painter's engine paints on and the device transform, which both count
// pixels: a widget's own size counts logical units while the transforms
// include the screen's pixel ratio, and an image's size counts pixels.
QRectF deviceArea(const QPainter& context)
{
    const QRectF pixels = platform::devicePixels(context);
    if (pixels.isEmpty())
        return {};
    bool invertible = false;
    const QTransform toUser = context.deviceTransform().inverted(&invertible);
    if (!invertible)
        return {};
    return toUser.mapRect(pixels.adjusted(-2, -2, 2, 2));
}

// The figures of a layer that can paint on the device. Qt strokes and
// rasterises every figure of a path, however far outside the device it
// lies; a layer that reaches beyond the area keeps only the figures whose
// box, grown by how far their paint reaches, meets it. A figure left out
// would not have changed a pixel, so the picture stays the same.
QPainterPath figuresReaching(const QPainterPath& path, const QRectF& area, double reach)
{
    if (!area.isValid())
        return path;
    const QRectF grown = area.adjusted(-reach, -reach, reach, reach);
    const auto meets = [&grown](double left, double top, double right, double bottom) {
        return platform::boxesMeet(QRectF(QPointF(left, top), QPointF(right, bottom)), grown);
    };
    const QRectF all = path.controlPointRect();
    if (all.left() >= grown.left() && all.right() <= grown.right() && all.top() >= grown.top()
        && all.bottom() <= grown.bottom())
        return path;
    QPainterPath kept;
    kept.setFillRule(path.fillRule());
    if (!meets(all.left(), all.top(), all.right(), all.bottom()))
        return kept;
    const int count = path.elementCount();
    int start = 0;
    while (start < count) {
        int end = start + 1;
        while (end < count && !path.elementAt(end).isMoveTo())
            ++end;
        double left = path.elementAt(start).x, right = left;
        double top = path.elementAt(start).y, bottom = top;
        for (int i = start + 1; i < end; ++i) {
            const QPainterPath::Element& e = path.elementAt(i);
            left = std::min(left, e.x);
            right = std::max(right, e.x);
            top = std::min(top, e.y);
            bottom = std::max(bottom, e.y);
        }
        if (meets(left, top, right, bottom)) {
            for (int i = start; i < end; ++i) {
                const QPainterPath::Element& e = path.elementAt(i);
                if (e.isMoveTo()) {
                    kept.moveTo(e);
                } else if (e.isLineTo()) {
                    kept.lineTo(e);
                } else if (e.isCurveTo() && i + 2 < end) {
                    kept.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
                    i += 2;
                }
            }
        }
        start = end;
    }
    return kept;
}

// Zoomed out, a whole circuit's figures crowd into the picture: the live
// layers are then worth keeping as a picture (platform/KeptLayers.h). By the
// view's zoom, not the device's scale: a screen of twice the density shows
// the same figures on twice the rows.
bool zoomedOut(const QPainter& context)
{
    const QPaintDevice* device = context.device();
    const double ratio = device ? std::max(1.0, device->devicePixelRatio()) : 1.0;
    return std::sqrt(std::abs(context.deviceTransform().determinant())) / ratio < 0.5;
}

// Filled layers use the non-zero winding rule, so overlapping shapes of one
// layer never punch holes into each other.
void fillLayer(QPainter& context, const QPainterPath& path, const RGBA& color, const QRectF& area)
{
    if (path.isEmpty())
        return;
    QPainterPath visible = figuresReaching(path, area, 0);
    if (visible.isEmpty())
        return;
    visible.setFillRule(Qt::WindingFill);
    platform::fillInStrips(context, visible, color.toQColor());
}

void strokeLayer(QPainter& context, const QPainterPath& path, const RGBA& color, double width, const QRectF& area)
{
    if (path.isEmpty())
        return;
    const QPen pen = layerPen(color, width);
    const QPainterPath visible = figuresReaching(path, area, strokeReach(width));
    if (visible.isEmpty())
        return;
    platform::strokeInStrips(context, visible, pen);
}

using RectOf = QRectF (*)(const MString&);

// Whether a text drawn in rect, turned about the anchor when `turned`, can
// paint on the area. Glyphs and their stroke may reach past the measured
// box: a whole font size of margin covers them.
bool textReaches(const MString& s, const QRectF& rect, bool turned, const QRectF& area)
{
    if (!area.isValid())
        return true;
    QRectF box = rect;
    if (turned)
        box = QTransform().translate(s.x, s.y).rotate(270).translate(-s.x, -s.y).mapRect(rect);
    const double margin = std::isfinite(s.nsString.pixelSize) ? std::abs(s.nsString.pixelSize) : 0;
    box.adjust(-margin, -margin, margin, margin);
    return platform::boxesMeet(box, area);
}

// Every queued text is placed and checked against the device on every
// frame, and the texts lie scattered over the heap: the one eight steps
// ahead is asked for while the current one is placed.
void askAhead(const std::vector<MString*>& queue, std::size_t i)
{
    if (i + 8 < queue.size())
        platform::prefetch(queue[i + 8], sizeof(MString));
}

void drawUpright(QPainter& context, platform::TextPictures& pictures, std::vector<MString*>& queue, RectOf rectOf)
{
    const QRectF area = deviceArea(context);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        askAhead(queue, i);
        const MString* s = queue[i];
        if (!s)
            continue;
        const QRectF rect = rectOf(*s);
        if (textReaches(*s, rect, false, area))
            pictures.draw(context, s->nsString, rect);
    }
    queue.clear();
}

// Turned a quarter turn counter-clockwise about each anchor, so the text
// reads from bottom to top.
void drawTurned(QPainter& context, platform::TextPictures& pictures, std::vector<MString*>& queue, RectOf rectOf)
{
    const QRectF area = deviceArea(context);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        askAhead(queue, i);
        const MString* s = queue[i];
        if (!s)
            continue;
        const QRectF rect = rectOf(*s);
        if (!textReaches(*s, rect, true, area))
            continue;
        context.save();
        context.translate(s->x, s->y);
        context.rotate(270);
        context.translate(-s->x, -s->y);
        pictures.draw(context, s->nsString, rect);
        context.restore();
    }
    queue.clear();
}

double zoomOf(const MProject* project)
{
    const double zoom = project && project->manager ? project->manager->matrix.m11() : 1;
    return std::isfinite(zoom) && zoom > 0 ? zoom : 1;
}

} // namespace

MGraphics::MGraphics(MProject* project)
    : mProject(project)
{
    for (QPainterPath* p : {&pathNodeGlobal, &pathNodeSelected, &PathCoilOn, &PathSpeed1, &PathFoul})
        p->setFillRule(Qt::WindingFill);
    for (QPainterPath& p : pathColors)
        p.setFillRule(Qt::WindingFill);
    MColors::loadColors();
    setTheme(THEME::DARK);
}

QPainterPath* MGraphics::layerForValue(VALUE v)
{
    switch (v) {
    case VALUE::L1: return &PathL1;
    case VALUE::L2: return &PathL2;
    case VALUE::L3: return &PathL3;
    case VALUE::N: return &PathN;
    case VALUE::PLUS: return &PathPlus;
    case VALUE::NEGATIVE: return &PathNegative;
    case VALUE::PE: return &PathPE;
    case VALUE::NONE:
    case VALUE::ZERO:
    case VALUE::MOTOR: return nullptr;
    }
    return nullptr;
}

double MGraphics::lineWidth() const
{
    if (isCapturing && isDoing)
        return 1;
    return std::max(1.0, 0.25 / zoomOf(mProject));
}

void MGraphics::resetPaths()
{
    for (QPainterPath& p : pathColors)
        if (!p.isEmpty()) {
            p = QPainterPath();
            p.setFillRule(Qt::WindingFill);
        }
    for (QPainterPath* p : {&pathGlobal, &pathSelected, &PathN, &PathL1, &PathL2, &PathL3, &PathPlus, &PathNegative, &PathPE,
                            &PathRotation})
        if (!p->isEmpty())
            *p = QPainterPath();
    for (QPainterPath* p : {&pathNodeGlobal, &pathNodeSelected, &PathFoul, &PathCoilOn, &PathSpeed1})
        if (!p->isEmpty()) {
            *p = QPainterPath();
            p->setFillRule(Qt::WindingFill);
        }
}

QRectF MGraphics::tagRect(const MString& s)
{
    const QSizeF size = s.nsString.size();
    return QRectF(s.x - size.width() / 2, s.y - (size.height() - 5), size.width(), size.height());
}

QRectF MGraphics::commentRect(const MString& s)
{
    const QSizeF size = s.nsString.size();
    return QRectF(s.x - size.width() / 2, s.y - size.height(), size.width(), size.height());
}

void MGraphics::clearTextQueues()
{
    for (auto* q : {&allTags0, &allTags90, &allNodeTags, &allComments0, &allComments90, &allText0, &allText90,
                    &allLabelInside})
        q->clear();
}

bool MGraphics::canReachDevice(const QRectF& box) const
{
    if (!reachArea.isValid())
        return true;
    return platform::boxesMeet(box, reachArea);
}

void MGraphics::drawFrame(QPainter& context)
{
    resetPaths();
    // Texts queued outside a frame may belong to objects that are gone.
    clearTextQueues();
    if (!mProject || !mProject->manager)
        return;
    const QRectF visible = mProject->manager->bounds;

    context.save();
    context.setRenderHint(QPainter::Antialiasing);
    textPictures.beginFrame(context);
    const QRectF area = deviceArea(context);
    const double reach = strokeReach(widestPen * lineWidth());
    reachArea = platform::fastPainting() && area.isValid() ? area.adjusted(-reach, -reach, reach, reach) : QRectF();
    // By index: the list is not changed while drawing, but a reallocation
    // must never leave the loop on freed storage.
    // Every object is visited on every frame, and they lie scattered over
    // the heap: an object is asked for eight steps ahead, a component's list
    // of terminals, read from the object by then, four steps ahead, and the
    // terminals themselves two steps ahead when the frame draws the
    // component.
    const auto& visuals = mProject->mVisuals;
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        if (i + 8 < visuals.size())
            platform::prefetch(visuals[i + 8].get(), sizeof(MVisual));
        if (i + 4 < visuals.size())
            if (const Element* e = as<Element>(visuals[i + 4].get()))
                platform::prefetch(e->nodeList.data(), e->nodeList.size() * sizeof(e->nodeList[0]));
        if (i + 2 < visuals.size())
            if (const Element* e = as<Element>(visuals[i + 2].get()); e && e->bounds.intersects(visible))
                for (const auto& n : e->nodeList)
                    platform::prefetch(n.get(), sizeof(Node));
        if (MVisual* v = visuals[i].get())
            v->drawInContext(&context, visible);
    }
    reachArea = QRectF();

    drawSimulationOverlays(context);
    fillLayer(context, pathNodeGlobal, MColors::colorElement, area);
    strokeLayer(context, pathGlobal, MColors::colorElement, elementPen * lineWidth(), area);
    drawUpright(context, textPictures, allLabelInside, tagRect);
    strokeLayer(context, PathRotation, MColors::colorRotation, 9, area);
    drawUpright(context, textPictures, allTags0, tagRect);
    drawTags90(context);
    drawUpright(context, textPictures, allNodeTags, tagRect);
    drawUpright(context, textPictures, allComments0, commentRect);
    drawComments90(context);
    drawUpright(context, textPictures, allText0, commentRect);
    drawText90(context);
    // The selection goes over everything, texts included.
    fillLayer(context, pathNodeSelected, MColors::colorSelected, area);
    strokeLayer(context, pathSelected, MColors::colorSelected, selectionPen * lineWidth(), area);
    context.restore();
}

void MGraphics::drawSimulationOverlays(QPainter& context)
{
    if (!mProject || !mProject->engine || !mProject->engine->IsSimulating) {
        // Nothing of a run is kept once it has stopped.
        overlayPictures.clear();
        return;
    }
    const double w = lineWidth();
    // Fills (width 0) under strokes, in this order.
    std::vector<platform::Layer> layers{{&PathFoul, MColors::colorFoul, 0},
                                        {&PathCoilOn, MColors::colorCoilOn, 0},
                                        {&PathSpeed1, MColors::colorSpeed1, 0}};
    for (std::size_t i = 0; i < pathColors.size(); ++i)
        layers.push_back({&pathColors[i], MColors::lampColors[i], 0});
    layers.insert(layers.end(), {{&PathN, MColors::colorN, potentialPen * w},
                                 {&PathL1, MColors::colorL1, potentialPen * w},
                                 {&PathL2, MColors::colorL2, potentialPen * w},
                                 {&PathL3, MColors::colorL3, potentialPen * w},
                                 {&PathPlus, MColors::colorPlus, dcPen * w},
                                 {&PathNegative, MColors::colorNegative, dcPen * w},
                                 {&PathPE, MColors::colorPE, potentialPen * w}});
    const auto paint = [&layers](QPainter& painter) {
        const QRectF area = deviceArea(painter);
        for (const platform::Layer& l : layers) {
            if (l.width == 0)
                fillLayer(painter, *l.path, l.color, area);
            else
                strokeLayer(painter, *l.path, l.color, l.width, area);
        }
    };
    // Close in, the layers are few figures per row and cheap to paint.
    if (zoomedOut(context))
        overlayPictures.paint(context, layers, paint);
    else
        paint(context);
}

void MGraphics::drawTags90(QPainter& context) { drawTurned(context, textPictures, allTags90, tagRect); }
void MGraphics::drawComments90(QPainter& context) { drawTurned(context, textPictures, allComments90, commentRect); }
void MGraphics::drawText90(QPainter& context) { drawTurned(context, textPictures, allText90, commentRect); }

void MGraphics::drawCaptureFrame(QPainter& context, const QRectF& rect)
{
    const double zoom = zoomOf(mProject);
    context.save();
    context.setRenderHint(QPainter::Antialiasing);
    context.setPen(layerPen(MColors::colorCaptureFrame, 7 / zoom));
    context.setBrush(Qt::NoBrush);
    context.drawRect(rect);
    context.restore();
    // The size of the image a capture makes: one pixel per world unit.
    qDebug().noquote() << QStringLiteral("Resolution: ") + platform::formatTruncated(rect.width()) + QStringLiteral("X")
                              + platform::formatTruncated(rect.height());
}

QImage MGraphics::captureImage()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return captureImage(screen ? screen->devicePixelRatio() : 1.0);
}

QImage MGraphics::captureImage(double screenRatio)
{
    if (!mProject || !mProject->manager)
        return {};
    const Manager& m = *mProject->manager;
    // The canvas keeps the manager's view size to its own.
    const QSizeF frame = m.viewSize;
    const double a = m.matrix.m11();
    const double tx = m.matrix.dx();
    const double ty = m.matrix.dy();
    if (!(std::isfinite(a) && a > 0) || !std::isfinite(tx) || !std::isfinite(ty))
        return {};
    const double width = frame.width() / a;
    const double height = frame.height() / a;
    if (!(std::isfinite(width) && std::isfinite(height) && width >= 1 && height >= 1))
        return {};

    // The screen's pixel density when it fits under the cap, else one pixel
    // per world unit; larger than that the capture is refused, since a
    // far zoomed-out view would ask for gigabytes.
    double ratio = std::isfinite(screenRatio) ? std::max(1.0, screenRatio) : 1.0;
    const auto pixels = [&](double r) { return std::ceil(width * r) * std::ceil(height * r); };
    if (pixels(ratio) > double(maxCapturePixels))
        ratio = 1;
    if (pixels(ratio) > double(maxCapturePixels))
        return {};

    QImage image(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);

    QPainter context(&image);
    context.translate(tx / a, ty / a);
    context.fillRect(QRectF(-tx / a, -ty / a, width, height), MColors::colorBackground.toQColor());
    isDoing = true;
    drawFrame(context);
    isDoing = false;
    context.end();
    return image;
}

void MGraphics::drawAlignmentGuides(QPainter& context, const Node& node)
{
    if (!mProject || !mProject->manager)
        return;
    const QRectF& visible = mProject->manager->bounds;
    const QPointF c = node.location() + QPointF(5, 5);
    const QPen pen = layerPen(MColors::colorGuides, 2);
    context.save();
    context.setPen(pen);
    context.drawLine(QPointF(visible.left(), c.y()), QPointF(visible.right(), c.y()));
    context.drawLine(QPointF(c.x(), visible.top()), QPointF(c.x(), visible.bottom()));
    context.restore();
}

QPainterPath MGraphics::textPath(const QString& text, double size) const
{
    QFont font;
    font.setBold(true);
    font.setPixelSize(std::max(1, static_cast<int>(size)));
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path;
}

void MGraphics::setTheme(THEME t)
{
    theme = t;
    MColors::applyTheme(t == THEME::DARK);
    if (!mProject)
        return;
    // The canvas paints its background in colorBackground, which is now the
    // new theme's.
    for (const auto& v : mProject->mVisuals)
        v->refreshTexts();
}
