// Junction pieces, the diode, and the two-terminal load and sounder shapes.
#include "components/setup/ElementsSetup.h"

#include "components/BaseJunction.h"
#include "model/Node.h"

namespace {
const QString kNoName;
}

// The junction pieces keep their internal connectors as created (closed,
// kind NONE): no state is assigned, so nothing is reported during a run.

void ElementsSetup::setupJunction(BaseJunction* j)
{
    if (!j)
        return;
    setSize(j, 0, 120);
    setDefaultTagAnchors(j);
    Node* n1 = addTerminal(j, kNoName, DIRECTION::TOP, NATURE::JUNCTION, -5, -5);
    Node* n2 = addTerminal(j, kNoName, DIRECTION::BOTTOM, NATURE::JUNCTION, -5, 115);
    addPole(j->baseConnectors, n1, n2);
    setSymbolOrigin(j, 0);
}

void ElementsSetup::setupJunction90(BaseJunction* j)
{
    if (!j)
        return;
    setSize(j, 60, 60);
    setDefaultTagAnchors(j);
    Node* n1 = addTerminal(j, kNoName, DIRECTION::TOP, NATURE::JUNCTION, -5, -5);
    Node* n2 = addTerminal(j, kNoName, DIRECTION::RIGHT, NATURE::JUNCTION, 55, 55);
    addPole(j->baseConnectors, n1, n2);
    setSymbolOrigin(j, 30);
}

void ElementsSetup::setupJunction3(BaseJunction* j)
{
    if (!j)
        return;
    setSize(j, 120, 120);
    setDefaultTagAnchors(j);
    Node* n1 = addTerminal(j, kNoName, DIRECTION::TOP, NATURE::JUNCTION, 55, -5);
    Node* n2 = addTerminal(j, kNoName, DIRECTION::BOTTOM, NATURE::JUNCTION, 55, 115);
    Node* n3 = addTerminal(j, kNoName, DIRECTION::RIGHT, NATURE::JUNCTION, 115, 55);
    addPole(j->baseConnectors, n1, n2);
    addPole(j->baseConnectors, n1, n3);
    setSymbolOrigin(j, 0);
}

void ElementsSetup::setupJunction4(BaseJunction* j)
{
    if (!j)
        return;
    setSize(j, 120, 120);
    setDefaultTagAnchors(j);
    Node* n1 = addTerminal(j, kNoName, DIRECTION::TOP, NATURE::JUNCTION, 55, -5);
    Node* n2 = addTerminal(j, kNoName, DIRECTION::BOTTOM, NATURE::JUNCTION, 55, 115);
    Node* n3 = addTerminal(j, kNoName, DIRECTION::RIGHT, NATURE::JUNCTION, 115, 55);
    Node* n4 = addTerminal(j, kNoName, DIRECTION::LEFT, NATURE::JUNCTION, -5, 55);
    // Every pole starts at terminal 1.
    addPole(j->baseConnectors, n1, n2);
    addPole(j->baseConnectors, n1, n3);
    addPole(j->baseConnectors, n1, n4);
    setSymbolOrigin(j, 0);
}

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
    Node* anode = addTerminal(j, kNoName, DIRECTION::TOP, NATURE::DIODE_P, 25, -5);
    Node* cathode = addTerminal(j, kNoName, DIRECTION::BOTTOM, NATURE::DIODE_N, 25, 115);
    addPole(j->baseConnectors, anode, cathode)->elementType = ELEMENT_TYPE::DIODE;
    setSymbolOrigin(j, 0);
}

void ElementsSetup::setupTwoTerminalLoad(Element* e, const QString& tag, BUILD_TYPE buildType, const QString& name1,
                                         const QString& name2)
{
    if (!e)
        return;
    setSize(e, 120, 120);
    e->setTag(tag);
    e->buildType = buildType;
    e->isTagVisible = true;
    setDefaultTagAnchors(e);
    // Coils take these natures too: no terminal is ever made COIL_A1 or COIL_A2.
    addTerminal(e, name1, DIRECTION::TOP, NATURE::LIGHT_X1, 55, -5);
    addTerminal(e, name2, DIRECTION::BOTTOM, NATURE::LIGHT_X2, 55, 115);
    setSymbolOrigin(e, 0);
}

void ElementsSetup::setupSounder(Element* e, const QString& tag, BUILD_TYPE buildType, const QString& name1,
                                 const QString& name2)
{
    if (!e)
        return;
    setSize(e, 180, 120);
    e->setTag(tag);
    e->buildType = buildType;
    setDefaultTagAnchors(e);
    // Over the left part of the frame, 30 left of its centre.
    addTerminal(e, name1, DIRECTION::TOP, NATURE::LIGHT_X1, 55, -5);
    addTerminal(e, name2, DIRECTION::BOTTOM, NATURE::LIGHT_X2, 55, 115);
    setSymbolOrigin(e, 30);
}
