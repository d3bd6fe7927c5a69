// Selector switch shapes: I-II-III and O-I-II.
#include "components/setup/ElementsSetup.h"

#include "components/BaseContact.h"
#include "model/Node.h"

struct SelectorShape {
    std::span<const TerminalSpot> terminals;
    // One pole per position terminal, from the common terminal 1.
    POSITION_SWITCH start;
    // Which pole is closed at the start (1-based; 0: none).
    int closedPole;
    // Whether a closing pass runs once the poles have their states.
    bool settles;
};

namespace {

constexpr TerminalSpot kSelector3[] = {
    {"1", DIRECTION::TOP, 115, -5},
    {"2", DIRECTION::BOTTOM, 55, 115},
    {"3", DIRECTION::BOTTOM, 115, 115},
    {"4", DIRECTION::BOTTOM, 175, 115},
};
// No terminal under the middle, where position O lies.
constexpr TerminalSpot kSelector3Off[] = {
    {"1", DIRECTION::TOP, 115, -5},
    {"2", DIRECTION::BOTTOM, 55, 115},
    {"3", DIRECTION::BOTTOM, 175, 115},
};

} // namespace

void ElementsSetup::buildSelectorShape(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table,
                                       const TagList& tags, const SelectorShape& s)
{
    if (!c)
        return;
    setSize(c, 240, 120);
    setDefaultTagAnchors(c);
    addTerminals(c, s.terminals);
    const std::size_t firstPole = c->baseConnectors.size();
    const int poles = static_cast<int>(s.terminals.size()) - 1;
    for (int i = 0; i < poles; ++i)
        addPole(c->baseConnectors, c->node(0), c->node(static_cast<std::size_t>(i + 1)))->elementType = ELEMENT_TYPE::SELECTOR;
    // The position is stored before the poles take their states.
    c->positionSwitch = s.start;
    c->defaultPos = s.start;
    c->setPosition(s.start);
    for (int i = 0; i < poles; ++i)
        setRestState(c->baseConnectors[firstPole + static_cast<std::size_t>(i)].get(), i + 1 == s.closedPole,
                     ELEMENT_TYPE::SELECTOR);
    if (s.settles)
        c->applyContactState(true);
    c->buildType = buildType;
    if (table) {
        c->terminals = *table;
        c->setTerminalIndex(0);
    }
    setDefaultTag(c, tags);
    setSymbolOrigin(c, 60);
}

void ElementsSetup::setupSelector3(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags)
{
    buildSelectorShape(c, buildType, table, tags, {kSelector3, POSITION_SWITCH::I, 1, true});
}

void ElementsSetup::setupSelector3Off(BaseContact* c, BUILD_TYPE buildType, const TerminalTable* table,
                                      const TagList& tags)
{
    buildSelectorShape(c, buildType, table, tags, {kSelector3Off, POSITION_SWITCH::O, 0, false});
}
