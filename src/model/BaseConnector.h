#pragma once

#include "model/MVisual.h"
#include "platform/Prefetch.h"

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

    // What the flood reads of every connector, started on a cache line of
    // its own so that it takes one line to read.
    alignas(64) bool isArrow = false;
    // Ends; not owned. Cleared by remove(): a removed connection may outlive
    // the components at its ends.
    Node* node1 = nullptr;
    Node* node2 = nullptr;
    VALUE value = VALUE::NONE;
    // Written only through setEnabled, which keeps the engine's spread
    // graph in step.
    bool isEnabled = true;
    bool allowRest = true;
    ELEMENT_TYPE elementType = ELEMENT_TYPE::NONE;
    // This connector's place in the engine's spread graph, if it has one.
    std::int32_t spreadIndex = -1;
    // Asks for the members above, and for its type and project, ahead of
    // reading them (a walk over many connectors, each far from the last).
    void prefetchRunState() const
    {
        platform::prefetch(this);
        platform::prefetchMembers(isArrow, spreadIndex);
    }

    // Counts every change of which connectors end at which terminals (a
    // connector made or taken away, a terminal or component removed): what
    // was built from the lists is rebuilt when the count has moved. Each
    // project counts the changes at its terminals too
    // (MProject::topologyStamp). False where the count did not move.
    static std::uint64_t topologyStamp();
    static bool topologyChanged(MProject* project);
    // While one is held, the hidden arrow links made at a start and removed
    // at the stop leave the count alone: the engine's spread graph follows
    // those itself (SpreadGraph::keepOverStop, SpreadGraph::relink), so a
    // run after an unchanged stop finds the graph still current.
    class HiddenLinkChanges {
    public:
        HiddenLinkChanges();
        ~HiddenLinkChanges();
        HiddenLinkChanges(const HiddenLinkChanges&) = delete;
        HiddenLinkChanges& operator=(const HiddenLinkChanges&) = delete;
    };

    virtual void connectorStateChanged(bool closed);
    virtual void setConnectorValue(VALUE v);

    // Sets isEnabled.
    void setEnabled(bool enabled);
    // Sets isEnabled and, while simulating, reports the new state.
    void setEnabledReporting(bool enabled);

    void resetState() override;
    void clearValues() override;
    void remove() override;

protected:
    // Takes this connector out of both terminals' lists.
    void detachFromNodes();

private:
    // Moves the counts for this connector made (attached) or taken from its
    // terminals, and tells the spread graph of its terminals' project, which
    // can follow a wire drawn or deleted between runs itself.
    void endsChanged(bool attached);
};

// The internal poles a component owns (a switching device's contacts, a
// junction's joints), in shape order.
using Poles = std::vector<std::shared_ptr<BaseConnector>>;

// Every pole back to its edit state (see BaseConnector::resetState).
void resetPoles(const Poles& poles);
// Every pole loses its value and keeps its state. Poles are plain
// connectors: cleared without a virtual call, which would read one more
// cache line of each on every rest.
void clearPoles(const Poles& poles);
