/*
 * Runs a three-phase generator from its selector: setPosition only stores the choice and flags the
 * engine, and a later updateGenerator call reads it and switches the four outputs through setOn.
 * At AUTO the decision is made anew on each pass from the connection between the two control
 * inputs.
 */
#include "components/Generators.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
#include "render/MGraphicsElements.h"
#include "simulation/Engine.h"

namespace {
constexpr std::size_t kC1 = 4;
constexpr std::size_t kC2 = 5;
constexpr std::size_t kTerminals = 7;
}

namespace rows {
constexpr NameRow Generator3{"Generator3"};
}

Generator3::Generator3(MProject* project, double x, double y)
    : Component(project, x, y)
{
    isMultiTags = true;
    maxAdd = 20;
    max = 20;
}

void Generator3::setupShape()
{
    if (ElementsSetup* s = elementsSetup())
        s->setupGenerator(this, BUILD_TYPE::NUMBER, MResource::tagsGenerator());
}

void Generator3::setPosition(POSITION_SWITCH p)
{
    positionSwitch = p;
    if (Engine* e = engine())
        e->CanUpdateGen = true;
}

void Generator3::updateGenerator()
{
    // Outside a run (a pass that follows a short-circuit stop) a generator
    // must neither start nor leave a probe behind.
    Engine* e = engine();
    // The terminal count protects the lookups of positions 4 and 5 below; an unset selector leaves
    // the outputs as they are.
    if (!e || !e->IsSimulating || nodeList.size() < kTerminals || !positionSwitch)
        return;
    switch (*positionSwitch) {
    case POSITION_SWITCH::AUTO:
        if (e->connectedTest(node(kC1), node(kC2)))
            setOn(true);
        else if (isOn)
            setOn(false);
        break;
    case POSITION_SWITCH::ON:
        setOn(true);
        break;
    case POSITION_SWITCH::OFF:
        // Stopping asks for a rest, so it is requested only from a generator that is on.
        if (isOn)
            setOn(false);
        break;
    default:
        break;
    }
}

void Generator3::setOn(bool on)
{
    switchSupply(on, {{0, VALUE::L3}, {1, VALUE::L2}, {2, VALUE::L1}, {3, VALUE::N}});
}

// Its disc goes into the live layer while it runs.
void Generator3::buildPath(QPainter*) { buildSymbol(*this, &MGraphicsElements::pathGenerator3); }
