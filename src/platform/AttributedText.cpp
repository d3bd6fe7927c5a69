#include "platform/AttributedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

bool usableSize(double pixelSize)
{
    return std::isfinite(pixelSize) && pixelSize > 0;
}

} // namespace

struct AttributedText::Layout {
    // The key: what the rest is derived from.
    QString text;
    double pixelSize = 0;
    bool bold = false;

    QFont font;
    double scale = 1; // pixelSize / font.pixelSize(): the fraction the font's whole size leaves
    double width = 0; // advance, in the font's own units
    double ascent = 0;
    double descent = 0;
    // Glyph outlines at the origin, in the font's own units; made on the
    // first stroked drawing. Layouts may be shared between copies of a
    // text: they are filled in, never changed.
    mutable std::optional<QPainterPath> outline;
};

const AttributedText::Layout& AttributedText::layout() const
{
    // Compared exactly: any change of the key makes a new layout, and a
    // layout shared with a copy is never changed.
    if (layout_ && layout_->text == text && layout_->pixelSize == pixelSize && layout_->bold == bold)
        return *layout_;
    auto l = std::make_shared<Layout>();
    l->text = text;
    l->pixelSize = pixelSize;
    l->bold = bold;
    l->font = font();
    const QFontMetricsF metrics(l->font);
    l->scale = pixelSize / l->font.pixelSize();
    l->width = metrics.horizontalAdvance(text);
    l->ascent = metrics.ascent();
    l->descent = metrics.descent();
    layout_ = std::move(l);
    return *layout_;
}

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

QSizeF AttributedText::size() const
{
    if (text.isEmpty() || !usableSize(pixelSize))
        return QSizeF();
    const Layout& l = layout();
    return QSizeF(l.width * l.scale, (l.ascent + l.descent) * l.scale);
}

void AttributedText::draw(QPainter& p, const QRectF& rect) const
{
    if (text.isEmpty() || !usableSize(pixelSize))
        return;
    const Layout& l = layout();
    const double s = l.scale;
    const double width = l.width * s;
    const double left = centred ? rect.left() + (rect.width() - width) / 2 : rect.left();
    const double baseline = rect.top() + l.ascent * s;

    p.save();
    // Lay out in the font's own units and scale the remaining fraction of
    // the size, so fractional sizes render at exactly pixelSize.
    p.translate(left, baseline);
    p.scale(s, s);
    const QColor colour = color.toQColor();
    if (strokeWidth == 0) {
        p.setFont(l.font);
        p.setPen(colour);
        p.drawText(QPointF(0, 0), text);
    } else {
        if (!l.outline) {
            // Glyph outlines from addText already point down the y axis.
            QPainterPath glyphs;
            glyphs.setFillRule(Qt::WindingFill);
            glyphs.addText(QPointF(0, 0), l.font, text);
            l.outline = glyphs;
        }
        const QPainterPath& outline = *l.outline;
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
