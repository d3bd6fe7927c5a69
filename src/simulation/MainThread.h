#pragma once

#include <memory>
#include <vector>

class MProject;
class Engine;
class MVisual;
class Element;
class BaseContact;
class MLoad;
class CoilImpulse;
class IDelayed;
namespace platform {
class DisplayLink;
}

// Drives a running simulation: 40 ticks a second on the main thread. Each
// tick stamps the simulation clock and runs the passes in a fixed order;
// components ask for a pass by setting an engine flag, and the pass clears
// it after its walk, so requests raised during the walk are absorbed by it.
class MainThread {
public:
    explicit MainThread(MProject* project);
    ~MainThread();
    MainThread(const MainThread&) = delete;
    MainThread& operator=(const MainThread&) = delete;

    MProject* mProject = nullptr;
    // The link that calls update; kept, invalidated, after a stop until the
    // next start replaces it.
    std::unique_ptr<platform::DisplayLink> cgTimer;

    // Starts ticking. While a link is running this does nothing: never two
    // timers. Not called from inside a tick.
    void start();

    // The run's start and stop, in their one order; the interaction state's
    // part (mode, chosen terminal, bars) is the manager's, which calls these.
    // Start: the loop ticks and, unless the engine already runs, arrows are
    // linked, the selection dropped, the engine flagged, coils bound to their
    // contacts and the sources spread, before the first tick.
    void startRun();
    // Stop: the loop stops, the clock reads 0 and the engine returns every
    // object to its edit state. Safe from inside a tick.
    void stopRun();
    // One tick.
    void update();

    // The opening pass (closing false) and the closing pass (closing true):
    // every contact brings its poles into line with its on state.
    void updateContacts(bool closing);
    void updatePowerSupplies();
    void updateGenerators();
    void updateLoads();
    void updateLatchCoils();
    // The timing pass: every time-driven component, on every tick.
    void updateDelayed();
    // Releases the held push button once the finger has left the screen.
    void releaseButton();
    void redrawIfNeeded();

    // Lets go of the objects the passes hold (see PassLists).
    void releasePassLists();
    // Something has left the project's list. Outside a run the passes let
    // go of it, so that nothing removed in edit mode is kept alive: of a
    // wire or a component alone, which the spread graph kept from the last
    // run follows; else (an arrow) of every object, taken again at the next
    // start. The lists
    // themselves stay over a stop, for the next start to find the spread
    // graph taken for them still current.
    void objectLeftList(const MVisual& object);

private:
    // The objects each pass serves, in project order. Taken from the
    // project's list, and taken again whenever that list is found to differ
    // (checked once per tick, by identity), so that a pass visits only the
    // objects of its kind instead of testing every object of the circuit.
    struct PassLists {
        // The project's list as it was taken. Held, so that no object can be
        // freed and its address reused while the lists below point at it.
        std::vector<std::shared_ptr<MVisual>> taken;
        std::vector<Element*> sources;
        std::vector<Element*> arrows;
        std::vector<BaseContact*> contacts;
        std::vector<Element*> supplies;
        std::vector<Element*> generators;
        std::vector<MLoad*> loads;
        std::vector<CoilImpulse*> latches;
        std::vector<IDelayed*> timers;
    };

    Engine* engine() const;
    // The lists for the project's list as it is now.
    const PassLists& passLists();
    void takePassLists();
    // Between runs, the lists for the list taken with wires and components
    // appended to it; false where the list differs otherwise.
    bool appendToLists();
    // Calls f(list, object) for each of the lists the object belongs in,
    // with the object as that list holds it.
    template <class F>
    static void forEachList(PassLists& lists, MVisual* v, F&& f);

    PassLists m_lists;
    // Within a tick the lists are checked once, at its start.
    bool m_ticking = false;
    bool m_releaseAfterTick = false;
};
