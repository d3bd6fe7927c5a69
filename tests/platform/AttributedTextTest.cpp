#include "platform/AttributedText.h"

#include "platform/Strips.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using platform::AttributedText;
using platform::RGBA;

namespace {

AttributedText textOf(const QString& s, double size = 28, double stroke = 0)
{
    AttributedText t;
    t.text = s;
    t.pixelSize = size;
    t.bold = true;
    t.color = RGBA{1, 0, 0, 1};
    t.strokeWidth = stroke;
    return t;
}

TEST(AttributedText, SizeGrowsWithTextAndFontSize)
{
    const QSizeF one = textOf(QStringLiteral("K")).size();
    const QSizeF three = textOf(QStringLiteral("K1K")).size();
    const QSizeF bigger = textOf(QStringLiteral("K"), 56).size();
    EXPECT_GT(one.width(), 0);
    EXPECT_GT(one.height(), 0);
    EXPECT_GT(three.width(), one.width());
    EXPECT_EQ(three.height(), one.height());
    EXPECT_GT(bigger.width(), one.width());
    EXPECT_GT(bigger.height(), one.height());
    EXPECT_EQ(textOf(QString()).size(), QSizeF());
    EXPECT_EQ(textOf(QStringLiteral("K"), 0).size(), QSizeF());
    EXPECT_EQ(textOf(QStringLiteral("K"), std::nan("")).size(), QSizeF());
}

TEST(AttributedText, FractionalSizesMeasureAtThatSize)
{
    // A fractional size measures as that size, not the nearest whole one.
    const AttributedText whole = textOf(QStringLiteral("Motor"), 28);
    const AttributedText fractional = textOf(QStringLiteral("Motor"), 28.5);
    EXPECT_EQ(whole.font().pixelSize(), 28);
    EXPECT_NEAR(fractional.size().width(), whole.size().width() * 28.5 / 28,
                whole.size().width() * 0.005);
    EXPECT_NEAR(fractional.size().height(), whole.size().height() * 28.5 / 28,
                whole.size().height() * 0.005);
    // Height is ascent + descent of a font sized in pixels.
    EXPECT_GT(whole.size().height(), 28 * 0.9);
    EXPECT_LT(whole.size().height(), 28 * 1.6);
}

TEST(AttributedText, MeasuresAgainWhenTextSizeOrWeightChange)
{
    // Kept measures must follow every change of what they come from, also
    // in a copy that shares them.
    AttributedText t = textOf(QStringLiteral("K"));
    const QSizeF k = t.size();
    const AttributedText copy = t;
    t.text = QStringLiteral("K1K");
    EXPECT_EQ(t.size(), textOf(QStringLiteral("K1K")).size());
    EXPECT_EQ(copy.size(), k);
    t.pixelSize = 56;
    EXPECT_EQ(t.size(), textOf(QStringLiteral("K1K"), 56).size());
    t.bold = false;
    AttributedText regular = textOf(QStringLiteral("K1K"), 56);
    regular.bold = false;
    EXPECT_EQ(t.size(), regular.size());
    EXPECT_NE(t.size(), textOf(QStringLiteral("K1K"), 56).size());
    t.pixelSize = 0;
    EXPECT_EQ(t.size(), QSizeF());
}

TEST(AttributedText, MeasuresAgainAfterAnEditOfTheSameLength)
{
    // Characters changed where they lie keep the text's length and maybe
    // its address: the kept size must not outlive them.
    AttributedText t = textOf(QStringLiteral("iii"));
    const QSizeF narrow = t.size();
    t.text[1] = u'W';
    EXPECT_EQ(t.size(), textOf(QStringLiteral("iWi")).size());
    EXPECT_GT(t.size().width(), narrow.width());
    t.text.replace(0, 1, QStringLiteral("M"));
    EXPECT_EQ(t.size(), textOf(QStringLiteral("MWi")).size());
}

TEST(AttributedText, DrawsTheTextItHoldsNowAfterAChange)
{
    // Stroked texts draw kept glyph outlines: a changed text draws its own.
    const auto painted = [](const AttributedText& t) {
        QImage image(300, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        t.draw(painter, QRectF(10, 10, 280, t.size().height()));
        painter.end();
        return image;
    };
    AttributedText t = textOf(QStringLiteral("I"), 40, -5);
    const QImage narrow = painted(t);
    t.text = QStringLiteral("WWW");
    EXPECT_EQ(painted(t), painted(textOf(QStringLiteral("WWW"), 40, -5)));
    EXPECT_NE(painted(t), narrow);
}

// The bounding box of the painted (non-transparent) pixels.
QRect paintedBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(AttributedText, DrawPaintsInsideTheRectangle)
{
    const struct {
        const char* name;
        double stroke;
        bool centred;
    } cases[] = {
        {"filled", 0, true},
        {"filled and stroked", -5, true},
        {"stroked only", 5, true},
        {"left-aligned", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AttributedText t = textOf(QStringLiteral("K1"), 28, c.stroke);
        t.centred = c.centred;
        const QSizeF size = t.size();
        // A rectangle twice as wide as the text, away from the image's edges.
        const QRectF rect(40, 30, size.width() * 2, size.height());
        QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            t.draw(painter, rect);
        }
        const QRect box = paintedBox(image);
        ASSERT_FALSE(box.isEmpty());
        // The stroke may reach half its width beyond the glyphs.
        const double slack = std::abs(c.stroke) / 100 * 28 / 2 + 1;
        EXPECT_TRUE(rect.adjusted(-slack, -slack, slack, slack).contains(QRectF(box)))
            << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
        // Centred text leaves equal margins, left-aligned starts at the edge.
        const double leftMargin = box.left() - rect.left();
        const double rightMargin = rect.right() - box.right();
        if (c.centred)
            EXPECT_NEAR(leftMargin, rightMargin, 6);
        else
            EXPECT_LT(leftMargin, 6);
        // Painted in the text's colour: solid red somewhere, nothing else.
        bool solidRed = false;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb px = image.pixel(x, y);
                solidRed |= px == qRgba(255, 0, 0, 255);
                EXPECT_EQ(qGreen(px) + qBlue(px), 0);
            }
        EXPECT_TRUE(solidRed);
    }
}

// Filled texts are drawn from their kept glyphs where fast painting is on,
// with drawText where it is off: the two must paint the same pixels, also
// where the text starts left of or above the device.
TEST(AttributedText, KeptGlyphsDrawAsTheTextWouldAnywhereOnTheDevice)
{
    AttributedText t = textOf(QStringLiteral("WAVE\u0301\u0301 fill W\u0301\u0301\u0301 12"), 28);
    const QTransform views[] = {
        QTransform::fromTranslate(20.3, 15.7),         QTransform::fromTranslate(-40.45, 10.2),
        QTransform::fromTranslate(15.6, -12.35),       QTransform::fromTranslate(-70.8, -9.9),
        QTransform(0.77, 0, 0, 0.77, -30.2, -4.6),     QTransform(0, -1, 1, 0, -8.3, 130.6),
        QTransform(0, -0.43, 0.43, 0, 12.25, 60.75),
    };
    const QRectF rect(10.5, 5.25, t.size().width(), t.size().height());
    for (const QTransform& view : views) {
        SCOPED_TRACE(std::to_string(view.m11()) + " " + std::to_string(view.dx()) + "," + std::to_string(view.dy()));
        QImage images[2];
        for (const bool fast : {false, true}) {
            QImage& image = images[fast];
            image = QImage(240, 90, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            platform::setFastPainting(fast);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(view);
            t.draw(painter, rect);
        }
        platform::setFastPainting(true);
        EXPECT_EQ(images[0], images[1]);
    }
}

TEST(AttributedText, StrokedOnlyLeavesGlyphsHollow)
{
    // The middle of the stem of a large "I": painted when the glyph is
    // filled, empty when only its outline is stroked.
    auto stemAlpha = [](double stroke) {
        AttributedText t = textOf(QStringLiteral("I"), 100, stroke);
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        t.draw(painter, QRectF(20, 20, 160, t.size().height()));
        painter.end();
        return qAlpha(image.pixel(paintedBox(image).center()));
    };
    EXPECT_EQ(stemAlpha(0), 255);
    EXPECT_EQ(stemAlpha(-2), 255);
    EXPECT_EQ(stemAlpha(2), 0);
}

} // namespace
