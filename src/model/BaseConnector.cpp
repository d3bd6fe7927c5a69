#include "model/BaseConnector.h"

#include "model/MArray.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "simulation/Engine.h"

#include <atomic>
#include <utility>

BaseConnector::BaseConnector(MProject* project, Node* n1, Node* n2)
    : Selectable(project, Texts::None)
    , node1(n1)
    , node2(n2)
{
    kinds |= kKind;
    endsChanged(true);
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
    Engine* e = engine();
    if (!e || !e->IsSimulating)
        return;
    ++e->valueWrites;
    if (!isEnabled)
        return;
    e->transferValue(this, v);
}

namespace {
std::atomic<std::uint64_t> g_topologyStamp{0};
thread_local int t_hiddenLinkChanges = 0;
}

std::uint64_t BaseConnector::topologyStamp() { return g_topologyStamp.load(std::memory_order_relaxed); }

bool BaseConnector::topologyChanged(MProject* project)
{
    if (t_hiddenLinkChanges != 0)
        return false;
    g_topologyStamp.fetch_add(1, std::memory_order_relaxed);
    if (project)
        ++project->topologyStamp;
    return true;
}

void BaseConnector::endsChanged(bool attached)
{
    // Taken away, this connector has left its project already; its ends
    // have not, unless their component is being removed.
    MProject* first = node1 ? node1->mProject : nullptr;
    MProject* second = node2 ? node2->mProject : nullptr;
    if (!first)
        std::swap(first, second);
    if (!topologyChanged(first))
        return;
    if (second && second != first) {
        ++second->topologyStamp;
        return;
    }
    if (Engine* e = first ? first->engine.get() : nullptr)
        e->spreadGraph.connectorMoved(*this, attached);
}

BaseConnector::HiddenLinkChanges::HiddenLinkChanges() { ++t_hiddenLinkChanges; }

BaseConnector::HiddenLinkChanges::~HiddenLinkChanges() { --t_hiddenLinkChanges; }

void BaseConnector::setEnabled(bool enabled)
{
    isEnabled = enabled;
    if (spreadIndex < 0)
        return;
    if (Engine* e = engine())
        e->spreadGraph.enabledChanged(*this);
}

void BaseConnector::setEnabledReporting(bool enabled)
{
    setEnabled(enabled);
    if (isSimulating())
        connectorStateChanged(enabled);
}

void BaseConnector::resetState()
{
    value = VALUE::NONE;
    setEnabled(elementType != ELEMENT_TYPE::NO);
}

void BaseConnector::clearValues() { value = VALUE::NONE; }

void resetPoles(const Poles& poles)
{
    for (const auto& pole : poles)
        pole->resetState();
}

void clearPoles(const Poles& poles)
{
    for (const auto& pole : poles)
        pole->BaseConnector::clearValues();
}

void BaseConnector::detachFromNodes()
{
    endsChanged(false);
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
