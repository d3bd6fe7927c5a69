#pragma once

#include <memory>

class MProject;
class Engine;
class MVisual;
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

    // Something has left the project's list: the run, if one goes, takes
    // the list again before its next step.
    void objectLeftList(const MVisual& object);

private:
    Engine* engine() const;
};
