#include "platform/AttributedText.h"

#include "platform/Strips.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace platform {

namespace {

bool usableSize(double pixelSize)
{
    return std::isfinite(pixelSize) && pixelSize > 0;
}

// Whether the painter's drawText lays the text out on one line the way a
// single QTextLayout line does: line and paragraph breaks and tabs are
// treated differently by the two.
bool shapesAsOneLine(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

// The glyphs painter.drawText(QPointF(0, 0), text) draws with the font,
// baseline at y = 0, each run in its own font.
std::vector<QGlyphRun> shapedRuns(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setNumColumns(int(text.size()));
    layout.endLayout();
    if (!line.isValid())
        return {};
    // Runs are placed on the line, whose top is at 0.
    std::vector<QGlyphRun> runs;
    for (QGlyphRun& run : line.glyphRuns()) {
        QList<QPointF> positions = run.positions();
        for (QPointF& at : positions)
            at.ry() -= line.ascent();
        run.setPositions(positions);
        runs.push_back(std::move(run));
    }
    return runs;
}

// Whether drawGlyphRun places the glyphs where drawText does. Under a
// painter that only moves, drawText cuts the text's origin to 1/64 pixel
// on its own, toward zero, and adds the glyphs' offsets; drawGlyphRun cuts
// each glyph's device position. Left of or above the device the two cuts
// differ by a 1/64, which moves a glyph to its next sub-pixel picture.
bool placedAlike(const QTransform& device)
{
    return device.type() > QTransform::TxTranslate || (device.dx() >= 0 && device.dy() >= 0);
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
    // The shaped glyphs of a filled text, made on its first drawing.
    mutable std::optional<std::vector<QGlyphRun>> runs;
    // The boxes inkRect unites, in the font's own units from the origin:
    // of the outline, and of each shaped glyph (null when the text is not
    // shaped as one line). Every kept text asks for its ink on every frame,
    // and a long text has hundreds of glyphs.
    mutable std::optional<QRectF> outlineBox;
    mutable std::optional<QRectF> glyphBox;

    const QPainterPath& glyphOutline() const
    {
        if (!outline) {
            // Glyph outlines from addText already point down the y axis.
            QPainterPath glyphs;
            glyphs.setFillRule(Qt::WindingFill);
            glyphs.addText(QPointF(0, 0), font, text);
            outline = std::move(glyphs);
        }
        return *outline;
    }
    const std::vector<QGlyphRun>& glyphRuns() const
    {
        if (!runs)
            runs = shapedRuns(text, font);
        return *runs;
    }
    const QRectF& outlineInk() const
    {
        if (!outlineBox)
            outlineBox = glyphOutline().controlPointRect();
        return *outlineBox;
    }
    const QRectF& glyphInk() const
    {
        if (!glyphBox) {
            // Each glyph's own box: a run's box is the line's, which stacked
            // marks reach far beyond.
            QRectF ink;
            if (shapesAsOneLine(text))
                for (const QGlyphRun& run : glyphRuns()) {
                    const QRawFont raw = run.rawFont();
                    const QList<quint32> glyphs = run.glyphIndexes();
                    const QList<QPointF> positions = run.positions();
                    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
                        ink |= raw.boundingRect(glyphs[i]).translated(positions[i]);
                }
            glyphBox = ink;
        }
        return *glyphBox;
    }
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
    // Grey antialiasing on every device: a widget would otherwise take the
    // desktop's coloured sub-pixel glyphs while an image takes grey ones,
    // and texts copied from kept pictures (platform/TextPictures.h) must
    // look as drawn on the canvas. Sub-pixel colours suit upright text at
    // one scale only, not texts turned and zoomed.
    f.setStyleStrategy(QFont::NoSubpixelAntialias);
    const double rounded = usableSize(pixelSize) ? std::round(pixelSize) : 1;
    f.setPixelSize(int(std::clamp(rounded, 1.0, 100000.0)));
    return f;
}

QPen AttributedText::pen(const Layout& l, const QColor& colour) const
{
    // In the scaled font units: |w| % of pixelSize in world units.
    return QPen(colour, std::abs(strokeWidth) / 100 * pixelSize / l.scale, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QPointF AttributedText::origin(const Layout& l, const QRectF& rect) const
{
    const double width = l.width * l.scale;
    return {centred ? rect.left() + (rect.width() - width) / 2 : rect.left(), rect.top() + l.ascent * l.scale};
}

QSizeF AttributedText::size() const
{
    if (text.isEmpty() || !usableSize(pixelSize))
        return QSizeF();
    if (text.constData() == measuredText_.constData() && text.size() == measuredText_.size()
        && pixelSize == measuredPixelSize_ && bold == measuredBold_)
        return measured_;
    const Layout& l = layout();
    measured_ = QSizeF(l.width * l.scale, (l.ascent + l.descent) * l.scale);
    measuredText_ = text;
    measuredPixelSize_ = pixelSize;
    measuredBold_ = bold;
    return measured_;
}

void AttributedText::draw(QPainter& p, const QRectF& rect) const
{
    if (text.isEmpty() || !usableSize(pixelSize))
        return;
    const Layout& l = layout();
    const double s = l.scale;

    p.save();
    // Lay out in the font's own units and scale the remaining fraction of
    // the size, so fractional sizes render at exactly pixelSize.
    p.translate(origin(l, rect));
    p.scale(s, s);
    const QColor colour = color.toQColor();
    if (strokeWidth == 0) {
        // Glyphs alone would lose the text in vector output (a PDF keeps it
        // searchable): shaped glyphs are reused on raster devices only.
        const QPaintEngine* engine = p.paintEngine();
        if (!fastPainting() || !engine || engine->type() != QPaintEngine::Raster || !shapesAsOneLine(text)
            || !placedAlike(p.deviceTransform())) {
            p.setFont(l.font);
            p.setPen(colour);
            p.drawText(QPointF(0, 0), text);
        } else {
            p.setPen(colour);
            for (const QGlyphRun& run : l.glyphRuns())
                p.drawGlyphRun(QPointF(0, 0), run);
        }
    } else {
        const QPainterPath& outline = l.glyphOutline();
        if (strokeWidth < 0)
            fillInStrips(p, outline, colour);
        strokeInStrips(p, outline, pen(l, colour));
    }
    p.restore();
}

QRectF AttributedText::inkRect(const QRectF& rect) const
{
    if (text.isEmpty() || !usableSize(pixelSize))
        return {};
    const Layout& l = layout();
    QRectF ink;
    if (strokeWidth != 0) {
        const double reach = strokeReach(pen(l, Qt::black));
        ink = l.outlineInk().adjusted(-reach, -reach, reach, reach);
    } else {
        ink = l.glyphInk();
    }
    if (ink.isNull())
        return {};
    const QPointF at = origin(l, rect);
    return QRectF(at + ink.topLeft() * l.scale, ink.size() * l.scale);
}

} // namespace platform
