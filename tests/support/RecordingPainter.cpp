/*
 * Keeps what a QPainter sends to a device as a list of PaintCall values and draws nothing. State
 * changes arrive in updateState, and the drawing callbacks use the pen, brush and transform stored
 * there. Rectangles, lines, ellipses and polygons become a QPainterPath and go through drawPath,
 * which records fill and stroke as separate calls; pixmaps and text are recorded directly. The
 * device owns the engine, and its calls() and clear() work on the engine's list.
 */
#include "support/RecordingPainter.h"

#include <QBrush>
#include <QPolygonF>
#include <QTextItem>

class RecordingPaintEngine : public QPaintEngine {
public:
    RecordingPaintEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    std::vector<PaintCall> calls;

    bool begin(QPaintDevice*) override
    {
        // A new painter starts from default state, so no pen or transform carries over from the
        // previous one. The recorded calls stay: several painters on one device add to the same
        // list until clear().
        pen = QPen();
        brush = QBrush();
        transform = QTransform();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        // Only the parts flagged dirty are copied; the others keep their value from an earlier
        // update.
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            pen = state.pen();
        if (flags & DirtyBrush)
            brush = state.brush();
        if (flags & DirtyTransform)
            transform = state.transform();
    }

    void drawPath(const QPainterPath& path) override
    {
        // The fill comes first because QPainter paints the outline over the interior. A shape with
        // both brush and pen gives two calls.
        if (brush.style() != Qt::NoBrush) {
            PaintCall c = base(PaintCall::Kind::Fill, path);
            c.color = brush.color();
            c.fillRule = path.fillRule();
            calls.push_back(c);
        }
        if (pen.style() != Qt::NoPen) {
            PaintCall c = base(PaintCall::Kind::Stroke, path);
            c.color = pen.color();
            c.width = pen.widthF();
            c.cap = pen.capStyle();
            c.join = pen.joinStyle();
            c.miterLimit = pen.miterLimit();
            calls.push_back(c);
        }
    }

    void drawRects(const QRectF* rects, int count) override
    {
        QPainterPath p;
        for (int i = 0; i < count; ++i)
            p.addRect(rects[i]);
        // The batch shares one path, so three rectangles with a pen and no brush give one stroke
        // call, not three.
        drawPath(p);
    }

    void drawLines(const QLineF* lines, int count) override
    {
        QPainterPath p;
        for (int i = 0; i < count; ++i) {
            p.moveTo(lines[i].p1());
            p.lineTo(lines[i].p2());
        }
        drawPath(p);
    }

    void drawEllipse(const QRectF& r) override
    {
        QPainterPath p;
        p.addEllipse(r);
        drawPath(p);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath p;
        p.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode)
            p.closeSubpath();
        // An open polyline has no interior, so the brush is taken away for this call. It must be
        // put back, because updateState sets it again only when it changes.
        const QBrush saved = brush;
        if (mode == PolylineMode)
            brush = Qt::NoBrush;
        drawPath(p);
        brush = saved;
    }

    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override
    {
        PaintCall c;
        c.kind = PaintCall::Kind::Image;
        c.path.addRect(r);
        c.transform = transform;
        c.devicePath = transform.map(c.path);
        calls.push_back(c);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        PaintCall c;
        c.kind = PaintCall::Kind::Text;
        c.text = item.text();
        c.color = pen.color();
        c.transform = transform;
        c.deviceOrigin = transform.map(p);
        calls.push_back(c);
    }

private:
    PaintCall base(PaintCall::Kind kind, const QPainterPath& path) const
    {
        PaintCall c;
        c.kind = kind;
        c.path = path;
        c.transform = transform;
        c.devicePath = transform.map(path);
        return c;
    }

    QPen pen;
    QBrush brush;
    QTransform transform;
};

RecordingPaintDevice::RecordingPaintDevice(int width, int height)
    : w(width)
    , h(height)
    , engine(std::make_unique<RecordingPaintEngine>())
{
}

// Defined here because the unique_ptr needs the complete engine type to delete it, and the header
// only declares that class.
RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine* RecordingPaintDevice::paintEngine() const { return engine.get(); }

const std::vector<PaintCall>& RecordingPaintDevice::calls() const { return engine->calls; }

void RecordingPaintDevice::clear() { engine->calls.clear(); }

int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return w;
    case PdmHeight: return h;
    // 25.4 mm per inch at 96 dots per inch, in whole numbers: 1920 gives 508, and a height of 1080
    // gives 285 with the fraction dropped.
    case PdmWidthMM: return w * 254 / 960;
    case PdmHeightMM: return h * 254 / 960;
    case PdmNumColors: return 0;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
    }
}
