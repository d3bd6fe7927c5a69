#pragma once

#include "model/Enums.h"
#include "simulation/AddressIndex.h"

#include <cstdint>
#include <memory>
#include <vector>

class Engine;
class MProject;
class MVisual;
class Node;
class BaseConnector;
class Element;
class BaseContact;
class MLoad;
class CoilImpulse;
class IDelayed;

// One run of a circuit in compact form: the project's objects by kind, for
// the passes of the loop, and its terminals and connectors by index, for the
// flood, the rest and the contact passes. Built from the project's list when
// a run starts (and again when the list has changed during the run, see
// Engine::runGraph), and emptied when it stops. The objects know nothing of
// it.
//
// The objects hold the values. Each operation here reads the values it
// needs on first use, works on copies of them in arrays (a flood over
// objects scattered on the heap would wait for memory at every step), and
// writes what it changed back before it returns. Kept from one operation to
// the next is only what a run does not change (who is joined to whom,
// natures, the passes a terminal asks for).
class RunGraph {
public:
    // The graph of the project's list as it is now. What the graph held
    // before is gone; its arrays keep their room, since memory the system
    // hands out anew costs more than a build.
    void build(const MProject& project);
    // Lets go of everything but that room.
    void clear();

    // Whether the project's list is still the one the graph was built
    // from. Removals are announced (Engine::dropGraph); what is appended
    // shows in the list's length.
    bool describes(const MProject& project) const;

    // The objects each pass serves, in list order.
    struct Lists {
        std::vector<Element*> components;
        std::vector<Element*> sources;
        std::vector<Element*> supplies;
        std::vector<Element*> generators;
        std::vector<MLoad*> loads;
        std::vector<CoilImpulse*> latches;
        std::vector<IDelayed*> timers;
        void clear();
    };
    const Lists& lists() const { return m_lists; }

    // Floods the value of a terminal over every conducting connector, depth
    // first; a conflict of two potentials is a short circuit. A terminal of
    // no component of the list floods nothing.
    void flood(Engine& engine, const Node& node);
    // Floods every terminal of every supply point, in list order.
    void spreadSources(Engine& engine);
    // The rest: each component's own rest (clearValues), then every value the
    // run spread is cleared but the supply points' own (terminals of nature
    // SOURCE), and the passes of the terminals cleared are asked for; with
    // `spread`, the sources are spread again before anything is written back.
    void rest(Engine& engine, bool spread);
    // The opening pass (closing false) or the closing pass: every contact
    // whose poles are out of line with its on state, and every contact with
    // poles of another kind (a selector), brings them into line.
    void applyContactStates(Engine& engine, bool closing);

private:
    // --- Building (see RunGraph.cpp), in this order: the list's components
    // in the passes' lists; their terminals, with each one's nature,
    // requests and connectors; the connectors, numbered as met; the
    // contacts with their poles.
    void addComponents(const std::vector<std::shared_ptr<MVisual>>& visuals);
    void addComponent(Element& e);
    void addTerminals();
    void addConnectors();
    void addContact(BaseContact& contact);

    // --- Values within one operation
    VALUE nodeValue(std::int32_t k) { return m_nodes.get(k); }
    // The terminal asks for its passes too, as Node::setValue does, for
    // NONE as well.
    void setNodeValue(std::int32_t k, VALUE v);
    VALUE connectorValue(std::int32_t c) { return m_connectors.get(c); }
    // Whether connector c is closed, read from it on first use within the
    // operation (no component switches a pole during one).
    bool conducts(std::int32_t c);
    // Reads whether each connector is closed, in order: a spread over most
    // of the circuit follows.
    void readEveryState();
    void setConnectorValue(std::int32_t c, VALUE v) { m_connectors.set(c, v); }
    void readEveryValue();
    // Ends the operation: writes back what it changed and hands the requests
    // of the terminals it gave a value to the engine.
    void end(Engine& engine);

    // --- The flood, within an operation
    void walk(Engine& engine, std::int32_t start);
    // The flood from every terminal of every supply point, in list order.
    void walkSources(Engine& engine);
    // The value the flood carries over connector c from terminal u, or NONE
    // where it stops there; raises the short circuit it meets.
    VALUE carried(Engine& engine, std::int32_t u, std::int32_t c);
    // Gives v to the end of connector c that takes it (the two-ends rule):
    // that end, or -1 (none, or a short circuit raised).
    std::int32_t giveToEnd(Engine& engine, std::int32_t c, VALUE v);
    void shortCircuit(Engine& engine);

    struct Contact;
    bool outOfLine(const Contact& entry, bool closing) const;
    // Reads whether each pole of the contact is closed, after its pass.
    void readPoles(const Contact& entry);

    // The objects of one kind by index, with copies of their values: an
    // entry is read from its object on first use within an operation and,
    // when changed, written back at its end.
    template <class Object>
    struct Objects {
        std::vector<Object*> object;
        AddressIndex<Object> index;
        std::vector<VALUE> value;
        // Read, Changed: what the operation has done with each entry.
        std::vector<std::uint8_t> use;
        // The entries the operation has used, in order.
        std::vector<std::int32_t> used;
        std::int32_t add(Object* o);
        VALUE get(std::int32_t k);
        void set(std::int32_t k, VALUE v);
        void writeBack();
        void clear();
    };

    // The project's list as it was read.
    std::size_t m_listSize = 0;
    const void* m_listData = nullptr;
    const MVisual* m_listBack = nullptr;
    Lists m_lists;

    // Terminals: those of each component of the list, in list order, each
    // with its nature, the passes it asks for when it takes a value
    // (Node::requestOnValue) and its connectors in the order of its list:
    // m_adjacency[m_adjacencyBegin[k], m_adjacencyBegin[k + 1]).
    Objects<Node> m_nodes;
    std::vector<NATURE> m_nature;
    std::vector<std::uint8_t> m_requests;
    std::vector<std::int32_t> m_adjacencyBegin;
    std::vector<std::int32_t> m_adjacency;

    // Connectors: every one at a terminal of the list, as the lists meet
    // them, with whether it is a diode and the terminals at its ends (-1
    // for an end outside the graph). Whether one conducts is read from it
    // when needed: the components switch their poles themselves.
    Objects<BaseConnector> m_connectors;
    std::vector<std::uint8_t> m_diode;
    std::vector<std::int32_t> m_end1;
    std::vector<std::int32_t> m_end2;

    // The contacts of the list, in list order, with their poles.
    struct Contact {
        BaseContact* object;
        // A pole neither pass of the base rule switches: the contact's own
        // pass decides, every time.
        bool ownPass;
        std::int32_t polesBegin;
        std::int32_t polesEnd;
    };
    // Each pole's connector, type and whether it is closed. A contact's
    // poles are switched only by its own pass, which this graph calls (or
    // by its set-up, before it joins the list, and its reset at the stop):
    // their states are read at the build and after each call.
    std::vector<Contact> m_contacts;
    std::vector<std::int32_t> m_poleConnector;
    std::vector<ELEMENT_TYPE> m_poleType;
    std::vector<std::uint8_t> m_poleClosed;

    // The passes asked for by the terminals given a value in this operation.
    std::uint8_t m_requested = 0;

    struct Frame {
        std::int32_t node;
        // The connector the value came in through, passed over.
        std::int32_t via;
        std::int32_t next;
    };
    std::vector<Frame> m_frames;

    // What the build reads, kept for the next: each terminal's connectors
    // as listed, and each connector's ends as it names them.
    std::vector<BaseConnector*> m_listed;
    std::vector<const Node*> m_named1;
    std::vector<const Node*> m_named2;
};
