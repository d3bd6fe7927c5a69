#include "components/BaseArrow.h"

#include "model/BaseConnector.h"

BaseArrow::BaseArrow(MProject* project, double x, double y)
    : Element(project, x, y)
{
    kinds |= kKind;
}

void BaseArrow::resetTerminalConnectors()
{
    const Node* terminal = node(0);
    if (!terminal)
        return;
    for (BaseConnector* c : terminal->baseConnectorList)
        c->resetState();
}

void BaseArrow::resetState()
{
    Element::resetState();
    resetTerminalConnectors();
}

void BaseArrow::clearValues()
{
    clearNodeValues();
    resetTerminalConnectors();
}
