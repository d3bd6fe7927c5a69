// Shapes of the components that produce or watch potentials: the
// three-phase generator, the phase-failure relay and the power supply.
#include "components/setup/ElementsSetup.h"

#include "model/Element.h"
#include "model/Node.h"

void ElementsSetup::setupGenerator(Element* e, BUILD_TYPE buildType, const TagList& tags)
{
    if (!e)
        return;
    setSize(e, 240, 240);
    Node* outputs[] = {
        addTerminal(e, QStringLiteral("L3"), DIRECTION::TOP, NATURE::CONTACT, 55, -5),
        addTerminal(e, QStringLiteral("L2"), DIRECTION::TOP, NATURE::CONTACT, 115, -5),
        addTerminal(e, QStringLiteral("L1"), DIRECTION::TOP, NATURE::CONTACT, 175, -5),
        addTerminal(e, QStringLiteral("N"), DIRECTION::TOP, NATURE::CONTACT, 235, -5),
    };
    addTerminal(e, QStringLiteral("C1"), DIRECTION::BOTTOM, NATURE::SOURCE, 55, 235);
    // A value arriving here asks for the generator pass.
    addTerminal(e, QStringLiteral("C2"), DIRECTION::BOTTOM, NATURE::C2, 115, 235);
    addTerminal(e, QStringLiteral("PE"), DIRECTION::BOTTOM, NATURE::CONTACT, 175, 235);
    e->labelInsides.push_back(LabelInside::initWithPositions(QStringLiteral("GS3~"), 122, 130, 122, 130, 122, 130, 122, 130, 30));
    for (Node* n : outputs)
        n->value = VALUE::NONE;
    e->positionSwitch = POSITION_SWITCH::ON;
    e->defaultPos = POSITION_SWITCH::ON;
    e->setPosition(POSITION_SWITCH::ON);
    e->buildType = buildType;
    e->tag0X = 0;
    e->tag0Y = 120;
    e->tag90X = 120;
    e->tag90Y = 0;
    e->tag180X = -10;
    e->tag180Y = 120;
    e->tag270X = 120;
    e->tag270Y = -10;
    setDefaultTag(e, tags);
    setSymbolOrigin(e, 60);
}

void ElementsSetup::setupPhaseFailure(Element* e, BUILD_TYPE buildType, const TagList& tags)
{
    if (!e)
        return;
    // Exactly these three terminals, whatever the component held before.
    e->nodeList.clear();
    e->buildType = buildType;
    setSize(e, 240, 120);
    setDefaultTagAnchors(e);
    e->isMultiTags = true;
    addTerminal(e, QStringLiteral("L1"), DIRECTION::TOP, NATURE::MOTOR_L1, 55, -5);
    addTerminal(e, QStringLiteral("L2"), DIRECTION::TOP, NATURE::MOTOR_L2, 115, -5);
    addTerminal(e, QStringLiteral("L3"), DIRECTION::TOP, NATURE::MOTOR_L3, 175, -5);
    setDefaultTag(e, tags);
    setSymbolOrigin(e, 60);
}

void ElementsSetup::setupPowerSupply(Element* e, BUILD_TYPE buildType, const TerminalTable* table, const TagList& tags)
{
    if (!e)
        return;
    e->buildType = buildType;
    setSize(e, 300, 240);
    setDefaultTagAnchors(e);
    // Inputs along the top, outputs along the bottom; the outputs are fed by
    // position (PLUS on 2 and 4, NEGATIVE on 6 and 8).
    addTerminal(e, QStringLiteral("LV"), DIRECTION::TOP, NATURE::POWER_SUPPLY, 55, -5);
    addTerminal(e, QStringLiteral("+"), DIRECTION::BOTTOM, NATURE::CONTACT, 55, 235);
    addTerminal(e, QStringLiteral("C"), DIRECTION::TOP, NATURE::POWER_SUPPLY, 115, -5);
    addTerminal(e, QStringLiteral("+"), DIRECTION::BOTTOM, NATURE::CONTACT, 115, 235);
    addTerminal(e, QStringLiteral("HV"), DIRECTION::TOP, NATURE::POWER_SUPPLY, 175, -5);
    addTerminal(e, QStringLiteral("-"), DIRECTION::BOTTOM, NATURE::CONTACT, 175, 235);
    addTerminal(e, QStringLiteral("PE"), DIRECTION::TOP, NATURE::CONTACT, 235, -5);
    addTerminal(e, QStringLiteral("-"), DIRECTION::BOTTOM, NATURE::CONTACT, 235, 235);
    e->labelInsides.push_back(LabelInside::initWithPositions(QStringLiteral("~"), 90, 120, 150, 120, 210, 170, 90, 240, 80));
    e->labelInsides.push_back(LabelInside::initWithPositions(QStringLiteral("="), 210, 170, 90, 240, 90, 120, 150, 120, 80));
    // The supply has no terminal numbering: a table only resets the index.
    if (table)
        e->index0Terminals = 0;
    setDefaultTag(e, tags);
    setSymbolOrigin(e, 90);
}
