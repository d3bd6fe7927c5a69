#pragma once

#include "model/Enums.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Engine;
class Element;
class MVisual;
class MProject;
class BaseContact;
class Node;
class BaseConnector;
class Connector;
class MLoad;

// The circuit as a rest and re-spread sees it: every terminal of the
// project's components and every connector between them, by index, in
// compact arrays. Objects a run reaches lie scattered over the heap and a
// flood over them misses the cache at almost every step; the same flood over
// these arrays stays in cache, and its result is written back to the objects
// in one pass in list order (the order they were made in, which is mostly
// the order they lie in): only to those whose value changed, while nothing
// else has written a value since the last write-back (Engine::valueWrites).
//
// Built at the start of a run and kept while nothing is joined to or taken
// from a terminal (see MProject::topologyStamp) and the project's list
// is unchanged, also from one run to the next: the hidden arrow links,
// removed at the stop and made again at the start, are taken out of it and
// put back (keepOverStop, relink). Between runs it follows the wires and
// components deleted and added (see catchUp). An edit during a run drops
// it, and the next pass that needs it builds it again. The enabled state
// of every connector is followed as it changes (BaseConnector::setEnabled).
// A circuit with a connector to a terminal outside the project's
// components, or objects of another project, is not built: the engine then
// walks the objects as before.
class SpreadGraph {
public:
    // Engine flags that a terminal taking a value raises (see Node::acceptValue).
    enum Flag : std::uint8_t {
        RaisesLatch = 1,
        RaisesLoads = 2,
        RaisesSupply = 4,
        RaisesGen = 8,
    };
    static std::uint8_t flagOf(const Node& node);

    // Drops the graph; the next start or rest builds it again.
    void invalidate();
    // At a stop, before the engine's hidden links are removed: the graph is
    // kept for the next run, without them, where the next start can make
    // them again in the same places of the terminals' lists (each link after
    // the other connectors of its ends, in the order made). Otherwise it is
    // dropped.
    void keepOverStop(const std::vector<std::shared_ptr<Connector>>& links);
    // At a start, once the hidden links are made: whether the graph kept
    // over the stop still describes the project, with these links where the
    // old ones were. False drops it (ready then builds it again).
    bool relink(const MProject& project, const std::vector<std::shared_ptr<Connector>>& links);
    // The start's spread over a graph that relink has kept or ready has
    // just built: every terminal of the sources given, in order, depth
    // first, from the edit state the stop has left (only supply points and
    // the components that keep values of their own hold any), as
    // Engine::propagateSources would.
    void spreadAtStart(Engine& engine, const std::vector<Element*>& sources);
    // Whether the graph describes the project's list as it is now, building
    // it if needed. False: the circuit is not one this graph can serve.
    bool ready(const MProject& project);

    // The opening (closing false) or closing pass over the contacts of the
    // list, in list order, as BaseContact::applyContactState would run it.
    // Only the contacts that may be out of line with their on state are
    // visited (see m_pending): a contact whose on state and poles have not
    // changed since its poles were last found in line has nothing to do.
    void applyContactStates(Engine& engine, bool closing);

    // Between runs, with the graph kept over the stop: a wire of the list
    // has left it (before it leaves its terminals), or a connector was made
    // at or taken from terminals (the project's count moved). The graph
    // follows the wires and components deleted and added, and the next
    // start reads only the terminals they joined or brought (see catchUp);
    // any other change drops it.
    void wireLeft(const BaseConnector& wire);
    void connectorMoved(const BaseConnector& connector, bool attached);
    // The same for a component (not an arrow): it has left the list; then
    // it is being removed (before its connectors are), or a terminal was
    // made for it (followed only for a component the graph does not have).
    void componentLeft(const Element& component);
    void componentMoved(const Element& component);

    // A connector's isEnabled changed.
    void enabledChanged(const BaseConnector& connector);
    // A contact's isOn changed.
    void contactChanged(const BaseContact& contact);

    // The rest and the re-spread of one tick, with the same result as
    // clearing every object's values and flooding every terminal of the
    // sources given, in order, depth first. Raises the engine's flags as the
    // terminals taking values would. A short circuit writes the state reached
    // so far back and stops the run through the engine, as the flood over the
    // objects would at the same step.
    void restAndSpread(Engine& engine, const std::vector<Element*>& sources);

    // The load pass over the list's loads (in list order, as MLoad::updateLoad
    // would run it), while the run goes on. A load of the base rule
    // (Element::plainLoad) is given the values of its terminals from the
    // arrays while they hold what the objects do: the objects are read only
    // for their on state, not for their terminals, scattered over the heap.
    // Any other load, or one the graph does not have at that place, is
    // called.
    void updateLoads(Engine& engine, const std::vector<MLoad*>& loads) const;

private:
    bool build(const MProject& project);
    // The graph kept over the stop brought up to the list as it is now,
    // where it differs from the one built only by the wires and components
    // that left it and those appended since: those are added, the terminals
    // the others were at are read again, and what has gone stays as empty
    // entries (terminals and connectors null and joined to nothing,
    // contacts null) until a build. False where that does not describe the
    // change.
    bool catchUp(const MProject& project);
    void flood(Engine& engine, std::int32_t start);
    // The values of the rest, in the arrays: none but those of the terminals
    // and connectors the rest keeps, read from the objects.
    void restArrays();
    void spreadSources(Engine& engine, const std::vector<Element*>& sources);
    // Whether the graph is built for the project's list and lists as they are.
    bool current(const MProject& project) const;
    // Writes the arrays' values to the objects: only those that changed
    // while the objects are known to hold what was last written.
    void writeBack(const Engine& engine);
    // Hands the raised flags to the engine and clears them.
    void raiseFlags(Engine& engine);
    std::int32_t nodeIndex(const Node* node) const;

    bool m_built = false;
    bool m_usable = false;
    std::uint64_t m_stamp = 0;
    const void* m_listData = nullptr;
    std::size_t m_listSize = 0;

    // Terminals: those of each component of the list, in list order.
    std::vector<Node*> m_nodes;
    std::vector<VALUE> m_nodeValue;
    std::vector<NATURE> m_nodeNature;
    std::vector<std::uint8_t> m_nodeFlag;
    // The terminals the rest does not clear here (a supply's feed, those of
    // a component that clears itself): their values are read at every rest.
    std::vector<std::int32_t> m_keptNodes;
    // Each terminal's connectors, in the order of its list.
    std::vector<std::int32_t> m_adjacencyBegin;
    std::vector<std::int32_t> m_adjacency;

    // Connectors: the wires of the list in list order, then the others as
    // the terminals' lists meet them, then poles that join no terminal.
    std::vector<BaseConnector*> m_connectors;
    std::vector<VALUE> m_connectorValue;
    std::vector<std::uint8_t> m_connectorEnabled;
    std::vector<std::uint8_t> m_connectorDiode;
    std::vector<std::int32_t> m_end1;
    std::vector<std::int32_t> m_end2;
    // The connectors the rest does not clear here, read like kept terminals.
    std::vector<std::int32_t> m_keptConnectors;
    // How many connectors are hidden links; while kept over a stop, the
    // connector index each of the engine's links had, in its order (the
    // objects are gone: their entries in m_connectors are null).
    std::size_t m_linkCount = 0;
    std::vector<std::int32_t> m_linkSlots;
    bool m_overStop = false;
    // Between runs: the count's moves this graph has followed, the
    // terminals whose connectors have changed, and how many connectors are
    // gone (their entries stay, null and joined to nothing, until a build).
    std::uint64_t m_followed = 0;
    std::vector<std::int32_t> m_touched;
    std::size_t m_deadConnectors = 0;
    std::size_t m_deadNodes = 0;
    void killConnector(std::size_t k);
    // An end not yet met as a terminal of the list.
    static constexpr std::int32_t unresolved = -2;
    // Appends the connector with its state, its ends unresolved.
    std::int32_t appendConnector(BaseConnector* c, bool clearedHere);
    // Resolves the unresolved ends of the connectors from `from` on; false
    // where one is not a terminal of the graph.
    bool resolveEnds(std::size_t from);
    // The values and flag of terminal k (the arrays sized for it), and
    // whether the rest keeps it, clears it here or leaves it to its owner.
    void takeNode(std::size_t k, const Element& owner);
    // Appends the contact with its poles (their connectors appended).
    void appendContact(BaseContact& contact);
    // Each pole of the contacts from `from` on names its contact.
    void markContactPoles(std::size_t from);
    bool holdsTerminalOf(const Element& component) const;
    // What the objects hold, as far as this graph knows: what it last wrote
    // back or read. Known while m_inStep holds and Engine::valueWrites has
    // not moved since m_writesSeen.
    std::vector<VALUE> m_nodeWritten;
    std::vector<VALUE> m_connectorWritten;
    bool m_inStep = false;
    std::uint64_t m_writesSeen = 0;
    // What the rests of the components that clear themselves may write:
    // their terminals, the connectors at those, their poles. Not known
    // after those rests, so written back whatever they held.
    std::vector<std::int32_t> m_selfClearedNodes;
    std::vector<std::int32_t> m_selfClearedConnectors;
    // The poles among those, and the connectors at those terminals.
    std::vector<std::int32_t> m_selfClearedPoles;
    void listSelfCleared();

    // Scratch of the build, kept for the next: whether the rest clears each
    // connector here; the components of the list; each terminal's component;
    // the connectors of every terminal's list; the poles of every component,
    // and where each component's begin.
    std::vector<std::uint8_t> m_connectorCleared;
    std::vector<Element*> m_scratchElements;
    std::vector<std::int32_t> m_scratchOwner;
    std::vector<BaseConnector*> m_scratchConnectors;
    std::vector<BaseConnector*> m_scratchPoles;
    std::vector<std::int32_t> m_scratchPolesBegin;

    // The loads of the list, in list order, each with the index of its
    // first terminal where it has two (else -1), and whether its rule is
    // the base one.
    struct Load {
        MLoad* object;
        std::int32_t firstTerminal;
        bool plain;
    };
    std::vector<Load> m_loads;

    // Components whose rest is not known to be plain (Element::plainRest):
    // called, in list order.
    std::vector<Element*> m_clearedByThemselves;
    // The flags the rest raises by clearing the terminals of the others.
    std::uint8_t m_restFlags = 0;
    std::uint8_t m_raised = 0;

    // The contacts of the list, in list order, and their poles (connector
    // indices, in pole order). A contact with a pass of its own (a
    // selector) has none listed: it is called.
    struct Contact {
        BaseContact* object;
        bool ownPass;
        std::int32_t polesBegin;
        std::int32_t polesEnd;
    };
    std::vector<Contact> m_contacts;
    std::vector<std::int32_t> m_contactPoles;
    std::vector<ELEMENT_TYPE> m_contactPoleType;
    // For each connector, the contact whose pole it is, else -1.
    std::vector<std::int32_t> m_connectorContact;
    // The contacts the next pass visits: every contact whose on state or a
    // pole has changed since its poles were last found in line after a
    // closing pass, and every contact with a pass of its own. Each listed
    // once (m_isPending); put in list order by the pass.
    std::vector<std::int32_t> m_pending;
    std::vector<std::uint8_t> m_isPending;

    void markPending(std::int32_t contact);
    // Lists every contact for the next pass, as when nothing is known of
    // its poles.
    void visitEveryContact();
    // Whether every pole of the contact agrees with its on state.
    bool inLine(const Contact& entry) const;

    struct Frame {
        std::int32_t node;
        std::int32_t via;
        std::int32_t next;
    };
    std::vector<Frame> m_frames;
};
