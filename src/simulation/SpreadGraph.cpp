#include "simulation/SpreadGraph.h"

#include "components/BaseContact.h"
#include "components/BaseJunction.h"
#include "model/BaseConnector.h"
#include "model/Connector.h"
#include "model/Element.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "simulation/Engine.h"

#include <algorithm>
#include <typeinfo>

namespace {

const Poles* polesOf(Element& e)
{
    if (auto* contact = as<BaseContact>(&e))
        return &contact->baseConnectors;
    if (auto* junction = as<BaseJunction>(&e))
        return &junction->baseConnectors;
    return nullptr;
}

} // namespace

void SpreadGraph::invalidate()
{
    m_built = false;
    m_usable = false;
}

bool SpreadGraph::ready(const MProject& project)
{
    const auto& visuals = project.mVisuals;
    if (m_built && m_stamp == BaseConnector::topologyStamp() && m_listData == visuals.data()
        && m_listSize == visuals.size())
        return m_usable;
    m_built = true;
    m_stamp = BaseConnector::topologyStamp();
    m_listData = visuals.data();
    m_listSize = visuals.size();
    m_usable = build(project);
    if (!m_usable) {
        // Nothing of a circuit this graph cannot serve is kept.
        m_nodes.clear();
        m_connectors.clear();
        m_nodeIndex.clear();
        m_clearedByThemselves.clear();
        m_contacts.clear();
        m_connectorContact.clear();
        m_pending.clear();
        m_isPending.clear();
    }
    return m_usable;
}

bool SpreadGraph::build(const MProject& project)
{
    const auto& visuals = project.mVisuals;
    struct NodeInfo {
        Node* node;
        bool cleared;
    };
    std::vector<NodeInfo> nodes;
    // Every connector of the graph, and whether the rest is known to clear
    // it without being called: a plain wire of the list, a pole of a
    // component whose rest is plain. The others (a hidden link, a pole of a
    // component that clears itself) are read back after those rests.
    std::unordered_map<BaseConnector*, bool> connectorCleared;
    std::vector<BaseConnector*> connectors;
    m_clearedByThemselves.clear();
    m_restFlags = 0;
    const auto addConnector = [&](BaseConnector* c, bool clearedHere) {
        const auto [it, added] = connectorCleared.emplace(c, clearedHere);
        if (added)
            connectors.push_back(c);
        else
            it->second = it->second || clearedHere;
    };
    for (const auto& v : visuals) {
        if (auto* c = as<BaseConnector>(v.get())) {
            // Its rest is BaseConnector's unless a class of its own says otherwise.
            const std::type_info& type = typeid(*c);
            addConnector(c, type == typeid(Connector) || type == typeid(BaseConnector));
            continue;
        }
        auto* e = as<Element>(v.get());
        if (!e)
            continue;
        // Its terminals raise their requests on their component's engine.
        if (e->mProject != &project)
            return false;
        const bool plain = e->plainRest;
        if (!plain)
            m_clearedByThemselves.push_back(e);
        for (const auto& n : e->nodeList) {
            const bool clearedHere = plain && n->nature != NATURE::SOURCE;
            nodes.push_back({n.get(), clearedHere});
            if (clearedHere)
                m_restFlags |= n->requestOnValue();
        }
        if (const Poles* poles = polesOf(*e)) {
            for (const auto& p : *poles)
                addConnector(p.get(), plain);
        }
    }
    for (const NodeInfo& n : nodes) {
        for (BaseConnector* c : n.node->baseConnectorList)
            addConnector(c, false);
    }

    // Address order: the write-back then walks the heap forwards.
    std::sort(nodes.begin(), nodes.end(), [](const NodeInfo& a, const NodeInfo& b) { return a.node < b.node; });
    std::sort(connectors.begin(), connectors.end());

    m_nodeIndex.clear();
    m_nodeIndex.reserve(nodes.size());
    const auto nodeCount = static_cast<std::int32_t>(nodes.size());
    m_nodes.resize(nodes.size());
    m_nodeValue.assign(nodes.size(), VALUE::NONE);
    m_nodeNature.resize(nodes.size());
    m_nodeFlag.resize(nodes.size());
    m_keptNodes.clear();
    for (std::int32_t i = 0; i < nodeCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Node* n = nodes[k].node;
        // A terminal listed twice is a circuit this graph does not describe.
        if (!m_nodeIndex.emplace(n, i).second)
            return false;
        m_nodes[k] = n;
        m_nodeNature[k] = n->nature;
        m_nodeFlag[k] = n->requestOnValue();
        if (!nodes[k].cleared)
            m_keptNodes.push_back(i);
    }

    std::unordered_map<const BaseConnector*, std::int32_t> connectorIndex;
    connectorIndex.reserve(connectors.size());
    const auto connectorCount = static_cast<std::int32_t>(connectors.size());
    m_connectors = connectors;
    m_connectorValue.assign(connectors.size(), VALUE::NONE);
    m_connectorEnabled.resize(connectors.size());
    m_connectorDiode.resize(connectors.size());
    m_end1.resize(connectors.size());
    m_end2.resize(connectors.size());
    m_keptConnectors.clear();
    for (std::int32_t i = 0; i < connectorCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        BaseConnector* c = connectors[k];
        // Its changes of state reach this graph through its project.
        if (c->mProject != &project)
            return false;
        connectorIndex.emplace(c, i);
        c->spreadIndex = i;
        if (!connectorCleared.at(c))
            m_keptConnectors.push_back(i);
        m_connectorEnabled[k] = c->isEnabled;
        m_connectorDiode[k] = c->elementType == ELEMENT_TYPE::DIODE;
        const std::int32_t e1 = c->node1 ? nodeIndex(c->node1) : -1;
        const std::int32_t e2 = c->node2 ? nodeIndex(c->node2) : -1;
        // An end outside the project's components: not a circuit of ours.
        if ((c->node1 && e1 < 0) || (c->node2 && e2 < 0))
            return false;
        m_end1[k] = e1;
        m_end2[k] = e2;
    }

    m_adjacencyBegin.resize(nodes.size() + 1);
    m_adjacency.clear();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        m_adjacencyBegin[i] = static_cast<std::int32_t>(m_adjacency.size());
        for (const BaseConnector* c : m_nodes[i]->baseConnectorList)
            m_adjacency.push_back(connectorIndex.at(c));
    }
    m_adjacencyBegin[nodes.size()] = static_cast<std::int32_t>(m_adjacency.size());

    m_contacts.clear();
    m_contactPoles.clear();
    m_contactPoleType.clear();
    m_connectorContact.assign(connectors.size(), -1);
    for (const auto& v : visuals) {
        auto* contact = as<BaseContact>(v.get());
        if (!contact)
            continue;
        const auto k = static_cast<std::int32_t>(m_contacts.size());
        contact->spreadIndex = k;
        Contact entry{contact, !contact->plainContactPass, static_cast<std::int32_t>(m_contactPoles.size()), 0};
        if (!entry.ownPass) {
            for (const auto& pole : contact->baseConnectors) {
                const std::int32_t c = connectorIndex.at(pole.get());
                m_contactPoles.push_back(c);
                m_contactPoleType.push_back(pole->elementType);
                m_connectorContact[static_cast<std::size_t>(c)] = k;
            }
        }
        entry.polesEnd = static_cast<std::int32_t>(m_contactPoles.size());
        m_contacts.push_back(entry);
    }
    // Nothing is known of the poles yet: every contact is visited once.
    m_pending.resize(m_contacts.size());
    for (std::size_t k = 0; k < m_pending.size(); ++k)
        m_pending[k] = static_cast<std::int32_t>(k);
    m_isPending.assign(m_contacts.size(), 1);
    return true;
}

void SpreadGraph::applyContactStates(Engine& engine, bool closing)
{
    std::sort(m_pending.begin(), m_pending.end());
    // By index, up to the count at the start: a stop during the walk resets
    // every contact, which lists more.
    const std::size_t count = m_pending.size();
    for (std::size_t k = 0; k < count && engine.IsSimulating; ++k) {
        const Contact& entry = m_contacts[static_cast<std::size_t>(m_pending[k])];
        BaseContact* contact = entry.object;
        if (entry.ownPass) {
            contact->applyContactState(closing);
            continue;
        }
        for (std::int32_t p = entry.polesBegin; p < entry.polesEnd; ++p) {
            const auto c = static_cast<std::size_t>(m_contactPoles[static_cast<std::size_t>(p)]);
            const bool closed = m_connectorEnabled[c];
            // Read at every pole: a short circuit on the one before may
            // have stopped the run and switched the contact off.
            const bool on = contact->isOn;
            bool change = false;
            switch (m_contactPoleType[static_cast<std::size_t>(p)]) {
            case ELEMENT_TYPE::NO: change = closing ? (on && !closed) : (!on && closed); break;
            case ELEMENT_TYPE::NC: change = closing ? (!on && !closed) : (on && closed); break;
            default: break;
            }
            if (change)
                m_connectors[c]->setEnabledReporting(closing);
        }
    }
    if (!closing || !engine.IsSimulating)
        return;
    // Both passes have run: a contact now in line waits for its next change.
    std::size_t kept = 0;
    for (const std::int32_t i : m_pending) {
        const Contact& entry = m_contacts[static_cast<std::size_t>(i)];
        if (entry.ownPass || !inLine(entry))
            m_pending[kept++] = i;
        else
            m_isPending[static_cast<std::size_t>(i)] = 0;
    }
    m_pending.resize(kept);
}

bool SpreadGraph::inLine(const Contact& entry) const
{
    const bool on = entry.object->isOn;
    for (std::int32_t p = entry.polesBegin; p < entry.polesEnd; ++p) {
        const bool closed = m_connectorEnabled[static_cast<std::size_t>(m_contactPoles[static_cast<std::size_t>(p)])];
        switch (m_contactPoleType[static_cast<std::size_t>(p)]) {
        case ELEMENT_TYPE::NO:
            if (closed != on)
                return false;
            break;
        case ELEMENT_TYPE::NC:
            if (closed == on)
                return false;
            break;
        default: break;
        }
    }
    return true;
}

void SpreadGraph::markPending(std::int32_t contact)
{
    auto& pending = m_isPending[static_cast<std::size_t>(contact)];
    if (pending)
        return;
    pending = 1;
    m_pending.push_back(contact);
}

void SpreadGraph::contactChanged(const BaseContact& contact)
{
    const std::int32_t i = contact.spreadIndex;
    if (i >= 0 && static_cast<std::size_t>(i) < m_contacts.size() && m_contacts[static_cast<std::size_t>(i)].object == &contact)
        markPending(i);
}

std::int32_t SpreadGraph::nodeIndex(const Node* node) const
{
    const auto found = m_nodeIndex.find(node);
    return found == m_nodeIndex.end() ? -1 : found->second;
}

void SpreadGraph::enabledChanged(const BaseConnector& connector)
{
    const std::int32_t i = connector.spreadIndex;
    if (i < 0 || static_cast<std::size_t>(i) >= m_connectors.size() || m_connectors[static_cast<std::size_t>(i)] != &connector)
        return;
    m_connectorEnabled[static_cast<std::size_t>(i)] = connector.isEnabled;
    if (const std::int32_t contact = m_connectorContact[static_cast<std::size_t>(i)]; contact >= 0)
        markPending(contact);
}

void SpreadGraph::restAndSpread(Engine& engine, const std::vector<Element*>& sources)
{
    // The rest: those that clear themselves first, then every other value
    // in the arrays; the terminals the rest keeps are read as they are now.
    for (Element* e : m_clearedByThemselves)
        e->clearValues();
    std::fill(m_nodeValue.begin(), m_nodeValue.end(), VALUE::NONE);
    std::fill(m_connectorValue.begin(), m_connectorValue.end(), VALUE::NONE);
    for (const std::int32_t i : m_keptNodes)
        m_nodeValue[static_cast<std::size_t>(i)] = m_nodes[static_cast<std::size_t>(i)]->value;
    for (const std::int32_t i : m_keptConnectors)
        m_connectorValue[static_cast<std::size_t>(i)] = m_connectors[static_cast<std::size_t>(i)]->value;
    m_raised = m_restFlags;

    // The re-spread: every terminal of every source, in order.
    for (std::size_t s = 0; s < sources.size() && engine.IsSimulating; ++s) {
        const auto& terminals = sources[s]->nodeList;
        for (std::size_t k = 0; k < terminals.size() && engine.IsSimulating; ++k)
            flood(engine, nodeIndex(terminals[k].get()));
    }
    if (!engine.IsSimulating)
        return;
    writeBack();
    raiseFlags(engine);
}

// The flood of Engine::runFlood, step for step, over the arrays: depth
// first, a terminal that takes a value walked completely before the next
// connector of the one it was reached from.
void SpreadGraph::flood(Engine& engine, std::int32_t start)
{
    if (start < 0)
        return;
    m_frames.clear();
    m_frames.push_back({start, -1, m_adjacencyBegin[static_cast<std::size_t>(start)]});
    while (!m_frames.empty()) {
        Frame& frame = m_frames.back();
        const auto u = static_cast<std::size_t>(frame.node);
        if (frame.next == m_adjacencyBegin[u + 1]) {
            m_frames.pop_back();
            continue;
        }
        const std::int32_t ci = m_adjacency[static_cast<std::size_t>(frame.next++)];
        if (ci == frame.via)
            continue;
        const auto c = static_cast<std::size_t>(ci);
        if (!m_connectorEnabled[c])
            continue;
        const VALUE v = m_nodeValue[u];
        if (m_connectorDiode[c]) {
            const NATURE nature = m_nodeNature[u];
            const bool forward = (v == VALUE::PLUS && nature == NATURE::DIODE_P)
                || (v == VALUE::NEGATIVE && nature == NATURE::DIODE_N);
            if (!forward)
                continue;
        }
        bool shorted = false;
        if (m_connectorValue[c] != VALUE::NONE) {
            if (v == VALUE::NONE || v == m_connectorValue[c])
                continue;
            shorted = true;
        } else {
            m_connectorValue[c] = v;
            if (v == VALUE::NONE)
                continue;
            const std::int32_t n1 = m_end1[c];
            const std::int32_t n2 = m_end2[c];
            const auto isEmpty = [this](std::int32_t n) { return n >= 0 && m_nodeValue[static_cast<std::size_t>(n)] == VALUE::NONE; };
            const std::int32_t empty = isEmpty(n1) ? n1 : isEmpty(n2) ? n2 : -1;
            if (empty >= 0) {
                const auto e = static_cast<std::size_t>(empty);
                m_nodeValue[e] = v;
                m_raised |= m_nodeFlag[e];
                m_frames.push_back({empty, ci, m_adjacencyBegin[e]});
                continue;
            }
            shorted = n1 >= 0 && n2 >= 0 && m_nodeValue[static_cast<std::size_t>(n1)] != m_nodeValue[static_cast<std::size_t>(n2)];
        }
        if (!shorted)
            continue;
        // The objects are brought to this step before the run is stopped,
        // so the stop finds what it would after the same flood over them.
        writeBack();
        raiseFlags(engine);
        engine.shortCircuit();
        if (!engine.IsSimulating)
            return;
    }
}

void SpreadGraph::writeBack() const
{
    for (std::size_t i = 0; i < m_nodes.size(); ++i)
        m_nodes[i]->value = m_nodeValue[i];
    for (std::size_t i = 0; i < m_connectors.size(); ++i)
        m_connectors[i]->value = m_connectorValue[i];
}

void SpreadGraph::raiseFlags(Engine& engine)
{
    engine.raiseRequests(m_raised);
    m_raised = 0;
}
