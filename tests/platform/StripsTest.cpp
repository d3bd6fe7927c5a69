#include "platform/Strips.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Many small zigzags and rings over a large square, as a zoomed-out
// circuit's layer: figures crowd every row, cross each other and touch.
QPainterPath crowdedPath()
{
    QPainterPath path;
    for (int i = 0; i < 900; ++i) {
        const double x = std::fmod(i * 37.3, 1000);
        const double y = std::fmod(i * 61.7, 1000);
        path.moveTo(x, y);
        path.lineTo(x + 40, y + 13);
        path.lineTo(x + 7, y + 55);
        path.lineTo(x + 60, y + 70);
        if (i % 3 == 0)
            path.addEllipse(QPointF(x + 20, y - 10), 15, 9);
    }
    return path;
}

struct StripCase {
    const char* name;
    QTransform transform;
    bool stroke;
    bool clipped; // the painter already clips
    bool held;    // the engine is held inside a system clip, as a widget's painter in its window's image
};

QImage painted(const StripCase& c, const QPainterPath& path, int* calls)
{
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // Two rectangles, the part of a window a widget may be asked to paint.
    if (c.held)
        image.paintEngine()->setSystemClip(QRegion(40, 30, 250, 200) + QRegion(97, 211, 290, 77));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (c.clipped)
        p.setClipRect(QRect(13, 9, 350, 260));
    p.setTransform(c.transform);
    const QPen pen(QColor(200, 30, 40, 180), 14, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
    platform::paintInStrips(p, path, c.stroke ? 7 * 10 : 0, [&](QPainter& on, const QPainterPath& part) {
        ++*calls;
        if (c.stroke)
            on.strokePath(part, pen);
        else
            on.fillPath(part, QColor(20, 90, 200, 200));
    });
    // The painter's clip is as it was.
    EXPECT_EQ(p.hasClipping(), c.clipped);
    p.end();
    return image;
}

TEST(Strips, PaintTheSamePixelsAsOnePaint)
{
    QPainterPath fill = crowdedPath();
    fill.setFillRule(Qt::WindingFill);
    const StripCase cases[] = {
        {"stroked, zoomed out", QTransform::fromScale(0.3, 0.3), true, false, false},
        {"filled, zoomed out", QTransform::fromScale(0.3, 0.3), false, false, false},
        {"stroked, fractional offset", QTransform(0.37, 0, 0, 0.37, 3.3, -7.61), true, false, false},
        {"stroked, turned a quarter", QTransform(0, -0.29, 0.29, 0, 10.5, 299.25), true, false, false},
        {"filled, wide and flat", QTransform(0.4, 0, 0, 0.05, 0, 100.5), false, false, false},
        {"stroked, in a clip", QTransform::fromScale(0.3, 0.3), true, true, false},
        {"stroked, held by a system clip", QTransform(0.35, 0, 0, 0.35, 20.5, 10.25), true, false, true},
        {"filled, held by a system clip", QTransform(0.35, 0, 0, 0.35, 20.5, 10.25), false, false, true},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.name);
        int whole = 0;
        int strips = 0;
        platform::setFastPainting(false);
        const QImage reference = painted(c, fill, &whole);
        platform::setFastPainting(true);
        const QImage image = painted(c, fill, &strips);
        EXPECT_EQ(whole, 1);
        EXPECT_GT(strips, 1);
        EXPECT_TRUE(image == reference);
    }
}

// Separate straight lines, each a move then a line, in a grid.
QPainterPath separateLines()
{
    QPainterPath path;
    for (int i = 0; i < 1600; ++i) {
        const double x = (i % 40) * 50.0, y = (i / 40) * 40.0;
        path.moveTo(x, y);
        path.lineTo(x + 40, y + 30);
    }
    return path;
}

// Strokes go through the painter's own choices: a path of separate straight
// lines only is drawn line by line, each line's ends first cut to the clip;
// a part of such lines from a path with curves would be drawn so too; Qt's
// own miter past its limit reaches the limit times the whole width.
TEST(Strips, StrokesPaintTheSamePixelsAsOnePaint)
{
    QPainterPath withACurve = separateLines();
    withACurve.addEllipse(QPointF(1000, 800), 30, 20);
    QPainterPath spikes;
    for (int i = 0; i < 600; ++i) {
        const double x = std::fmod(i * 97.3, 1900), y = std::fmod(i * 41.9, 1400);
        spikes.moveTo(x, y);
        spikes.lineTo(x + 60, y + 2);
        spikes.lineTo(x, y + 4);
    }
    const struct {
        const char* name;
        QPainterPath path;
        QPen pen;
    } cases[] = {
        {"separate lines", separateLines(), QPen(Qt::red, 8, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin)},
        {"separate lines and a curve", withACurve, QPen(Qt::red, 8, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin)},
        {"Qt's miters", spikes, QPen(Qt::red, 10, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool clipped : {false, true}) {
            const auto stroked = [&](bool fast) {
                QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::white);
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                // A clip of the painter's own: strips instead of tiles.
                if (clipped)
                    p.setClipRect(QRect(3, 2, 390, 290));
                p.setTransform(QTransform(0.2, 0, 0, 0.2, 0.3, 0.45));
                platform::setFastPainting(fast);
                platform::strokeInStrips(p, c.path, c.pen);
                platform::setFastPainting(true);
                return image;
            };
            EXPECT_TRUE(stroked(true) == stroked(false)) << (clipped ? "in strips" : "in tiles");
        }
    }
}

// A stroke's tile gets, of a long wire, only the runs of its lines near
// the tile; the pixels stay those of the whole stroke: wires with square
// and slanted turns, crossing themselves, one closed on its start, and a
// spiral whose outer turns wind round tiles that its inner turns come near.
TEST(Strips, LongWiresCutForEachTilePaintTheSamePixels)
{
    QPainterPath wires;
    for (int i = 0; i < 150; ++i) {
        const double x = std::fmod(i * 137.1, 1800), y = std::fmod(i * 71.3, 1500);
        wires.moveTo(x, y);
        wires.lineTo(x + 400, y);
        wires.lineTo(x + 400, y + 90 + i % 7);
        wires.lineTo(x - 200, y + 90 + i % 7);
        wires.lineTo(x - 200, y + 300);
        wires.lineTo(x + 35.5, y + 410.25);
    }
    wires.moveTo(900, 800);
    for (double r = 100; r < 1600; r += 280) {
        wires.lineTo(900 + r, 800 - r + 140);
        wires.lineTo(900 + r, 800 + r);
        wires.lineTo(900 - r, 800 + r);
        wires.lineTo(900 - r, 800 - r);
    }
    wires.moveTo(100, 1500);
    wires.lineTo(1900, 1600);
    wires.lineTo(1900, 1400);
    wires.lineTo(100, 1650);
    wires.moveTo(200, 200);
    wires.lineTo(1700, 200);
    wires.lineTo(1700, 1300);
    wires.lineTo(200, 200);
    const QPen pen(QColor(200, 30, 40, 180), 14, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
    const auto stroked = [&](bool fast) {
        QImage image(1000, 900, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(QTransform(0.5, 0, 0, 0.5, 0.3, 0.45));
        platform::setFastPainting(fast);
        platform::strokeInStrips(p, wires, pen);
        platform::setFastPainting(true);
        return image;
    };
    EXPECT_TRUE(stroked(true) == stroked(false));
}

TEST(Strips, SmallPathsArePaintedWhole)
{
    QPainterPath path;
    path.addRect(0, 0, 10, 10);
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    int calls = 0;
    platform::paintInStrips(p, path, 0, [&](QPainter&, const QPainterPath& part) {
        ++calls;
        EXPECT_EQ(part, path);
    });
    EXPECT_EQ(calls, 1);
}

} // namespace
