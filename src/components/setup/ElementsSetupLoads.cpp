// Junction pieces, the diode, and the two-terminal load and sounder shapes.
#include "components/setup/ElementsSetup.h"

#include "components/BaseJunction.h"
#include "model/Node.h"

namespace {
constexpr DIRECTION LEFT = DIRECTION::LEFT, TOP = DIRECTION::TOP, RIGHT = DIRECTION::RIGHT, BOTTOM = DIRECTION::BOTTOM;
constexpr NATURE J = NATURE::JUNCTION;
// The ends of the pieces: top, bottom, right and left of a 120 x 120 frame.
constexpr TerminalSpot kCross[] = {
    {"", TOP, 55, -5, J},
    {"", BOTTOM, 55, 115, J},
    {"", RIGHT, 115, 55, J},
    {"", LEFT, -5, 55, J},
};
} // namespace

// The junction pieces keep their internal connectors as created (closed,
// kind NONE): no state is assigned, so nothing is reported during a run.
void ElementsSetup::buildJunctionShape(BaseJunction* j, double width, double height, std::span<const TerminalSpot> ends,
                                       double pX)
{
    if (!j)
        return;
    setSize(j, width, height);
    setDefaultTagAnchors(j);
    addTerminals(j, ends);
    // Every pole starts at terminal 1.
    for (std::size_t i = 1; i < ends.size(); ++i)
        addPole(j->baseConnectors, j->node(0), j->node(i));
    setSymbolOrigin(j, pX);
}

void ElementsSetup::setupJunction(BaseJunction* j)
{
    static constexpr TerminalSpot kEnds[] = {{"", TOP, -5, -5, J}, {"", BOTTOM, -5, 115, J}};
    buildJunctionShape(j, 0, 120, kEnds, 0);
}

void ElementsSetup::setupJunction90(BaseJunction* j)
{
    static constexpr TerminalSpot kEnds[] = {{"", TOP, -5, -5, J}, {"", RIGHT, 55, 55, J}};
    buildJunctionShape(j, 60, 60, kEnds, 30);
}

void ElementsSetup::setupJunction3(BaseJunction* j) { buildJunctionShape(j, 120, 120, std::span(kCross).first(3), 0); }

void ElementsSetup::setupJunction4(BaseJunction* j) { buildJunctionShape(j, 120, 120, kCross, 0); }

void ElementsSetup::setupDiode(BaseJunction* j)
{
    if (!j)
        return;
    j->buildType = BUILD_TYPE::NUMBER;
    j->isComment = true;
    j->isTagVisible = true;
    j->isMultiTags = true;
    setSize(j, 60, 120);
    j->setTag(QStringLiteral("-D"));
    setDefaultTagAnchors(j);
    static constexpr TerminalSpot kEnds[] = {{"", TOP, 25, -5, NATURE::DIODE_P}, {"", BOTTOM, 25, 115, NATURE::DIODE_N}};
    addTerminals(j, kEnds);
    addPole(j->baseConnectors, j->node(0), j->node(1))->elementType = ELEMENT_TYPE::DIODE;
    setSymbolOrigin(j, 0);
}

void ElementsSetup::buildLoadShape(Element* e, double width, double pX, const QString& tag, BUILD_TYPE buildType,
                                   const QString& name1, const QString& name2)
{
    setSize(e, width, 120);
    e->setTag(tag);
    e->buildType = buildType;
    setDefaultTagAnchors(e);
    // Coils take these natures too: no terminal is ever made COIL_A1 or COIL_A2.
    addTerminal(e, name1, DIRECTION::TOP, NATURE::LIGHT_X1, 55, -5);
    addTerminal(e, name2, DIRECTION::BOTTOM, NATURE::LIGHT_X2, 55, 115);
    setSymbolOrigin(e, pX);
}

void ElementsSetup::setupTwoTerminalLoad(Element* e, const QString& tag, BUILD_TYPE buildType, const QString& name1,
                                         const QString& name2)
{
    if (!e)
        return;
    e->isTagVisible = true;
    buildLoadShape(e, 120, 0, tag, buildType, name1, name2);
}

void ElementsSetup::setupSounder(Element* e, const QString& tag, BUILD_TYPE buildType, const QString& name1,
                                 const QString& name2)
{
    // Its terminals lie over the left part of the frame, 30 left of its centre.
    if (e)
        buildLoadShape(e, 180, 30, tag, buildType, name1, name2);
}
