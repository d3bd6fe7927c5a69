#pragma once

#include "model/BaseConnector.h"

#include <memory>
#include <vector>

class MObject {
public:
    virtual ~MObject() = default;
};

// One straight, axis-parallel piece of a wire's route.
class Segment : public MObject {
public:
    double size = 15;
    QRectF bound;
    SEGMENT_TYPE segmentType = SEGMENT_TYPE::NONE;
    double x1 = 0, y1 = 0;
    double x2 = 0, y2 = 0;
};

// A routed wire: drawn by the user, read from a file, or the hidden link
// between a pair of arrows while simulating.
class Connector : public BaseConnector {
public:
    static constexpr std::uint64_t kKind = Kind::WIRE;

    Connector(MProject* project, Node* node1, Node* node2);
    ~Connector() override;

    CONNECTOR_TYPE connectorType = CONNECTOR_TYPE::NONE;
    double A1 = 0, A2 = 0, A3 = 0, A4 = 0, A5 = 0, A6 = 0, A7 = 0;
    double B1 = 0, B2 = 0, B3 = 0, B4 = 0;
    std::vector<std::unique_ptr<Segment>> segments;
    Segment* selectedSegment = nullptr;

    void remove() override;
    QString toSaveLine() override;
};
