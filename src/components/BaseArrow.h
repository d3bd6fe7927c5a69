#pragma once

#include "components/Component.h"
#include "model/Element.h"

#include <span>

// What tells one arrow from the other: its triangle and its limits.
struct ArrowRow {
    const char* className;
    // The lead from its terminal and the triangle, one line from the symbol origin.
    std::span<const QPointF> outline;
    Limits limits;
    bool isMultiTags = false;
};

// An off-page arrow: one CONTACT terminal at the top of its frame. While a
// simulation runs, each destination is joined to the first source of equal
// tag and number by a hidden link that exists only in the two terminals'
// connector lists; a rest clears it with every other connector of the run.
class BaseArrow : public Element {
public:
    static constexpr std::uint64_t kKind = Kind::ARROW;

    BaseArrow(MProject* project, double x, double y);

    void setupShape() override;
    void buildPath(QPainter* context) override;
    void resetState() override;
    // A rest: the connectors at its terminal go back to their rest position.
    void clearValues() override;

protected:
    void useRow(const ArrowRow& r);
    // Every connector at the first terminal, hidden links included, loses its
    // value and returns to its rest position.
    void resetTerminalConnectors();

private:
    const ArrowRow* row = nullptr;
};
