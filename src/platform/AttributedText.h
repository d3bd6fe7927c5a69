#pragma once

#include "platform/Color.h"

#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>

class QPainter;

namespace platform {

// A one-line text to draw: string, size, weight, colour, stroke and
// alignment. It stays a plain value (no QFont inside) until it is measured or
// drawn, so model objects can hold one without a GUI application.
struct AttributedText {
    QString text;
    double pixelSize = 17; // font size in world units (pixels of the painter)
    bool bold = false;
    RGBA color;
    // 0: filled glyphs. Negative: filled and then stroked, the stroke |w| % of
    // pixelSize wide. Positive: stroked only (hollow glyphs), w % wide.
    double strokeWidth = 0;
    bool centred = true; // centred horizontally in the drawing rectangle, else left-aligned

    // The default family, bold or regular, unhinted, at the nearest whole
    // pixel size (at least 1). Pixel sizes do not depend on the device's DPI; what is
    // left of a fractional size is applied as a scale by size() and draw(), so
    // the text measures and renders at exactly pixelSize world units.
    QFont font() const;

    // Advance width x (ascent + descent) at pixelSize. Empty for an empty text
    // or a size that is not a positive finite number.
    QSizeF size() const;

    // Draws the text at the top of rect, centred horizontally (or from the
    // left edge), in color, with the stroke described above. Draws nothing for
    // a size that is not a positive finite number. Leaves the painter's state
    // as it found it. Reuses the glyphs it shaped for the same text, size and
    // weight (unless fast painting is off, see platform/Strips.h).
    void draw(QPainter& p, const QRectF& rect) const;

    // The rectangle, in the painter's units, that draw(p, rect) can paint on
    // through fast painting, antialiasing aside; a null one when the text is
    // drawn some other way (empty, unusable size, or laid out by drawText).
    QRectF inkRect(const QRectF& rect) const;

private:
    // What measuring and drawing derive from the text, size and weight:
    // the font, its metrics, the shaped glyphs and the glyph outlines. Every
    // visible text is drawn on every frame, and shaping and building
    // outlines are far dearer than the drawing, so they are kept until one
    // of the three changes.
    struct Layout;
    mutable std::shared_ptr<Layout> layout_;
    const Layout& layout() const;
    // The size measured last and the text, size and weight it was measured
    // for, kept in the text itself: every queued text is placed by its size
    // on every frame, before those off the device are left out, and
    // reaching the kept layout of each would be a trip to memory. The text
    // is a copy sharing the characters, which cannot change while it is
    // held: the same characters at the same address are the same text, and
    // no string is compared.
    mutable QString measuredText_;
    mutable double measuredPixelSize_ = 0;
    mutable bool measuredBold_ = false;
    mutable QSizeF measured_;
    // The pen of a stroked text, in the scaled font units.
    QPen pen(const Layout& l, const QColor& colour) const;
    // Where the baseline starts: the font's origin, in the painter's units.
    QPointF origin(const Layout& l, const QRectF& rect) const;
};

} // namespace platform
