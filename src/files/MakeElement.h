#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <utility>

class Element;
class MProject;
class Node;

// Rebuilds the objects of a circuit from the fields of its lines: a component
// or free text by its class name, and a wire between two saved terminals.
namespace MakeElement {

// The saved values of a component or free text, in line order.
struct ElementFields {
    QString className;
    std::int64_t iD = 0;
    QString tag;
    QString number;
    double x = 0, y = 0;
    QString comment;
    std::int64_t terminalIndex = 0;
    double delay = 0, delayOn = 0, delayOff = 0;
    std::int64_t rotation = 0;
    std::int64_t color = 0;
    std::int64_t sensorType = 0;
    std::int64_t index7 = 0;
};

// The saved ends and route offsets of a wire, in line order: terminal and
// component identifiers of both ends, then A1 to A7 and B1 to B4.
struct ConnectorFields {
    std::int64_t node1 = 0, node2 = 0;
    std::int64_t element1 = 0, element2 = 0;
    std::array<double, 11> offsets{};
};

// Creates the object of the class through its own initialiser, gives it the
// saved values through its setters (the location last, so a turned object
// keeps its saved corner) and appends it to the project's list. An unknown
// class name does nothing. No limit, numbering or selection: a file may hold
// more than the editor lets the user add. Expects values the reader's check
// has passed.
void makeElement(MProject& project, const ElementFields& fields);

// The terminals of a project's components by component and terminal
// identifier. Where several components share an identifier, the last one in
// the list that holds the named terminal answers; within a component, its
// first terminal of that identifier. Built in one pass, so a lookup costs the
// same however many components share an identifier.
class Terminals {
public:
    explicit Terminals(const MProject& project);
    Node* find(std::int64_t componentId, std::int64_t terminalId) const;

private:
    QHash<std::pair<std::int64_t, std::int64_t>, Node*> byIds_;
};

// Joins the two saved terminals with a new wire, routed, then given the saved
// route offsets, and appends it. A missing end drops the wire silently; the
// same terminal at both ends makes a wire to itself.
void makeConnector(MProject& project, const ConnectorFields& fields, const Terminals& terminals);
void makeConnector(MProject& project, const ConnectorFields& fields);

} // namespace MakeElement
