/*
 * Paints a run of layers either directly or by copying a picture of them. Each keepable frame is
 * compared exactly with the remembered one: a different frame is painted directly and remembered,
 * the first repeat is rendered into picture_, and further repeats copy it. clear() returns to
 * remembering nothing.
 */
#include "platform/KeptLayers.h"

#include "platform/Strips.h"

#include <QPainter>

#include <algorithm>

namespace platform {

namespace {

// Point for point: a path moved by less than a pixel paints other pixels.
bool samePath(const QPainterPath& a, const QPainterPath& b)
{
    const int count = a.elementCount();
    if (count != b.elementCount() || a.fillRule() != b.fillRule())
        return false;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& x = a.elementAt(i);
        const QPainterPath::Element& y = b.elementAt(i);
        if (x.type != y.type || x.x != y.x || x.y != y.y)
            return false;
    }
    return true;
}

bool sameTransform(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m13() == b.m13() && a.m21() == b.m21()
        && a.m22() == b.m22() && a.m23() == b.m23() && a.m31() == b.m31() && a.m32() == b.m32()
        && a.m33() == b.m33();
}

bool sameColor(const RGBA& a, const RGBA& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

} // namespace

// The cheap checks come first, the walk over path points last. The paint callback is not compared,
// so what it draws must follow from the layers alone, or an outdated picture would be shown.
bool KeptLayers::sameAsShown(const QTransform& device, const QRect& pixels, const std::vector<Layer>& layers) const
{
    if (!known_ || !sameTransform(device, device_) || pixels != pixels_ || layers.size() != shown_.size())
        return false;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& l = layers[i];
        const Shown& s = shown_[i];
        if (l.width != s.width || !sameColor(l.color, s.color) || !samePath(*l.path, s.path))
            return false;
    }
    return true;
}

void KeptLayers::paint(QPainter& p, const std::vector<Layer>& layers, const std::function<void(QPainter&)>& paint)
{
    // Nothing to paint is no reason to copy a picture the size of the device.
    const bool empty = std::all_of(layers.begin(), layers.end(), [](const Layer& l) { return l.path->isEmpty(); });
    if (empty || !picturesKeepable(p) || p.hasClipping()) {
        // Forgetting the frame makes the next keepable one count as new, and releases the picture
        // meanwhile.
        clear();
        paint(p);
        return;
    }
    const QTransform device = p.deviceTransform();
    const QRect pixels = devicePixels(p).toAlignedRect();
    if (pixels.isEmpty()) {
        paint(p);
        return;
    }
    if (!sameAsShown(device, pixels, layers)) {
        // Painted directly: a picture pays only from the frame after.
        picture_ = QImage();
        known_ = true;
        device_ = device;
        pixels_ = pixels;
        shown_.clear();
        shown_.reserve(layers.size());
        // A Layer only points at its path, so a copy is kept in case the caller changes or
        // destroys the original.
        for (const Layer& l : layers)
            shown_.push_back({*l.path, l.color, l.width});
        paint(p);
        return;
    }
    if (picture_.isNull()) {
        QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        // A failed allocation still gets the frame painted; known_ stays set, so the next equal
        // frame tries again.
        if (picture.isNull()) {
            paint(p);
            return;
        }
        picture.fill(Qt::transparent);
        QPainter into(&picture);
        into.setRenderHints(p.renderHints());
        // The device transform applies first, then the shift: with pixels starting at (100, 50),
        // device point (130, 70) lands on (30, 20) of the picture.
        into.setTransform(device * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        paint(into);
        // The painter must let go of the image before it is moved.
        into.end();
        picture_ = std::move(picture);
        ++made_;
    } else {
        ++reused_;
    }
    drawDevicePixels(p, QPointF(pixels.topLeft()), picture_);
}

void KeptLayers::clear()
{
    known_ = false;
    shown_.clear();
    picture_ = QImage();
}

} // namespace platform
