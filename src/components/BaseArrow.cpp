/*
 * Draws an arrow from its row of data and returns the connectors at its terminal to rest. Until
 * useRow has supplied the row, buildPath draws nothing. resetState and clearValues share the
 * connector reset, but only resetState resets the element as well.
 */
#include "components/BaseArrow.h"

#include "components/setup/ElementsSetup.h"
#include "model/BaseConnector.h"

BaseArrow::BaseArrow(MProject* project, double x, double y)
    : Element(project, x, y)
{
    kinds |= kKind;
}

void BaseArrow::useRow(const ArrowRow& r)
{
    // Only the address is kept, so the row must outlive the arrow.
    row = &r;
    isMultiTags = r.isMultiTags;
    applyLimits(*this, r.limits);
}

void BaseArrow::setupShape()
{
    if (ElementsSetup* s = elementsSetup())
        s->setupArrow(this);
}

void BaseArrow::buildPath(QPainter*)
{
    if (row)
        buildSymbol(*this, [this](MGraphics*, double x, double y) { return polylines({row->outline}, QPointF(x, y)); });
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

void BaseArrow::clearValues() { resetTerminalConnectors(); }
