#pragma once

#include "platform/AttributedText.h"

#include <QImage>
#include <QPoint>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

class QPainter;

namespace platform {

// Finished pictures of texts (tags, numbers, labels, comments) at the
// painter's current scale and turn, kept between frames within a memory
// budget.
//
// Why: a stroked tag is outlined, stroked and rasterised again on every
// frame, and a filled comment of letters with stacked marks is hundreds of
// glyphs copied one by one; both cost far more than copying the text's
// pixels once. Long tags and comments on every component of a large circuit
// took whole frames. A picture is made with the text at the same sub-pixel
// position on the device as it is drawn, and copied to whole device pixels,
// so the glyphs cover the same pixels as drawn directly; only the rounding
// of blending the text over a transparent picture and then over the frame
// differs, by a level or two in the edge pixels of the glyphs.
//
// A picture is found by what it shows: the text, size, weight, colour and
// stroke, the scale and turn of the painter on the device, and the text's
// sub-pixel position there (exactly for filled texts, whose glyphs Qt
// places on a 1/64 pixel grid; see draw()). Panning by whole pixels keeps
// every picture; other changes make new ones, and the least recently drawn
// are dropped beyond the budget. A frame that changes the scale draws
// directly (making pictures costs more than drawing once, and a pinch
// changes the scale on every frame); the next frame at that scale makes
// them.
class TextPictures {
public:
    explicit TextPictures(std::size_t budgetBytes = std::size_t(48) << 20);

    // Starts a frame painted with `p` (its transform as for the frame's
    // world units). Pictures drawn in the frame are not dropped during it:
    // beyond the budget, further texts are drawn directly.
    void beginFrame(const QPainter& p);

    // text.draw(p, rect), from a kept picture where the painter allows it:
    // Qt's raster painter, antialiased, source-over at full opacity, no
    // perspective, fast painting on (see platform/Strips.h).
    void draw(QPainter& p, const AttributedText& text, const QRectF& rect);

    std::size_t bytes() const { return bytes_; }
    std::size_t count() const { return entries_.size(); }
    // Pictures made and pictures reused since the last clear().
    std::int64_t made() const { return made_; }
    std::int64_t reused() const { return reused_; }
    void clear();

private:
    struct Key {
        QString text;
        double pixelSize = 0;
        bool bold = false;
        RGBA color;
        double strokeWidth = 0;
        double m11 = 1, m12 = 0, m21 = 0, m22 = 1; // the scale and turn on the device
        // Sub-pixel position: of a stroked text in 1/4096 pixels, of a
        // filled one exactly (the bits of the double). A pinned axis keeps
        // the device's coordinates: the position is the whole one.
        std::int64_t fractionX = 0, fractionY = 0;
        bool pinnedX = false, pinnedY = false;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    using Order = std::list<Key>; // most recently drawn first
    struct Entry {
        QImage picture;
        QPoint offset; // of the picture's top left from the whole pixel of the text's origin
        std::int64_t frame = 0;
        Order::iterator place;
    };

    // Drops the least recently drawn pictures not drawn in this frame until
    // `more` bytes fit the budget; false when they cannot.
    bool makeRoom(std::size_t more);
    void drop(std::unordered_map<Key, Entry, KeyHash>::iterator at);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    Order order_;
    std::int64_t frame_ = 0;
    QTransform lastScale_;
    bool scaleChanged_ = false;
    std::int64_t made_ = 0;
    std::int64_t reused_ = 0;
};

} // namespace platform
