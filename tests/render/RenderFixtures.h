#pragma once

#include "support/ModelFixtures.h"

#include "model/Element.h"
#include "render/MGraphics.h"
#include "simulation/Engine.h"

// A component with just the state the symbol builders read: on, rotation and
// lamp colour. Stands in for the component families in rendering tests.
class SymbolPart : public Element {
public:
    explicit SymbolPart(MProject* project, bool on = false, ROTATION r = ROTATION::R0, std::int64_t color = 0)
        : Element(project, 0, 0)
    {
        isOn = on;
        rotation = r;
        index5Color = color;
    }
};

// A project whose engine runs, and a part of it.
struct SimulatingFixture : ProjectFixture {
    SimulatingFixture() { project->engine->IsSimulating = true; }

    MGraphics& g() { return *project->mGraphics; }

    SymbolPart part(bool on = false, ROTATION r = ROTATION::R0, std::int64_t color = 0)
    {
        return SymbolPart(project.get(), on, r, color);
    }
};
