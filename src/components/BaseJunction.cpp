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
    // Internal poles are plain connectors: cleared without a virtual call,
    // which would read one more cache line of each on every rest.
    for (const auto& c : baseConnectors)
        c->BaseConnector::clearValues();
}
