#pragma once

#include "model/Enums.h"
#include "simulation/SpreadGraph.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class MProject;
class Node;
class BaseConnector;
class Connector;
class Element;
class BaseMotor;
class PhaseFailure;
class BaseContactControlled;

// The simulation state of one circuit. Components ask the loop for work by
// setting flags; the pass that serves a flag clears it.
class Engine {
public:
    explicit Engine(MProject* project);
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    MProject* mProject = nullptr;
    bool IsSimulating = false;
    bool CanRest = false;
    bool CanUpdateLoads = false;
    bool CanUpdatePowerSupply = false;
    bool CanUpdateDraw = false;
    bool CanStartSimulation = false;
    bool CanUpdateCoilLatch = false;
    bool CanUpdateGen = true;
    bool CanButton = false;

    // The passes a terminal asks for when it takes a value (Node::requestOnValue).
    enum Request : std::uint8_t {
        RequestLatch = 1,
        RequestLoads = 2,
        RequestSupply = 4,
        RequestGen = 8,
    };
    void raiseRequests(std::uint8_t requests)
    {
        if (requests & RequestLatch)
            CanUpdateCoilLatch = true;
        if (requests & RequestLoads)
            CanUpdateLoads = true;
        if (requests & RequestSupply)
            CanUpdatePowerSupply = true;
        if (requests & RequestGen)
            CanUpdateGen = true;
    }

    // The circuit in compact arrays, for the contact passes and the rest
    // and re-spread of a tick.
    SpreadGraph spreadGraph;
    // Counts the writes of terminal and connector values during a run by
    // anything but the spread graph (a flood over the objects, a probe, a
    // rest over the objects, a closing pole): while it stands still, the
    // objects hold what the graph last wrote back, and its next write-back
    // touches only the objects whose value changed.
    std::uint64_t valueWrites = 0;
    // False: every pass walks the objects themselves, the reference the
    // spread graph is held to.
    bool useSpreadGraph = true;

    // Floods the value of a terminal, depth first, over every enabled
    // connector; a conflict of two potentials is a short circuit. Virtual
    // only for the tests, which hold the run to a flood over the objects.
    virtual void propagate(Node* node);
    // Carries a value across a connector that has just been given it.
    void transferValue(BaseConnector* connector, VALUE value);
    // Withdraws the probe value MOTOR from everything reachable through it.
    void retractMotorProbe(Node* node);
    // Stops the run through the editor and shows the short-circuit alert.
    void shortCircuit();
    // Whether two potentials energise a load: two different values among
    // L1, L2, L3 and N, or PLUS with NEGATIVE.
    static bool isSupplyPair(VALUE a, VALUE b);

    // Joins every destination arrow to the first source arrow of equal tag
    // and number by a hidden link; before a run. Of the project's list, or
    // of the arrows given (the list's, in its order).
    void linkArrows();
    void linkArrows(const std::vector<Element*>& arrows);
    // Drops the editor's selection and the pressed mark of a half-chosen wire.
    void clearSelection();
    // Binds every coil and controller to the controlled contacts of equal
    // tagNumber, in project order.
    void bindContacts();
    // The same at a start: the bindings the last stop kept are taken back
    // while no tag has changed since and the project's list is the same
    // (checked by the caller, which calls listChanged otherwise).
    void bindContactsAtStart();
    // The project's list is no longer the one the last run had: nothing
    // kept from that run serves the next.
    void listChanged();
    // The object joined or left the list between runs, and the lists and
    // the spread graph follow it: the bindings kept are dropped if it takes
    // part in them.
    void objectFollowed(const MVisual& object);
    // Serves CanRest: clears every value but the supply points' and asks the
    // same tick to spread again.
    void rest();
    // Serves CanRest and spreads the sources given (the project's, in
    // project order) again, as rest() followed by propagateSources() would,
    // over the spread graph. False, having done nothing, where the graph
    // cannot serve the circuit.
    bool restAndSpread(const std::vector<Element*>& sources);
    // Floods every terminal of every supply point, in project order: those
    // of the list given (taken from the project's list), or of the project's.
    void propagateSources(const std::vector<Element*>* sources = nullptr);
    // The start's spread of the sources given (the project's, in project
    // order), once the arrows are linked: over the spread graph kept from
    // the run before where it still serves the circuit, else over one built
    // now; over the objects where no graph can serve it.
    void spreadAtStart(const std::vector<Element*>& sources);
    // Ends a run: removes the hidden links, empties the bindings, returns
    // every object to its edit state.
    void stopSimulation();

    // The hidden links that join pairs of arrows while simulating. Not in the
    // project's list: the Engine owns them.
    std::vector<std::shared_ptr<Connector>> hiddenLinks;
    // Creates a hidden link from a destination's terminal to a source's.
    Connector* addHiddenLink(Node* destination, Node* source);
    // Gives up a hidden link that is being removed: it leaves hiddenLinks
    // and, while a walk is under way, waits for the walk to end before it is
    // freed. Does nothing for a link that is not ours.
    void releaseHiddenLink(Connector* link);

    // Held by every walk that may hold raw pointers to connectors (a flood, a
    // pass, a tick): links removed meanwhile are freed when the outermost
    // holder ends, never under a walk.
    class Busy {
    public:
        explicit Busy(Engine& engine);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Engine& m_engine;
    };

    // Hidden links removed during a walk, waiting for it to end.
    std::size_t parkedLinkCount() const { return m_parkedLinks.size(); }

private:
    // One terminal of the flood in progress: its connector list as it was
    // when the flood reached it, in m_floodConnectors[begin, end). The
    // copies of all frames share that buffer, which only grows; m_floodTop
    // ends the part in use.
    struct FloodFrame {
        Node* node;
        std::size_t begin;
        std::size_t next;
        std::size_t end;
    };

    void pushFloodFrame(Node* node, const BaseConnector* via);
    void runFlood(std::size_t base);
    void parkHiddenLink(Connector* link);
    void dropKeptBindings();

    // Each coil's and controller's bound contacts, kept over a stop for the
    // next start (bindContactsAtStart). Kept only when the bindings were
    // made for the list as it is (no listChanged since) and at the tag
    // count as it is.
    struct KeptBinding {
        std::vector<std::weak_ptr<BaseContactControlled>>* list;
        std::vector<std::weak_ptr<BaseContactControlled>> contacts;
    };
    std::vector<KeptBinding> m_keptBindings;
    bool m_bindingsKept = false;
    bool m_boundForList = false;
    std::uint64_t m_boundAtTagStamp = 0;
    // Removes every hidden link, from its terminals and from hiddenLinks.
    void removeHiddenLinks();

    std::vector<FloodFrame> m_floodFrames;
    std::vector<BaseConnector*> m_floodConnectors;
    std::size_t m_floodTop = 0;

    struct RetractFrame {
        Node* node;
        std::size_t next;
    };
    std::vector<RetractFrame> m_retractFrames;

    int m_busy = 0;
    std::vector<std::shared_ptr<Connector>> m_parkedLinks;

public:
    // --- Motors, probes and the phase-failure relay (EngineMotors.cpp)

    // Three terminal values in terminal order.
    using Phases = std::array<VALUE, 3>;
    // L1, L2 or L3.
    static bool isPhase(VALUE v);
    // L1, L2 and L3 in some order.
    static bool isPermutation(const Phases& s);
    // (L1, L2, L3), (L2, L3, L1) or (L3, L1, L2).
    static bool isCyclic(const Phases& s);
    // None carries L1, L2, L3 or N.
    static bool isFree(const Phases& s);

    // The motor rules: each reads only the values it is given (and, for the
    // star point, probes the motor's terminals) and writes only the motor's
    // running state, direction, connection and fault.
    void evaluateMotorDC(BaseMotor& motor, VALUE a1, VALUE a2);
    void evaluateMotor1ph(BaseMotor& motor, VALUE u1, VALUE v1);
    void evaluateMotor3ph(BaseMotor& motor, const Phases& s);
    // s1 = U1, V1, W1 and s2 = W2, U2, V2: the pairs that delta joins.
    void evaluateMotorStarDelta(BaseMotor& motor, const Phases& s1, const Phases& s2);
    // s1 = U1, V1, W1 and s2 = U2, V2, W2.
    void evaluateMotorDhalander(BaseMotor& motor, const Phases& s1, const Phases& s2);
    void evaluateMotorTwoSpeed(BaseMotor& motor, const Phases& s1, const Phases& s2);
    // Pulls the relay in on the right phase rotation only.
    void evaluatePhaseFailure(PhaseFailure& relay);

    // Whether the three terminals are joined by conducting connections: the
    // probe value MOTOR is sent from a and withdrawn again.
    bool starPointTest(Node* a, Node* b, Node* c);
    // Whether the two terminals are joined, probed the same way.
    bool connectedTest(Node* a, Node* b);

private:
    void evaluateTwoSpeeds(BaseMotor& motor, const Phases& s1, const Phases& s2, bool needsStarPoint);
};
