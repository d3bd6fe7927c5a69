#pragma once

#include "model/Enums.h"

#include <vector>

class MProject;

// Gives a newly created component its shape: size, tag anchors, terminals,
// internal poles, numbering, default tag and inside labels.
class ElementsSetup {
public:
    explicit ElementsSetup(MProject* project);
    virtual ~ElementsSetup() = default;

    MProject* mProject = nullptr;
    // Turns a stored rotation index 0 to 3 into a rotation.
    std::vector<ROTATION> rotationList;
};
