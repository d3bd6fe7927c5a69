#pragma once

#include "support/ModelFixtures.h"
#include "support/PictureDifference.h"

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
#include <cmath>
#include <cstdio>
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
// rectangle being what the image shows, as on the canvas. At a pixel ratio
// the image has `ratio` pixels per unit of `size` and that device pixel
// ratio, as on a screen of that density.
inline QImage drawnFrame(MProject& project, double zoom, QPointF origin, QSize size, double ratio = 1)
{
    Manager& m = *project.manager;
    m.matrix = QTransform(zoom, 0, 0, zoom, -origin.x() * zoom, -origin.y() * zoom);
    m.bounds = m.matrix.inverted().mapRect(QRectF(QPointF(), QSizeF(size)));
    QImage image(QSize(int(std::ceil(size.width() * ratio)), int(std::ceil(size.height() * ratio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(MColors::colorBackground.toQColor());
    QPainter p(&image);
    p.setTransform(m.matrix);
    project.mGraphics->drawFrame(p);
    p.end();
    return image;
}

// How far a frame drawn the fast way may stray from the plain one. Texts
// copied from kept pictures were blended over a transparent picture first and
// then over the frame, not straight over the frame: rounding moves their
// antialiased edge pixels by a level or two, a few more where a stroke is
// thinner than a device pixel (drawn as antialiased lines, at the smallest
// zooms). Measured: at most 2 levels from zoom 1 up, 4 from 0.3, 9 at 0.1,
// and fewer than 500 pixels for a text of 128 letters. A frame that copies
// no picture must be identical.
struct TextTolerance {
    int largest = 4;         // levels in any channel
    int largestThin = 10;    // the same below zoom 0.3, where tag strokes are thinner than a pixel
    int pixelsPerText = 600; // differing pixels for each text copied from a picture
};

// The frame drawn with plain painter calls (every path whole, every text
// shaped and stroked afresh), then the fast way three times: at a changed
// scale (texts drawn directly), at the same one (pictures of texts made),
// and once more (pictures reused). Each must match the plain frame within
// the tolerance; a frame that copies no picture must match it exactly. A
// difference is reported with its size, and with `name` as a PNG pair in
// the build folder. At a pixel ratio every frame is drawn at it (drawnFrame).
inline ::testing::AssertionResult drawsAsAfresh(MProject& project, double zoom, QPointF origin, QSize size,
                                                const std::string& name, TextTolerance tolerance = {},
                                                double ratio = 1)
{
    platform::TextPictures& pictures = project.mGraphics->textPictures;
    platform::setFastPainting(false);
    const QImage afresh = drawnFrame(project, zoom, origin, size, ratio);
    platform::setFastPainting(true);
    pictures.clear();
    // Another scale first, so the next frame is the first at this one.
    drawnFrame(project, zoom * 1.25, origin, QSize(8, 8), ratio);
    const QImage changed = drawnFrame(project, zoom, origin, size, ratio);
    const auto copied = [&pictures] { return pictures.made() + pictures.reused(); };
    std::int64_t before = copied();
    const QImage first = drawnFrame(project, zoom, origin, size, ratio);
    const std::int64_t firstCopies = copied() - before;
    before = copied();
    const QImage reused = drawnFrame(project, zoom, origin, size, ratio);
    const std::int64_t reusedCopies = copied() - before;
    const struct {
        const QImage* kept;
        std::int64_t copies;
        const char* what;
    } frames[] = {{&changed, 0, "scale changed"}, {&first, firstCopies, "first"}, {&reused, reusedCopies, "reused"}};
    for (const auto& f : frames) {
        const PictureDifference d = pictureDifference(afresh, *f.kept);
        const bool within = f.copies == 0
                                ? d.pixels == 0
                                : d.largest <= (zoom < 0.3 ? tolerance.largestThin : tolerance.largest)
                                      && d.pixels <= tolerance.pixelsPerText * f.copies;
        if (within)
            continue;
        const QString stem = QStringLiteral(RELAYSIM_BUILD_DIR "/") + QString::fromStdString(name);
        afresh.save(stem + QStringLiteral("-afresh.png"));
        f.kept->save(stem + QStringLiteral("-kept.png"));
        return ::testing::AssertionFailure() << name << " (" << f.what << " frame, " << f.copies
                                             << " texts copied): " << d.pixels << " pixels differ, by up to "
                                             << d.largest;
    }
    if (std::getenv("RELAYSIM_SHOW_DIFFERENCES")) {
        const PictureDifference d = pictureDifference(afresh, reused);
        std::printf("%s: %lld texts copied, %d pixels differ, by up to %d\n", name.c_str(),
                    static_cast<long long>(reusedCopies), d.pixels, d.largest);
    }
    return ::testing::AssertionSuccess();
}
