#include "platform/AttributedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool usableSize(double pixelSize)
{
    return std::isfinite(pixelSize) && pixelSize > 0;
}

} // namespace

QFont AttributedText::font() const
{
    QFont f;
    f.setBold(bold);
    // Texts live in world units and are drawn at every zoom: hinting for the
    // font's own pixel grid would make widths depend on the size step.
    f.setHintingPreference(QFont::PreferNoHinting);
    const double rounded = usableSize(pixelSize) ? std::round(pixelSize) : 1;
    f.setPixelSize(int(std::clamp(rounded, 1.0, 100000.0)));
    return f;
}

double AttributedText::fontScale() const
{
    return pixelSize / font().pixelSize();
}

QSizeF AttributedText::size() const
{
    if (text.isEmpty() || !usableSize(pixelSize))
        return QSizeF();
    const QFontMetricsF metrics(font());
    const double s = fontScale();
    return QSizeF(metrics.horizontalAdvance(text) * s, (metrics.ascent() + metrics.descent()) * s);
}

void AttributedText::draw(QPainter& p, const QRectF& rect) const
{
    if (text.isEmpty() || !usableSize(pixelSize))
        return;
    const QFont f = font();
    const QFontMetricsF metrics(f);
    const double s = fontScale();
    const double width = metrics.horizontalAdvance(text) * s;
    const double left = centred ? rect.left() + (rect.width() - width) / 2 : rect.left();
    const double baseline = rect.top() + metrics.ascent() * s;

    p.save();
    // Lay out in the font's own units and scale the remaining fraction of
    // the size, so fractional sizes render at exactly pixelSize.
    p.translate(left, baseline);
    p.scale(s, s);
    const QColor colour = color.toQColor();
    if (strokeWidth == 0) {
        p.setFont(f);
        p.setPen(colour);
        p.drawText(QPointF(0, 0), text);
    } else {
        // Glyph outlines from addText already point down the y axis.
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        outline.addText(QPointF(0, 0), f, text);
        if (strokeWidth < 0)
            p.fillPath(outline, colour);
        // In the scaled font units: |w| % of pixelSize in world units.
        QPen pen(colour, std::abs(strokeWidth) / 100 * pixelSize / s, Qt::SolidLine, Qt::FlatCap,
                 Qt::MiterJoin);
        p.strokePath(outline, pen);
    }
    p.restore();
}

} // namespace platform
