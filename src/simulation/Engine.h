#pragma once

#include "model/Enums.h"

class MProject;
class Node;
class BaseConnector;

// The simulation state of one circuit. Components ask the loop for work by
// setting flags; the pass that serves a flag clears it.
class Engine {
public:
    explicit Engine(MProject* project);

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

    void propagate(Node* node);
    void transferValue(BaseConnector* connector, VALUE value);
    void retractMotorProbe(Node* node);
    void shortCircuit();
    static bool isSupplyPair(VALUE a, VALUE b);
};
