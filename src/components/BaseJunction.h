#pragma once

#include "components/Component.h"
#include "model/BaseConnector.h"
#include "model/Element.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class BaseJunction;
class ElementsSetup;

// What tells one wiring piece from another: its shape and what it draws.
struct JunctionRow {
    const char* className;
    void (ElementsSetup::*shape)(BaseJunction* j);
    // The lines a junction piece draws from its symbol origin, each a figure
    // of its own. They run 5 units past the terminal points, so that they
    // meet the terminal squares.
    std::array<std::span<const QPointF>, 2> lines{};
    // A symbol of the library instead (the diode).
    QPainterPath (*symbol)(double x, double y) = nullptr;
    // Drawn in the colour of its potential while simulating; the diode is
    // drawn like any other component.
    bool isJunction = true;
};

// A wiring piece whose terminals are joined by internal connectors that stay
// closed for good: the junction pieces and the diode.
class BaseJunction : public Element {
public:
    static constexpr std::uint64_t kKind = Kind::JUNCTION;

    BaseJunction(MProject* project, double x, double y);
    ~BaseJunction() override;

    // The internal connectors, owned; each is listed at both its terminals.
    Poles baseConnectors;

    void setupShape() override;
    void buildPath(QPainter* context) override;
    void resetState() override;

protected:
    void useRow(const JunctionRow& r) { row = &r; }

private:
    const JunctionRow* row = nullptr;
};
