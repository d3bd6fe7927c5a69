/*
 * Shapes, draws and resets wiring pieces from the row attached to them; without a row, shaping and
 * drawing do nothing.
 */
#include "components/BaseJunction.h"

#include "components/setup/ElementsSetup.h"

BaseJunction::BaseJunction(MProject* project, double x, double y)
    : Element(project, x, y)
{
    kinds |= kKind;
    buildType = BUILD_TYPE::NONE;
    isJunction = true;
    isTagVisible = false;
    isComment = false;
    maxAdd = 100;
    max = 400;
}

BaseJunction::~BaseJunction() = default;

void BaseJunction::setupShape()
{
    ElementsSetup* s = elementsSetup();
    if (!row || !s)
        return;
    (s->*row->shape)(this);
    // Set after the shape routine so that the row has the last word over the constructor's true,
    // which the diode needs.
    isJunction = row->isJunction;
}

void BaseJunction::buildPath(QPainter*)
{
    if (!row)
        return;
    buildSymbol(*this, [this](MGraphics*, double x, double y) {
        return row->symbol ? row->symbol(x, y) : polylines({row->lines[0], row->lines[1]}, QPointF(x, y));
    });
}

void BaseJunction::resetState()
{
    Element::resetState();
    resetPoles(baseConnectors);
}
