#include "platform/TextPictures.h"

#include "platform/Strips.h"
#include "support/PictureDifference.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using platform::AttributedText;
using platform::RGBA;
using platform::TextPictures;

// A tag as the editor draws one: bold, filled and stroked 5 % wide.
AttributedText tag(const QString& text, RGBA color)
{
    AttributedText t;
    t.text = text;
    t.pixelSize = 20;
    t.bold = true;
    t.color = color;
    t.strokeWidth = -5;
    return t;
}

// A comment as the editor draws one: bold and filled; here the longest kind,
// letters carrying stacked accents, hundreds of glyphs.
AttributedText comment(RGBA color)
{
    AttributedText t;
    for (int i = 0; i < 40; ++i)
        t.text += QStringLiteral("W\u0301\u0301\u0301\u0301") + QChar(u'a' + i % 26);
    t.pixelSize = 28;
    t.bold = true;
    t.color = color;
    return t;
}

const RGBA dark{0.07, 0.08, 0.07, 1};
const RGBA light{0.96, 0.96, 0.94, 1};
const RGBA green{0.15, 1, 0.7, 1};
const RGBA black{0, 0, 0, 1};

struct View {
    double zoom;
    QPointF shift; // device pixels
    bool turned;   // a quarter turn, reading from bottom to top
};

QTransform transformOf(const View& v)
{
    QTransform t = QTransform::fromTranslate(v.shift.x(), v.shift.y()).scale(v.zoom, v.zoom);
    if (v.turned)
        t = QTransform().translate(40, 40).rotate(270).translate(-40, -40) * t;
    return t;
}

const QRectF place(30.25, 40.5, 0, 0);

// The text at `place`, drawn on a fresh image of the background through
// the pictures (a frame of its own), or plainly without them.
QImage drawn(const AttributedText& text, const View& v, RGBA background, TextPictures* pictures)
{
    QImage image(360, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(background.toQColor());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(transformOf(v));
    const QRectF rect(place.topLeft(), text.size());
    if (pictures) {
        pictures->beginFrame(p);
        pictures->draw(p, text, rect);
    } else {
        platform::setFastPainting(false);
        text.draw(p, rect);
        platform::setFastPainting(true);
    }
    return image;
}

// The tolerance the frame tests state (tests/render/RenderFixtures.h).
::testing::AssertionResult closeTo(const QImage& plain, const QImage& copied, double zoom)
{
    const PictureDifference d = pictureDifference(plain, copied);
    if (d.largest <= (zoom < 0.3 ? 10 : 4) && d.pixels <= 600)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << d.pixels << " pixels differ, by up to " << d.largest;
}

TEST(TextPicturesTest, CopiesMatchThePlainDrawingAtEveryScaleAndTurn)
{
    // Some views put the text across the image's left or top edge.
    const View views[] = {{0.1, {3.3, 7.71}, false},    {0.17, {-4.6, -2.3}, true},   {0.45, {10.5, 2.25}, true},
                          {0.43, {-20.3, -9.8}, false}, {0.43, {30.1, -5.4}, true},  {1, {0, 0}, false},
                          {1, {-5.6, 0.125}, true},     {1, {-45.4, -31.7}, false},   {1.9, {-20.2, 3.9}, false},
                          {2.6, {-40.7, -60.3}, true},  {2.6, {-90.2, -120.6}, true}, {3.5, {-80.05, -90.5}, false}};
    for (const auto& [background, color] : {std::pair{dark, green}, std::pair{light, black}})
        for (const AttributedText& text : {tag(QStringLiteral("K12 WMW 8"), color), comment(color)})
        for (const View& v : views) {
            SCOPED_TRACE("zoom " + std::to_string(v.zoom) + (v.turned ? " turned " : " ")
                         + (text.strokeWidth == 0 ? "filled" : "stroked"));
            const QImage plain = drawn(text, v, background, nullptr);
            TextPictures pictures;
            // The first frame at a scale draws directly, the next makes the
            // picture, the one after copies it again.
            EXPECT_EQ(pictureDifference(plain, drawn(text, v, background, &pictures)).pixels, 0);
            EXPECT_EQ(pictures.made(), 0);
            EXPECT_TRUE(closeTo(plain, drawn(text, v, background, &pictures), v.zoom));
            EXPECT_TRUE(closeTo(plain, drawn(text, v, background, &pictures), v.zoom));
            EXPECT_EQ(pictures.made(), 1);
            EXPECT_EQ(pictures.reused(), 1);
        }
}

// Copies of one filled text whose places differ by two millionths of a
// pixel, across half a pixel: Qt draws the first glyph of each from another
// sub-pixel picture, so they cannot share one; copies a whole number of
// pixels apart share it.
TEST(TextPicturesTest, FilledCopiesShareAPictureOnlyAtTheSameSubPixelPlace)
{
    AttributedText text = comment(green);
    text.text.truncate(12);
    text.centred = false;
    const auto frame = [&text](TextPictures* pictures) {
        QImage image(360, 240, QImage::Format_ARGB32_Premultiplied);
        image.fill(dark.toQColor());
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        if (pictures)
            pictures->beginFrame(p);
        else
            platform::setFastPainting(false);
        const double e = std::ldexp(1.0, -20);
        for (const double x : {20.5 - e, 120.5 + e, 220.5 - e}) {
            const QRectF rect(QPointF(x, 30 + x / 2), text.size());
            if (pictures)
                pictures->draw(p, text, rect);
            else
                text.draw(p, rect);
        }
        platform::setFastPainting(true);
        return image;
    };
    const QImage plain = frame(nullptr);
    TextPictures pictures;
    frame(&pictures);
    EXPECT_TRUE(closeTo(plain, frame(&pictures), 1));
    EXPECT_TRUE(closeTo(plain, frame(&pictures), 1));
    EXPECT_EQ(pictures.made(), 2);
    EXPECT_EQ(pictures.reused(), 4);
}

TEST(TextPicturesTest, PanningByWholePixelsReusesThePictureAndSubPixelsMakeANewOne)
{
    const AttributedText text = tag(QStringLiteral("Q7"), green);
    TextPictures pictures;
    View v{1.7, {4.3, 2.6}, false};
    drawn(text, v, dark, &pictures);
    drawn(text, v, dark, &pictures);
    ASSERT_EQ(pictures.made(), 1);

    v.shift += QPointF(17, -3);
    EXPECT_TRUE(closeTo(drawn(text, v, dark, nullptr), drawn(text, v, dark, &pictures), v.zoom));
    EXPECT_EQ(pictures.made(), 1);
    EXPECT_EQ(pictures.reused(), 1);

    v.shift += QPointF(0.5, 0.25);
    EXPECT_TRUE(closeTo(drawn(text, v, dark, nullptr), drawn(text, v, dark, &pictures), v.zoom));
    EXPECT_EQ(pictures.made(), 2);
}

TEST(TextPicturesTest, StaysInItsBudgetAndNeverDropsWhatTheFrameDrew)
{
    const View v{1, {0.5, 0.5}, false};
    const AttributedText probe = tag(QStringLiteral("WWWW"), green);
    TextPictures sizing;
    drawn(probe, v, dark, &sizing);
    drawn(probe, v, dark, &sizing);
    const std::size_t one = sizing.bytes();
    ASSERT_GT(one, 0u);

    // Room for four such pictures: of five texts on one frame, the fifth is
    // drawn directly, and still right.
    TextPictures pictures(4 * one + one / 2);
    QImage image(360, 240, QImage::Format_ARGB32_Premultiplied);
    const auto frame = [&](int first) {
        image.fill(dark.toQColor());
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(v.shift);
        pictures.beginFrame(p);
        for (int i = first; i < first + 5; ++i) {
            const AttributedText t = tag(QStringLiteral("WWW") + QChar(u'A' + i), green);
            pictures.draw(p, t, QRectF(QPointF(10, 10 + 25 * (i - first)), t.size()));
        }
    };
    frame(0);
    frame(0);
    EXPECT_EQ(pictures.made(), 4);
    EXPECT_EQ(pictures.count(), 4u);
    EXPECT_LE(pictures.bytes(), 4 * one + one / 2);

    // Other texts on the next frame push out the oldest.
    frame(5);
    EXPECT_EQ(pictures.made(), 8);
    EXPECT_EQ(pictures.count(), 4u);
    EXPECT_LE(pictures.bytes(), 4 * one + one / 2);
}

TEST(TextPicturesTest, PaintersItCannotCopyToAreDrawnDirectly)
{
    const AttributedText stroked = tag(QStringLiteral("K1"), green);
    TextPictures pictures;
    QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    pictures.beginFrame(p);
    pictures.beginFrame(p);
    p.setOpacity(0.5);
    pictures.draw(p, stroked, QRectF(QPointF(5, 30), stroked.size()));
    p.setOpacity(1);
    p.setRenderHint(QPainter::Antialiasing, false);
    pictures.draw(p, stroked, QRectF(QPointF(5, 30), stroked.size()));
    EXPECT_EQ(pictures.made(), 0);
    EXPECT_EQ(pictures.count(), 0u);
}

} // namespace
