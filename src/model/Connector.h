#pragma once

#include "model/BaseConnector.h"

#include <array>
#include <memory>
#include <vector>

class Connector;

class MObject {
public:
    virtual ~MObject() = default;
};

// One straight, axis-parallel piece of a wire's route. Only the router makes
// segments, and only wires hold them.
class Segment : public MObject {
public:
    // Half the thickness of the hit rectangle, and how far short of each end
    // it stops.
    double size = 15;
    // Where a tap hits this piece, set by the router; also the outline drawn
    // around a draggable piece of a selected wire.
    QRectF bound;
    // Which route offset dragging this piece changes; NONE: it cannot be dragged.
    SEGMENT_TYPE segmentType = SEGMENT_TYPE::NONE;
    double x1 = 0, y1 = 0;
    double x2 = 0, y2 = 0;

    // Sets the route offset this piece controls to the distance dragged since
    // the connector's drag began (x - moveX or y - moveY), within its limit.
    void dragSegment(Connector& connector, double x, double y);
};

// A routed wire: drawn by the user, read from a file, or the hidden link
// between a pair of arrows while simulating.
class Connector : public BaseConnector {
public:
    static constexpr std::uint64_t kKind = Kind::WIRE;

    Connector(MProject* project, Node* node1, Node* node2);
    ~Connector() override;

    CONNECTOR_TYPE connectorType = CONNECTOR_TYPE::NONE;
    // Route offsets: the user's adjustments and the router's results; what
    // each one means depends on the route.
    double A1 = 0, A2 = 0, A3 = 0, A4 = 0, A5 = 0, A6 = 0, A7 = 0;
    double B1 = 0, B2 = 0, B3 = 0, B4 = 0;
    std::vector<std::unique_ptr<Segment>> segments;
    // Where the route lies, grown by the segments' half-thickness; kept by
    // the router. It holds every segment's line and hit rectangle: a point
    // outside it misses every segment, found without visiting them, and a
    // frame that cannot reach it draws nothing of the wire.
    QRectF hitArea;
    // The draggable piece hit last; always one of `segments` or null.
    Segment* selectedSegment = nullptr;

    // Drops every segment, and the selection with them.
    void dropSegments();

    // Routes again when an end moved or turned, or an offset was changed (a
    // drag, the file reader), since the last routing. Every reader of the
    // route calls it first, so what it reads never waits for a frame.
    void updateRoute();
    // Called by an end whose side or edge points changed: the next reader
    // routes again.
    void endMoved() { isRouteStale = true; }

    // Files the route in the layer of its state; the outline of the
    // draggable pieces of a selected wire goes straight to the context.
    void drawInContext(QPainter* context, const QRectF& visible) override;
    // True when a segment's hit rectangle holds the point; a draggable one
    // becomes the selected segment.
    bool hitTest(double x, double y) override;
    void beginMoveX(double x) override;
    void beginMoveY(double y) override;
    // Drags the selected segment, if any.
    void moveTo(double x, double y) override;
    void remove() override;
    QString toSaveLine() override;

private:
    // The router reads both ends' sides, edge points and stub ends, and the
    // eleven offsets. The ends report their changes (endMoved); the offsets,
    // written in many places, are compared with what the last routing left.
    // Both live in the wire, so a frame finds an unchanged route without
    // reading its ends.
    using Offsets = std::array<double, 11>;
    Offsets offsets() const;
    bool isRouteStale = true;
    Offsets routedOffsets{};
};
