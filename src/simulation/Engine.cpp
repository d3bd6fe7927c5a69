#include "simulation/Engine.h"

Engine::Engine(MProject* project)
    : mProject(project)
{
}

// The flood, the carry across a closing connector, the probe withdrawal, the
// short-circuit stop and the supply-pair rule come with the value propagation.
void Engine::propagate(Node*) {}
void Engine::transferValue(BaseConnector*, VALUE) {}
void Engine::retractMotorProbe(Node*) {}
void Engine::shortCircuit() {}
bool Engine::isSupplyPair(VALUE, VALUE) { return false; }
