#include "platform/TextPictures.h"

#include "platform/Strips.h"

#include <QHashFunctions>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

namespace platform {

namespace {

// Stroked texts at sub-pixel positions closer than this share a picture: a
// shift of 1/4096 pixel cannot change the coverage of an outline's pixel by
// a level.
constexpr double positionSteps = 4096;

// Device pixels kept beyond each side of the device, as a share of its
// size, by a text too large for a picture of the whole of it: enough for
// panning to reuse it.
constexpr double keptBeyond = 0.5;

// A picture larger than this share of the budget is never kept: one text
// would push out the rest.
constexpr std::size_t largestShare = 4;

std::size_t mix(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

} // namespace

std::size_t TextPictures::KeyHash::operator()(const Key& k) const noexcept
{
    const std::hash<double> h;
    std::size_t seed = qHash(k.text);
    for (const double v : {k.pixelSize, k.color.r, k.color.g, k.color.b, k.color.a, k.strokeWidth, k.m11, k.m12,
                           k.m21, k.m22})
        seed = mix(seed, h(v));
    seed = mix(seed, std::size_t(k.bold) | std::size_t(k.pinnedX) << 1 | std::size_t(k.pinnedY) << 2);
    seed = mix(seed, std::size_t(k.fractionX));
    return mix(seed, std::size_t(k.fractionY));
}

TextPictures::TextPictures(std::size_t budgetBytes)
    : budget_(budgetBytes)
{
}

void TextPictures::beginFrame(const QPainter& p)
{
    const QTransform d = p.deviceTransform();
    const QTransform scale(d.m11(), d.m12(), d.m21(), d.m22(), 0, 0);
    scaleChanged_ = frame_ == 0 || scale != lastScale_;
    lastScale_ = scale;
    ++frame_;
}

void TextPictures::clear()
{
    entries_.clear();
    order_.clear();
    bytes_ = 0;
    made_ = 0;
    reused_ = 0;
}

void TextPictures::drop(std::unordered_map<Key, Entry, KeyHash>::iterator at)
{
    bytes_ -= std::size_t(at->second.picture.sizeInBytes());
    order_.erase(at->second.place);
    entries_.erase(at);
}

bool TextPictures::makeRoom(std::size_t more)
{
    while (bytes_ + more > budget_ && !order_.empty()) {
        const auto oldest = entries_.find(order_.back());
        if (oldest->second.frame == frame_)
            return false; // everything kept is on this frame
        drop(oldest);
    }
    return bytes_ + more <= budget_;
}

void TextPictures::draw(QPainter& p, const AttributedText& text, const QRectF& rect)
{
    if (scaleChanged_ || !picturesKeepable(p)) {
        text.draw(p, rect);
        return;
    }
    const QRectF ink = text.inkRect(rect);
    const QTransform device = p.deviceTransform();
    const QPointF at = device.map(ink.topLeft());
    if (ink.isNull() || !std::isfinite(at.x()) || !std::isfinite(at.y()) || std::abs(at.x()) > 1e9
        || std::abs(at.y()) > 1e9) {
        text.draw(p, rect);
        return;
    }
    // Qt places each filled glyph on a 1/64 pixel grid of the device,
    // cutting its position toward zero, and copies the glyph's pixels for
    // that place: a shift smaller than the grid can move a glyph to its
    // next sub-pixel picture, and across the device's left or top edge the
    // cut goes the other way. So a filled text's picture is found by its
    // exact sub-pixel position, and one that reaches left of (or above) the
    // device keeps the device's coordinates on that axis: its picture
    // starts at the device's edge, and serves that place only.
    const bool filled = text.strokeWidth == 0;
    const QRectF reach = device.mapRect(ink | rect);
    const bool pinnedX = filled && reach.left() < 0;
    const bool pinnedY = filled && reach.top() < 0;

    // The picture sits on whole pixels from the whole pixel of the ink's
    // corner; the text keeps its sub-pixel position inside it.
    const double wholeX = pinnedX ? 0 : std::floor(at.x());
    const double wholeY = pinnedY ? 0 : std::floor(at.y());

    // The device pixels the text can paint on: antialiasing reaches a pixel
    // beyond the ink. A picture holds all of them, so that every copy of a
    // text shares it wherever it lies; a text too large for one picture
    // keeps what the device shows and keptBeyond around it.
    const QRectF pixels = devicePixels(p);
    const double width = pixels.width();
    const double height = pixels.height();
    QRectF painted = device.mapRect(ink).adjusted(-2, -2, 2, 2);
    if (!painted.intersects(pixels))
        return;
    const double largest = double(budget_ / largestShare);
    if (!(painted.width() * painted.height() * 4 <= largest))
        painted &= QRectF(-width * keptBeyond, -height * keptBeyond, width * (1 + 2 * keptBeyond),
                          height * (1 + 2 * keptBeyond));
    // Pixels beyond the device's left or top edge are never shown.
    if (pinnedX)
        painted.setLeft(std::max(painted.left(), 0.0));
    if (pinnedY)
        painted.setTop(std::max(painted.top(), 0.0));
    if (!std::isfinite(painted.left() + painted.right() + painted.top() + painted.bottom())) {
        text.draw(p, rect);
        return;
    }
    const QRect needed(QPoint(int(std::floor(painted.left() - wholeX)), int(std::floor(painted.top() - wholeY))),
                       QPoint(int(std::ceil(painted.right() - wholeX)) - 1,
                              int(std::ceil(painted.bottom() - wholeY)) - 1));

    Key key{text.text,
            text.pixelSize,
            text.bold,
            text.color,
            text.strokeWidth,
            device.m11(),
            device.m12(),
            device.m21(),
            device.m22(),
            filled ? std::bit_cast<std::int64_t>(at.x() - wholeX) : std::llround((at.x() - wholeX) * positionSteps),
            filled ? std::bit_cast<std::int64_t>(at.y() - wholeY) : std::llround((at.y() - wholeY) * positionSteps),
            pinnedX,
            pinnedY};
    auto found = entries_.find(key);
    if (found != entries_.end() && !QRect(found->second.offset, found->second.picture.size()).contains(needed)) {
        drop(found);
        found = entries_.end();
    }
    if (found == entries_.end()) {
        const std::size_t bytes = std::size_t(needed.width()) * std::size_t(needed.height()) * 4;
        if (bytes > budget_ / largestShare || !makeRoom(bytes)) {
            text.draw(p, rect);
            return;
        }
        QImage picture(needed.size(), QImage::Format_ARGB32_Premultiplied);
        if (picture.isNull()) {
            text.draw(p, rect);
            return;
        }
        picture.fill(Qt::transparent);
        QPainter into(&picture);
        into.setRenderHints(p.renderHints());
        into.setTransform(device * QTransform::fromTranslate(-(wholeX + needed.left()), -(wholeY + needed.top())));
        text.draw(into, rect);
        into.end();
        order_.push_front(key);
        found = entries_.emplace(std::move(key), Entry{std::move(picture), needed.topLeft(), 0, order_.begin()}).first;
        bytes_ += std::size_t(found->second.picture.sizeInBytes());
        ++made_;
    } else {
        order_.splice(order_.begin(), order_, found->second.place);
        ++reused_;
    }
    Entry& e = found->second;
    e.frame = frame_;

    drawDevicePixels(p, QPointF(wholeX + e.offset.x(), wholeY + e.offset.y()), e.picture);
}

} // namespace platform
