#pragma once

#include <memory>

class MProject;
namespace platform {
class DisplayLink;
}

// Drives a running simulation: 40 ticks a second on the main thread.
class MainThread {
public:
    explicit MainThread(MProject* project);
    ~MainThread();

    MProject* mProject = nullptr;
    std::unique_ptr<platform::DisplayLink> cgTimer;

    void start();
    void update();

    // The opening pass (closing false) and the closing pass (closing true):
    // every contact brings its poles into line with its on state.
    void updateContacts(bool closing);
};
