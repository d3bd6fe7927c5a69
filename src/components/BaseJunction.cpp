#include "components/BaseJunction.h"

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

void BaseJunction::resetState()
{
    Element::resetState();
    for (const auto& c : baseConnectors)
        c->resetState();
}

void BaseJunction::clearValues()
{
    clearNodeValues();
    for (const auto& c : baseConnectors)
        c->clearValues();
}
