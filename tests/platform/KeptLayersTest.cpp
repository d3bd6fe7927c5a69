#include "platform/KeptLayers.h"

#include "platform/Strips.h"
#include "support/PictureDifference.h"

#include <QPainter>
#include <QPen>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// A zoomed-out running circuit's overlays in small: wires of two
// potentials crossing each other, wide and antialiased, over filled coils.
struct Overlays {
    QPainterPath coils, n, l1;

    Overlays()
    {
        coils.setFillRule(Qt::WindingFill);
        for (int i = 0; i < 300; ++i) {
            const double x = std::fmod(i * 37.3, 3000);
            const double y = std::fmod(i * 61.7, 2000);
            coils.addRect(x, y, 30, 18);
            QPainterPath& wire = i % 2 ? n : l1;
            wire.moveTo(x - 40, y + 9);
            wire.lineTo(x + 70, y + 9);
            wire.lineTo(x + 70, y + 130);
        }
    }

    std::vector<platform::Layer> layers() const
    {
        return {{&coils, {0.2, 0.8, 0.3, 1}, 0}, {&n, {0.1, 0.3, 1, 1}, 14}, {&l1, {0.9, 0.2, 0.1, 0.8}, 14}};
    }
};

void paintLayers(QPainter& p, const std::vector<platform::Layer>& layers)
{
    for (const platform::Layer& l : layers) {
        if (l.width == 0) {
            p.fillPath(*l.path, l.color.toQColor());
        } else {
            QPen pen(l.color.toQColor(), l.width);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            p.strokePath(*l.path, pen);
        }
    }
}

struct Frame {
    QTransform transform = QTransform::fromScale(0.17, 0.17).translate(-3.5, 20.25);
    bool clipped = false;
    bool antialiased = true;
};

// A frame over a grey background with the layers through `kept`, and how
// often the layers were painted.
QImage frame(platform::KeptLayers& kept, const std::vector<platform::Layer>& layers, const Frame& f, int* paints)
{
    QImage image(520, 360, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(40, 44, 52));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, f.antialiased);
    if (f.clipped)
        p.setClipRect(10, 10, 400, 300);
    p.setTransform(f.transform);
    kept.paint(p, layers, [&](QPainter& on) {
        ++*paints;
        paintLayers(on, layers);
    });
    p.end();
    return image;
}

QImage direct(const std::vector<platform::Layer>& layers, const Frame& f)
{
    platform::KeptLayers never;
    platform::setFastPainting(false);
    int paints = 0;
    QImage image = frame(never, layers, f, &paints);
    platform::setFastPainting(true);
    return image;
}

TEST(KeptLayers, TheSecondFrameAlikeMakesThePictureAndLaterOnesCopyIt)
{
    const Overlays o;
    const auto layers = o.layers();
    const Frame f;
    const QImage plain = direct(layers, f);
    platform::KeptLayers kept;
    int paints = 0;
    // First: painted directly, exactly as without a picture.
    EXPECT_EQ(pictureDifference(plain, frame(kept, layers, f, &paints)).pixels, 0);
    EXPECT_EQ(kept.made(), 0);
    // Second: the picture is made; then copied without painting again.
    const QImage made = frame(kept, layers, f, &paints);
    EXPECT_EQ(kept.made(), 1);
    EXPECT_EQ(paints, 2);
    const QImage copied = frame(kept, layers, f, &paints);
    EXPECT_EQ(kept.reused(), 1);
    EXPECT_EQ(paints, 2);
    // Blending over a transparent picture and then over the frame rounds
    // differently from blending over the frame once: a level or two where
    // the layers partly cover a pixel, nothing else.
    for (const QImage* kept : {&made, &copied}) {
        const PictureDifference d = pictureDifference(plain, *kept);
        EXPECT_LE(d.largest, 2);
        EXPECT_GT(d.pixels, 0);
    }
}

TEST(KeptLayers, AFrameThatPaintsOtherwiseIsPaintedDirectly)
{
    Overlays o;
    const Frame f;
    // A change, applied to the layers or the frame, after two alike frames.
    const struct {
        const char* name;
        std::function<void(Overlays&, std::vector<platform::Layer>&, Frame&)> change;
    } cases[] = {
        {"a point moved by far less than a pixel",
         [](Overlays& o, std::vector<platform::Layer>&, Frame&) { o.n.setElementPositionAt(5, o.n.elementAt(5).x + 1e-9, o.n.elementAt(5).y); }},
        {"a colour", [](Overlays&, std::vector<platform::Layer>& l, Frame&) { l[1].color.g += 1.0 / 255; }},
        {"a pen width", [](Overlays&, std::vector<platform::Layer>& l, Frame&) { l[2].width = 15; }},
        {"a layer less", [](Overlays&, std::vector<platform::Layer>& l, Frame&) { l.pop_back(); }},
        {"a pan by a pixel", [](Overlays&, std::vector<platform::Layer>&, Frame& f) { f.transform.translate(1 / 0.17, 0); }},
        {"a clip of the painter's own", [](Overlays&, std::vector<platform::Layer>&, Frame& f) { f.clipped = true; }},
        {"no antialiasing", [](Overlays&, std::vector<platform::Layer>&, Frame& f) { f.antialiased = false; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Overlays changedOverlays = o;
        std::vector<platform::Layer> layers = o.layers();
        platform::KeptLayers kept;
        int paints = 0;
        frame(kept, layers, f, &paints);
        frame(kept, layers, f, &paints);
        ASSERT_EQ(kept.made(), 1);
        Frame changedFrame = f;
        layers = changedOverlays.layers();
        c.change(changedOverlays, layers, changedFrame);
        const QImage shown = frame(kept, layers, changedFrame, &paints);
        EXPECT_EQ(paints, 3);
        EXPECT_EQ(kept.made(), 1);
        EXPECT_EQ(kept.reused(), 0);
        EXPECT_EQ(pictureDifference(direct(layers, changedFrame), shown).pixels, 0);
    }
}

} // namespace
