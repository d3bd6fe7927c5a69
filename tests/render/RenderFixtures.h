#pragma once

#include "support/ModelFixtures.h"

#include "editor/Manager.h"
#include "model/Element.h"
#include "platform/Strips.h"
#include "render/MColors.h"
#include "render/MGraphics.h"
#include "simulation/Engine.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

// A component with just the state the symbol builders read: on, rotation and
// lamp colour. Stands in for the component families in rendering tests.
class SymbolPart : public Element {
public:
    explicit SymbolPart(MProject* project, bool on = false, ROTATION r = ROTATION::R0, std::int64_t color = 0)
        : Element(project, 0, 0)
    {
        isOn = on;
        rotation = r;
        index5Color = color;
    }
};

// A project whose engine runs, and a part of it.
struct SimulatingFixture : ProjectFixture {
    SimulatingFixture() { project->engine->IsSimulating = true; }

    MGraphics& g() { return *project->mGraphics; }

    SymbolPart part(bool on = false, ROTATION r = ROTATION::R0, std::int64_t color = 0)
    {
        return SymbolPart(project.get(), on, r, color);
    }
};

// One frame of the project at the zoom, the world point `origin` at the top
// left corner of an image of `size` on the theme's background, the visible
// rectangle being what the image shows, as on the canvas.
inline QImage drawnFrame(MProject& project, double zoom, QPointF origin, QSize size)
{
    Manager& m = *project.manager;
    m.matrix = QTransform(zoom, 0, 0, zoom, -origin.x() * zoom, -origin.y() * zoom);
    m.bounds = m.matrix.inverted().mapRect(QRectF(QPointF(), QSizeF(size)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(MColors::colorBackground.toQColor());
    QPainter p(&image);
    p.setTransform(m.matrix);
    project.mGraphics->drawFrame(p);
    p.end();
    return image;
}

// How two pictures of one size differ: in how many pixels, and by how much
// at most in one channel.
struct PictureDifference {
    int pixels = 0;
    int largest = 0;
};

inline PictureDifference pictureDifference(const QImage& a, const QImage& b)
{
    PictureDifference d;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if (p[col] == q[col])
                continue;
            ++d.pixels;
            d.largest = std::max({d.largest, std::abs(qRed(p[col]) - qRed(q[col])),
                                  std::abs(qGreen(p[col]) - qGreen(q[col])), std::abs(qBlue(p[col]) - qBlue(q[col])),
                                  std::abs(qAlpha(p[col]) - qAlpha(q[col]))});
        }
    }
    return d;
}

// The frame drawn with plain painter calls (every path whole, every text
// shaped and stroked afresh), then twice the fast way (the first frame
// makes what texts keep, the second reuses it): none of the three may
// differ from another. A difference is
// reported with its size, and with `name` as a PNG pair in the build folder.
inline ::testing::AssertionResult drawsAsAfresh(MProject& project, double zoom, QPointF origin, QSize size,
                                                const std::string& name)
{
    platform::setFastPainting(false);
    const QImage afresh = drawnFrame(project, zoom, origin, size);
    platform::setFastPainting(true);
    const QImage first = drawnFrame(project, zoom, origin, size);
    const QImage reused = drawnFrame(project, zoom, origin, size);
    for (const QImage* kept : {&first, &reused}) {
        const PictureDifference d = pictureDifference(afresh, *kept);
        if (d.pixels == 0)
            continue;
        const QString stem = QStringLiteral(RELAYSIM_BUILD_DIR "/") + QString::fromStdString(name);
        afresh.save(stem + QStringLiteral("-afresh.png"));
        kept->save(stem + QStringLiteral("-kept.png"));
        return ::testing::AssertionFailure() << name << (kept == &first ? " (first frame)" : " (reused)") << ": "
                                             << d.pixels << " pixels differ, by up to " << d.largest;
    }
    return ::testing::AssertionSuccess();
}
