#pragma once

#include "model/Enums.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class MProject;
class MVisual;
class Node;
class BaseConnector;
class Connector;
class Element;
class BaseMotor;
class PhaseFailure;
class RunGraph;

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
    void raiseRequests(std::uint8_t requests);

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
    // The diode rule: a diode pole passes PLUS from its anode (DIODE_P) and
    // NEGATIVE from its cathode (DIODE_N), nothing else.
    static bool diodeConducts(VALUE v, NATURE from);
    // The two-ends rule, for a value carried by a connector whose ends
    // carry these values (none for an end that is missing): the first end
    // takes it when it carries none, else the second when it carries none;
    // two ends that carry different values are a short circuit.
    enum class End { First, Second, Neither, Conflict };
    static End twoEnds(std::optional<VALUE> first, std::optional<VALUE> second);

    // Joins every destination arrow to the first source arrow of equal tag
    // and number by a hidden link; before a run.
    void linkArrows();
    // Drops the editor's selection and the pressed mark of a half-chosen wire.
    void clearSelection();
    // Binds every coil and controller to the controlled contacts of equal
    // tagNumber, in project order.
    void bindContacts();
    // Serves CanRest: clears every value but the supply points' and asks the
    // same tick to spread again.
    void rest();
    // The rest and the spread that follows it in a tick, in one step: the
    // objects are written once, with the values the spread leaves.
    void restAndSpread();
    // Floods every terminal of every supply point, in project order.
    void spreadSources();
    // Ends a run: removes the hidden links, empties the bindings, returns
    // every object to its edit state.
    void stopSimulation();

    // The run's graph, for the project's list as it is now: built when the
    // run needs it first, and again when the list has changed since (checked
    // when asked from outside a walk; within one, the list is the one the
    // walk began with). Null while not simulating.
    RunGraph* runGraph();
    // Something has left the project's list: the graph is built again when
    // next needed.
    void dropGraph();
    // How many graphs this engine has built.
    std::size_t graphsBuilt() const { return m_graphsBuilt; }

    // The hidden links that join pairs of arrows while simulating. Not in the
    // project's list: the Engine owns them.
    std::vector<std::shared_ptr<Connector>> hiddenLinks;
    // Creates a hidden link from a destination's terminal to a source's.
    Connector* addHiddenLink(Node* destination, Node* source);
    // Gives up a hidden link that is being removed: it leaves hiddenLinks
    // and, while a walk is under way, waits for the walk to end before it is
    // freed. Does nothing for a link that is not ours.
    void releaseHiddenLink(Connector* link);

    // Held by every walk that may hold raw pointers to connectors or to the
    // run's graph (a flood, a pass, a tick): links removed and graphs dropped
    // meanwhile are freed when the outermost holder ends, never under a walk.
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
    void parkHiddenLink(Connector* link);
    // Removes every hidden link, from its terminals and from hiddenLinks.
    void removeHiddenLinks();
    void retireGraph();
    void serveRest(bool spread);
    // Empties the graphs given up, keeping the room of one for the next.
    void recycleGraphs();

    struct RetractFrame {
        Node* node;
        std::size_t next;
    };
    std::vector<RetractFrame> m_retractFrames;

    int m_busy = 0;
    std::vector<std::shared_ptr<Connector>> m_parkedLinks;
    std::unique_ptr<RunGraph> m_graph;
    std::vector<std::unique_ptr<RunGraph>> m_retiredGraphs;
    std::unique_ptr<RunGraph> m_spareGraph;
    std::size_t m_graphsBuilt = 0;
    // Set while the run stops: nothing floods, and no graph is built.
    bool m_stopping = false;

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
