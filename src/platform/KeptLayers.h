#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace platform {

// One layer of a run: a path filled (width 0) or stroked with a pen of
// `width` in one colour.
struct Layer {
    const QPainterPath* path = nullptr;
    RGBA color;
    double width = 0;
};

// The finished picture of a run of layers painted one over the other, kept
// from one frame to the next while the frame would paint the same layers in
// the same place.
//
// Why: zoomed out over a large circuit that is running, the layers of the
// potentials hold thousands of wide antialiased strokes, and rasterising
// them is most of the frame; yet most frames of a run show the same
// potentials as the one before (a timer counting, a lamp flashing elsewhere
// off the picture). Copying their finished picture costs a fraction of it.
//
// A picture is made from the second of two frames in a row that paint the
// same layers (the same paths, point for point, colours and widths) with the
// same device transform over the same device pixels, and copied while that
// lasts; a frame that differs paints directly. Painted over a transparent
// picture and then over the frame, the layers differ from painting them
// directly only by the rounding of the two blends: a level or two in the
// pixels they partly cover.
class KeptLayers {
public:
    // Paints the layers through paint(painter), on `p` directly or on the
    // picture, whose painter has the same device transform and render hints
    // and is clipped to nothing. A picture is used only where copying it
    // shows what painting would: Qt's raster painter, antialiased,
    // source-over at full opacity, no perspective, no clip, fast painting on
    // (see platform/Strips.h).
    void paint(QPainter& p, const std::vector<Layer>& layers, const std::function<void(QPainter&)>& paint);
    // Drops the picture and what it shows.
    void clear();

    // Pictures made and copied so far.
    std::int64_t made() const { return made_; }
    std::int64_t reused() const { return reused_; }

private:
    struct Shown {
        QPainterPath path;
        RGBA color;
        double width;
    };
    bool sameAsShown(const QTransform& device, const QRect& pixels, const std::vector<Layer>& layers) const;

    // What the last frame painted, known or not.
    bool known_ = false;
    QTransform device_;
    QRect pixels_;
    std::vector<Shown> shown_;
    // Its picture, once a second frame painted the same.
    QImage picture_;
    std::int64_t made_ = 0;
    std::int64_t reused_ = 0;
};

} // namespace platform
