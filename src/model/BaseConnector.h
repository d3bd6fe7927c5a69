#pragma once

#include "model/MVisual.h"

class Node;

// A connection between two terminals: the base of a wire and of a hidden
// arrow link, and, used directly, an internal pole of a component (contact,
// selector position, junction joint, diode path).
class BaseConnector : public Selectable {
public:
    static constexpr std::uint64_t kKind = Kind::CONNECTOR;

    // Joins both terminals' lists (node1's first).
    BaseConnector(MProject* project, Node* node1, Node* node2);
    ~BaseConnector() override;

    bool isArrow = false;
    // Ends; not owned. Cleared by remove(): a removed connection may outlive
    // the components at its ends.
    Node* node1 = nullptr;
    Node* node2 = nullptr;
    VALUE value = VALUE::NONE;
    bool isEnabled = true;
    bool allowRest = true;
    ELEMENT_TYPE elementType = ELEMENT_TYPE::NONE;

    virtual void connectorStateChanged(bool closed);
    virtual void setConnectorValue(VALUE v);

    // Sets isEnabled and, while simulating, reports the new state.
    void setEnabledReporting(bool enabled);

    void resetState() override;
    void clearValues() override;
    void remove() override;

protected:
    // Takes this connector out of both terminals' lists.
    void detachFromNodes();
};
