#include "model/BaseConnector.h"

#include "model/MArray.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "simulation/Engine.h"

BaseConnector::BaseConnector(MProject* project, Node* n1, Node* n2)
    : Selectable(project, Texts::None)
    , node1(n1)
    , node2(n2)
{
    kinds |= kKind;
    if (node1)
        node1->baseConnectorList.push_back(this);
    if (node2)
        node2->baseConnectorList.push_back(this);
    iD = 1;
    isRotatable = false;
}

BaseConnector::~BaseConnector() = default;

void BaseConnector::connectorStateChanged(bool closed)
{
    Engine* e = engine();
    if (closed) {
        VALUE v = node1 ? node1->value : VALUE::NONE;
        if (v == VALUE::NONE && node2)
            v = node2->value;
        if (v != VALUE::NONE)
            setConnectorValue(v);
        e = engine(); // a short circuit may have stopped the run meanwhile
        if (!e)
            return;
        e->CanUpdateLoads = true;
        e->CanUpdateGen = true;
    } else if (allowRest && e) {
        e->CanRest = true;
    }
}

void BaseConnector::setConnectorValue(VALUE v)
{
    value = v;
    if (!isEnabled)
        return;
    Engine* e = engine();
    if (!e || !e->IsSimulating)
        return;
    e->transferValue(this, v);
}

void BaseConnector::setEnabledReporting(bool enabled)
{
    isEnabled = enabled;
    if (isSimulating())
        connectorStateChanged(enabled);
}

void BaseConnector::resetState()
{
    value = VALUE::NONE;
    isEnabled = elementType != ELEMENT_TYPE::NO;
}

void resetPoles(const Poles& poles)
{
    for (const auto& pole : poles)
        pole->resetState();
}

void BaseConnector::detachFromNodes()
{
    for (Node* n : {node1, node2}) {
        if (!n)
            continue;
        const int i = MArray::indexOfObject(this, n->baseConnectorList);
        if (i >= 0)
            n->baseConnectorList.erase(n->baseConnectorList.begin() + i);
    }
}

void BaseConnector::remove()
{
    mProject = nullptr;
    detachFromNodes();
    // Its ends may be freed with their component while something still holds
    // this connection (a flood's copy of a list, the engine's hidden links): a
    // second removal must not reach them.
    node1 = nullptr;
    node2 = nullptr;
}
