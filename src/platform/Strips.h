#pragma once

#include <QPainterPath>

#include <functional>

class QBrush;
class QImage;
class QPainter;
class QPen;

namespace platform {

// On by default. Off, paths are painted whole and texts shaped and stroked
// afresh on every drawing, as plain painter calls do: the reference that
// the faster painting must match pixel for pixel.
void setFastPainting(bool on);
bool fastPainting();

// Whether a finished picture, copied to whole device pixels, shows what
// painting on `p` would (TextPictures, KeptLayers): Qt's raster painter,
// antialiased, source-over at full opacity, no perspective, fast painting
// on.
bool picturesKeepable(const QPainter& p);

// Copies `picture` with its top left corner at `at` in device pixels,
// whatever the painter's transform.
void drawDevicePixels(QPainter& p, QPointF at, const QImage& picture);

// The device pixels the painter can reach, in the coordinates of its device
// transform: those of the image its engine paints on, cut to the engine's
// system clip. A widget's painter paints on its window's image (or, when the
// widget is grabbed, the picture taken), with the widget's place in the
// device transform and its part of the image as the system clip; the
// widget's own size, from the corner, would be the wrong pixels.
QRectF devicePixels(const QPainter& painter);

// Paints a large path part by part with the same pixels as painting it
// whole: paint(on, part) is called for parts of `path`, each to be painted
// with `on`, a painter held to its own piece of the device's pixels. On an
// image of 32-bit pixels, with no clip of the painter's own, the pieces are
// tiles, each with a painter of its own on the image; otherwise they are
// strips and `on` is `painter`, clipped to each in turn. Every figure
// (subpath) goes to each piece its box, grown by `reach` user units (how far
// the paint goes beyond the points, e.g. half a pen's width) and a pixel,
// meets.
//
// Why: Qt's antialiasing rasteriser goes through a path in bands of rows
// with a small fixed cell pool, and walks every edge of the path again for
// each band; when many edges cross the rows (a layer spread over a
// zoomed-out circuit, a long line of text) the bands shrink to a row and the
// work grows with edges times bands. In pieces each walk is short. The
// picture stays the same: a pixel's coverage comes only from the closed
// figures that reach it, and every pixel belongs to exactly one piece.
//
// Strips run across the longer side of the path's box on the device. Small
// paths (few elements, or not many on a small piece of the device),
// painters with a perspective transform and painters other than Qt's
// raster painter (vector output records every call) are painted whole.
void paintInStrips(QPainter& painter, const QPainterPath& path, double reach,
                   const std::function<void(QPainter&, const QPainterPath&)>& paint);

// painter.fillPath(path, brush) in strips.
void fillInStrips(QPainter& painter, const QPainterPath& path, const QBrush& brush);

// How far the paint of `pen` reaches beyond the points of a path, in its
// width's units: half the width with a square cap, more at a mitred corner.
double strokeReach(const QPen& pen);

// painter.strokePath(path, pen) in strips; to a tile, a figure of open
// straight lines (a wire) that reaches beyond it goes as the runs of its
// lines that come within the pen's reach, so that a long wire is not
// stroked whole for every tile it crosses. A pen at most a device pixel
// wide is drawn whole: the painter draws it as thin lines, not through the
// rasteriser, and lines cut at a clip could start on other pixels. So is a
// path of separate straight lines (each a move then a line), which the
// painter draws line by line.
void strokeInStrips(QPainter& painter, const QPainterPath& path, const QPen& pen);

} // namespace platform
