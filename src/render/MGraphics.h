#pragma once

#include "model/Enums.h"
#include "model/MString.h"
#include "platform/Color.h"
#include "platform/KeptLayers.h"
#include "platform/TextPictures.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class MProject;
class Node;
class QPainter;

// The renderer of one circuit. Objects add geometry to its shared layers and
// texts to its queues; the renderer alone chooses colours and widths.
class MGraphics {
public:
    explicit MGraphics(MProject* project);

    THEME theme = THEME::DARK;
    bool isCapturing = false;

    std::vector<MString*> allTags0;
    std::vector<MString*> allTags90;
    std::vector<MString*> allNodeTags;
    std::vector<MString*> allComments0;
    std::vector<MString*> allComments90;
    std::vector<MString*> allText0;
    std::vector<MString*> allText90;
    std::vector<MString*> allLabelInside;

    MProject* mProject = nullptr;

    QPainterPath pathGlobal;
    QPainterPath pathSelected;
    QPainterPath pathNodeGlobal;
    QPainterPath pathNodeSelected;
    QPainterPath PathL1;
    QPainterPath PathL2;
    QPainterPath PathL3;
    QPainterPath PathN;
    QPainterPath PathPlus;
    QPainterPath PathNegative;
    QPainterPath PathPE;
    QPainterPath PathRotation;
    std::array<QPainterPath, 6> pathColors;
    QPainterPath PathCoilOn;
    QPainterPath PathSpeed1;
    QPainterPath PathFoul;
    // Scratch path: the geometry of the one object being drawn.
    QPainterPath MPath;
    bool isDoing = false;

    // The layer of a potential; null for NONE, ZERO and MOTOR, which have none.
    QPainterPath* layerForValue(VALUE v);

    // The largest image captureImage makes, in pixels (256 MiB of ARGB).
    static constexpr std::int64_t maxCapturePixels = std::int64_t(64) * 1024 * 1024;

    double lineWidth() const;
    void resetPaths();

    // Whether a figure inside `box`, painted in any stroked layer, can
    // change a pixel of the frame being drawn. Always true outside a frame
    // and while painting plainly (platform::setFastPainting). Lets a wire
    // that lies off the picture skip building its path, and a symbol or a
    // terminal square skip its layer, which the layer painting would leave
    // out anyway.
    bool canReachDevice(const QRectF& box) const;

    // One frame: every object adds its geometry and texts, then each layer is
    // painted once, in a fixed order, in the layer's colour and width, and
    // the text queues are drawn and emptied. Draws nothing without the
    // project's manager. The painter's transform maps world units to the device.
    void drawFrame(QPainter& context);
    // The live layers; nothing unless the engine is simulating.
    void drawSimulationOverlays(QPainter& context);
    // Draw and empty the turned queues (reading from bottom to top).
    void drawTags90(QPainter& context);
    void drawComments90(QPainter& context);
    void drawText90(QPainter& context);
    void drawAlignmentGuides(QPainter& context, const Node& node);
    // The frame around the exported area, 7 view points wide at any zoom.
    void drawCaptureFrame(QPainter& context, const QRectF& rect);
    // The visible area at one pixel per world unit (times the screen's pixel
    // ratio) on the theme's background. A null image when there is nothing
    // to capture, the image would exceed maxCapturePixels, or it cannot be
    // allocated: callers report that as a failure.
    QImage captureImage();
    // The same on a screen of that pixel ratio.
    QImage captureImage(double screenRatio);

    QPainterPath textPath(const QString& text, double size) const;
    void setTheme(THEME t);

    // Where a queued text is drawn, from its anchor and its measured size:
    // tags, terminal names and inside labels sit with their bottom edge 5
    // below the anchor, comments and free texts on it; both are centred on x.
    static QRectF tagRect(const MString& s);
    static QRectF commentRect(const MString& s);

    // The finished pictures of this circuit's texts, reused from frame to
    // frame at one scale.
    platform::TextPictures textPictures;
    // The finished picture of the potentials and lit loads of a running
    // circuit seen zoomed out, reused while they stay as they are.
    platform::KeptLayers overlayPictures;

private:
    void clearTextQueues();

    // What the device of the frame being drawn shows, in world units, grown
    // by the reach of the widest layer pen; null outside a frame.
    QRectF reachArea;
};
