#pragma once

#include "model/MVisual.h"

#include <memory>
#include <vector>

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
    // Closed (conducting). A change while simulating is reported
    // (connectorStateChanged).
    bool isEnabled = true;
    bool allowRest = true;
    ELEMENT_TYPE elementType = ELEMENT_TYPE::NONE;

    // Reports a change of isEnabled while simulating (the caller has set
    // it): a closed connector carries the value of an end across, an opened
    // one asks for a rest.
    virtual void connectorStateChanged(bool closed);
    // Stores a value and, on a closed connector while simulating, carries it
    // to an end (Engine::transferValue).
    virtual void setConnectorValue(VALUE v);

    // Sets isEnabled and, while simulating, reports the new state.
    void setEnabledReporting(bool enabled);

    void resetState() override;
    void remove() override;

protected:
    // Takes this connector out of both terminals' lists.
    void detachFromNodes();
};

// The internal poles a component owns (a switching device's contacts, a
// junction's joints), in shape order.
using Poles = std::vector<std::shared_ptr<BaseConnector>>;

// Every pole back to its edit state (see BaseConnector::resetState).
void resetPoles(const Poles& poles);
