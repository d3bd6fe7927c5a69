#pragma once

class MProject;
class IScreen;

// A run of a circuit written out step by step over the objects themselves:
// the flood recursing through each terminal's list of connectors, the rest
// asking every object of the project's list in turn, every pass walking the
// whole list with a test of each object's kind. Slow, and plain enough to
// check by reading; the random circuits hold the engine's run to it
// (RandomCircuit.h).
namespace objectwalk {

// Gives the project an engine that floods over the objects, and no loop:
// its runs start and tick through the two calls below. Before anything is
// built on the project.
void install(MProject& project);

// The editor's start of a run, and one tick of the loop.
void start(MProject& project, IScreen* screen);
void tick(MProject& project);

} // namespace objectwalk
