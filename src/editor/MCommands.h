#pragma once

class MProject;

// The editing commands of one circuit.
class MCommands {
public:
    explicit MCommands(MProject* project);

    MProject* mProject = nullptr;

    void updateContactTypes();
};
