#pragma once

#include "components/BaseArrow.h"

// The arrow a circuit leaves the sheet through; numbered automatically.
class ArrowSource : public BaseArrow {
public:
    static constexpr std::uint64_t kKind = Kind::ARROW_SOURCE;

    ArrowSource(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};

// The arrow that takes up the potential of the source of equal tag and number.
class ArrowDestination : public BaseArrow {
public:
    static constexpr std::uint64_t kKind = Kind::ARROW_DESTINATION;

    ArrowDestination(MProject* project, double x, double y);
    void setupShape() override;
    void buildPath(QPainter* context) override;
};
