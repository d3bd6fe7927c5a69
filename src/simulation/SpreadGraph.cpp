#include "simulation/SpreadGraph.h"

#include "components/BaseContact.h"
#include "components/BaseJunction.h"
#include "model/BaseConnector.h"
#include "model/Connector.h"
#include "model/Element.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "platform/Prefetch.h"
#include "simulation/Engine.h"
#include "simulation/MLoad.h"

#include <algorithm>
#include <typeinfo>

namespace {

const Poles* polesOf(const Element& e)
{
    if (auto* contact = as<BaseContact>(&e))
        return &contact->baseConnectors;
    if (auto* junction = as<BaseJunction>(&e))
        return &junction->baseConnectors;
    return nullptr;
}

// What the build reads of a component: its own members and its poles' list.
void prefetchListsOf(const Element& e)
{
    e.prefetchRunState();
    if (const Poles* poles = polesOf(e))
        platform::prefetch(poles, sizeof *poles);
}

// Whether `object` is at `index` of `list`. The index is the one the object
// keeps of its place in a graph: one left from an earlier graph, or from a
// graph of another engine, can point anywhere.
template <class T>
bool isAt(const std::vector<T*>& list, std::int32_t index, const T* object)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size() && list[static_cast<std::size_t>(index)] == object;
}

} // namespace

void SpreadGraph::invalidate()
{
    m_built = false;
    m_usable = false;
    m_overStop = false;
}

bool SpreadGraph::current(const MProject& project) const
{
    const auto& visuals = project.mVisuals;
    return m_built && m_stamp == project.topologyStamp && m_listData == visuals.data()
        && m_listSize == visuals.size();
}

bool SpreadGraph::ready(const MProject& project)
{
    // Kept over a stop and not taken up by a start: its links are gone.
    if (m_overStop)
        invalidate();
    if (current(project))
        return m_usable;
    const auto& visuals = project.mVisuals;
    m_built = true;
    m_stamp = project.topologyStamp;
    m_listData = visuals.data();
    m_listSize = visuals.size();
    m_usable = build(project);
    if (!m_usable) {
        // Nothing of a circuit this graph cannot serve is kept.
        m_nodes.clear();
        m_connectors.clear();
        m_clearedByThemselves.clear();
        m_contacts.clear();
        m_loads.clear();
        m_connectorContact.clear();
        m_pending.clear();
        m_isPending.clear();
    }
    return m_usable;
}

bool SpreadGraph::build(const MProject& project)
{
    const auto& visuals = project.mVisuals;
    // Thousands of objects scattered over the heap cost a cache miss at
    // their first read. The build reads them in stages, each a walk over a
    // list of objects whose addresses the stage before has gathered, asking
    // for the objects a few steps ahead: their misses then overlap instead
    // of being waited for one by one. Terminals and connectors are numbered
    // as they are met, through the index each carries, so no lookup table is
    // needed. An index is ours where it points back at the object; one left
    // by an earlier graph does not.
    constexpr std::size_t ahead = 16;
    m_nodes.clear();
    m_nodeValue.clear();
    m_nodeNature.clear();
    m_nodeFlag.clear();
    m_keptNodes.clear();
    m_adjacencyBegin.clear();
    m_adjacency.clear();
    m_connectors.clear();
    m_connectorValue.clear();
    m_connectorEnabled.clear();
    m_connectorDiode.clear();
    m_end1.clear();
    m_end2.clear();
    // Whether the rest is known to clear a connector without being called:
    // a plain wire of the list, a pole of a component whose rest is plain.
    // The others (a hidden link, a pole of a component that clears itself)
    // are read back after those rests.
    std::vector<std::uint8_t>& connectorCleared = m_connectorCleared;
    connectorCleared.clear();
    m_clearedByThemselves.clear();
    m_contacts.clear();
    m_loads.clear();
    m_contactPoles.clear();
    m_contactPoleType.clear();
    m_restFlags = 0;
    m_selfClearedNodes.clear();
    m_selfClearedConnectors.clear();
    m_linkCount = 0;
    m_linkSlots.clear();
    m_overStop = false;
    m_inStep = false;
    m_followed = 0;
    m_touched.clear();
    m_deadConnectors = 0;
    m_deadNodes = 0;
    m_selfClearedPoles.clear();

    const auto addConnector = [&](BaseConnector* c, bool clearedHere) -> std::int32_t {
        const std::int32_t i = c->spreadIndex;
        if (isAt(m_connectors, i, c)) {
            connectorCleared[static_cast<std::size_t>(i)] |= static_cast<std::uint8_t>(clearedHere);
            return i;
        }
        // Its changes of state reach this graph through its project.
        if (c->mProject != &project)
            return -1;
        return appendConnector(c, clearedHere);
    };

    // The list: its wires, and its components in list order with their
    // terminals (and which component each is of) and their poles.
    std::vector<Element*>& elements = m_scratchElements;
    elements.clear();
    std::vector<std::int32_t>& owner = m_scratchOwner;
    owner.clear();
    std::vector<BaseConnector*>& poleList = m_scratchPoles;
    poleList.clear();
    std::vector<std::int32_t>& polesBegin = m_scratchPolesBegin;
    polesBegin.clear();
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        if (i + 3 * ahead < visuals.size())
            platform::prefetch(visuals[i + 3 * ahead].get());
        if (i + 2 * ahead < visuals.size()) {
            const MVisual* next = visuals[i + 2 * ahead].get();
            if (const auto* e = as<Element>(next))
                prefetchListsOf(*e);
            else if (const auto* c = as<BaseConnector>(next))
                c->prefetchRunState();
        }
        if (i + ahead < visuals.size()) {
            if (const auto* next = as<Element>(visuals[i + ahead].get())) {
                if (!next->nodeList.empty())
                    platform::prefetch(next->nodeList.data());
                if (const Poles* poles = polesOf(*next); poles && !poles->empty())
                    platform::prefetch(poles->data());
            }
        }
        MVisual* v = visuals[i].get();
        if (auto* c = as<BaseConnector>(v)) {
            // Its rest is BaseConnector's unless a class of its own says otherwise.
            const std::type_info& type = typeid(*c);
            if (addConnector(c, type == typeid(Connector) || type == typeid(BaseConnector)) < 0)
                return false;
            continue;
        }
        auto* e = as<Element>(v);
        if (!e)
            continue;
        // Its terminals raise their requests on their component's engine.
        if (e->mProject != &project)
            return false;
        if (!e->plainRest)
            m_clearedByThemselves.push_back(e);
        const auto j = static_cast<std::int32_t>(elements.size());
        elements.push_back(e);
        if (e->kinds & Kind::LOAD) {
            const bool two = e->nodeList.size() >= 2;
            m_loads.push_back({static_cast<MLoad*>(e), two ? static_cast<std::int32_t>(m_nodes.size()) : -1,
                               e->plainLoad});
        }
        for (const auto& terminal : e->nodeList) {
            m_nodes.push_back(terminal.get());
            owner.push_back(j);
        }
        polesBegin.push_back(static_cast<std::int32_t>(poleList.size()));
        if (const Poles* poles = polesOf(*e)) {
            for (const auto& pole : *poles)
                poleList.push_back(pole.get());
        }
    }
    polesBegin.push_back(static_cast<std::int32_t>(poleList.size()));

    // The terminals, and each one's connectors in the order of its list.
    const std::size_t nodeCount = m_nodes.size();
    m_nodeValue.resize(nodeCount);
    m_nodeNature.resize(nodeCount);
    m_nodeFlag.resize(nodeCount);
    std::vector<BaseConnector*>& listed = m_scratchConnectors;
    listed.clear();
    m_adjacencyBegin.resize(nodeCount + 1);
    for (std::size_t k = 0; k < nodeCount; ++k) {
        if (k + 2 * ahead < nodeCount)
            m_nodes[k + 2 * ahead]->prefetchRunState();
        if (k + ahead < nodeCount) {
            const auto& next = m_nodes[k + ahead]->baseConnectorList;
            if (!next.empty())
                platform::prefetch(next.data());
        }
        Node* n = m_nodes[k];
        const std::int32_t i = n->spreadIndex;
        // A terminal listed twice is a circuit this graph does not describe.
        if (static_cast<std::size_t>(i) < k && isAt(m_nodes, i, n))
            return false;
        n->spreadIndex = static_cast<std::int32_t>(k);
        takeNode(k, *elements[static_cast<std::size_t>(owner[k])]);
        m_adjacencyBegin[k] = static_cast<std::int32_t>(listed.size());
        listed.insert(listed.end(), n->baseConnectorList.begin(), n->baseConnectorList.end());
    }
    m_adjacencyBegin[nodeCount] = static_cast<std::int32_t>(listed.size());

    // The connectors of those lists, the ends they have here known at once.
    m_adjacency.resize(listed.size());
    for (std::size_t k = 0; k < nodeCount; ++k) {
        const auto end = static_cast<std::size_t>(m_adjacencyBegin[k + 1]);
        for (auto a = static_cast<std::size_t>(m_adjacencyBegin[k]); a < end; ++a) {
            if (a + ahead < listed.size())
                listed[a + ahead]->prefetchRunState();
            BaseConnector* c = listed[a];
            const std::int32_t ci = addConnector(c, false);
            if (ci < 0)
                return false;
            m_adjacency[a] = ci;
            if (c->node1 == m_nodes[k])
                m_end1[static_cast<std::size_t>(ci)] = static_cast<std::int32_t>(k);
            if (c->node2 == m_nodes[k])
                m_end2[static_cast<std::size_t>(ci)] = static_cast<std::int32_t>(k);
        }
    }

    // The poles of the components, and the contacts in list order with
    // their poles (connector indices, in pole order).
    for (std::size_t j = 0; j < elements.size(); ++j) {
        Element* e = elements[j];
        const auto begin = static_cast<std::size_t>(polesBegin[j]);
        const auto end = static_cast<std::size_t>(polesBegin[j + 1]);
        for (std::size_t p = begin; p < end; ++p) {
            if (p + ahead < poleList.size())
                poleList[p + ahead]->prefetchRunState();
            const std::int32_t ci = addConnector(poleList[p], e->plainRest);
            if (ci < 0)
                return false;
            if (!e->plainRest)
                m_selfClearedPoles.push_back(ci);
        }
        if (auto* contact = as<BaseContact>(e))
            appendContact(*contact);
    }

    const std::size_t connectorCount = m_connectors.size();
    m_keptConnectors.clear();
    for (std::size_t k = 0; k < connectorCount; ++k) {
        if (!connectorCleared[k])
            m_keptConnectors.push_back(static_cast<std::int32_t>(k));
    }
    if (!resolveEnds(0))
        return false;

    listSelfCleared();
    m_nodeWritten = m_nodeValue;
    m_connectorWritten = m_connectorValue;

    m_connectorContact.assign(connectorCount, -1);
    markContactPoles(0);
    // Nothing is known of the poles yet.
    visitEveryContact();
    return true;
}

std::int32_t SpreadGraph::appendConnector(BaseConnector* c, bool clearedHere)
{
    const auto k = static_cast<std::int32_t>(m_connectors.size());
    c->spreadIndex = k;
    if (c->isArrow)
        ++m_linkCount;
    m_connectors.push_back(c);
    m_connectorCleared.push_back(static_cast<std::uint8_t>(clearedHere));
    m_connectorValue.push_back(c->value);
    m_connectorEnabled.push_back(c->isEnabled);
    m_connectorDiode.push_back(c->elementType == ELEMENT_TYPE::DIODE);
    m_end1.push_back(c->node1 ? unresolved : -1);
    m_end2.push_back(c->node2 ? unresolved : -1);
    return k;
}

bool SpreadGraph::resolveEnds(std::size_t from)
{
    for (std::size_t k = from; k < m_connectors.size(); ++k) {
        // An end whose terminal does not list the connector; one outside
        // the project's components is not a circuit of ours.
        for (auto* end : {&m_end1[k], &m_end2[k]}) {
            if (*end != unresolved)
                continue;
            const BaseConnector* c = m_connectors[k];
            *end = nodeIndex(end == &m_end1[k] ? c->node1 : c->node2);
            if (*end < 0)
                return false;
        }
    }
    return true;
}

void SpreadGraph::takeNode(std::size_t k, const Element& owner)
{
    const Node& n = *m_nodes[k];
    m_nodeValue[k] = n.value;
    m_nodeNature[k] = n.nature;
    const std::uint8_t flag = n.requestOnValue();
    m_nodeFlag[k] = flag;
    if (owner.plainRest && n.nature != NATURE::SOURCE)
        m_restFlags |= flag;
    else
        m_keptNodes.push_back(static_cast<std::int32_t>(k));
    if (!owner.plainRest)
        m_selfClearedNodes.push_back(static_cast<std::int32_t>(k));
}

void SpreadGraph::appendContact(BaseContact& contact)
{
    const bool ownPass = !contact.plainContactPass;
    const auto polesBegin = static_cast<std::int32_t>(m_contactPoles.size());
    if (!ownPass) {
        for (const auto& pole : contact.baseConnectors) {
            m_contactPoles.push_back(pole->spreadIndex);
            m_contactPoleType.push_back(pole->elementType);
        }
    }
    contact.spreadIndex = static_cast<std::int32_t>(m_contacts.size());
    m_contacts.push_back({&contact, ownPass, polesBegin, static_cast<std::int32_t>(m_contactPoles.size())});
}

void SpreadGraph::markContactPoles(std::size_t from)
{
    for (std::size_t k = from; k < m_contacts.size(); ++k) {
        for (std::int32_t p = m_contacts[k].polesBegin; p < m_contacts[k].polesEnd; ++p)
            m_connectorContact[static_cast<std::size_t>(m_contactPoles[static_cast<std::size_t>(p)])] = static_cast<std::int32_t>(k);
    }
}

void SpreadGraph::listSelfCleared()
{
    m_selfClearedConnectors = m_selfClearedPoles;
    for (const std::int32_t k : m_selfClearedNodes) {
        const auto i = static_cast<std::size_t>(k);
        for (std::int32_t a = m_adjacencyBegin[i]; a < m_adjacencyBegin[i + 1]; ++a)
            m_selfClearedConnectors.push_back(m_adjacency[static_cast<std::size_t>(a)]);
    }
}

void SpreadGraph::killConnector(std::size_t k)
{
    m_connectors[k] = nullptr;
    m_connectorEnabled[k] = 0;
    m_end1[k] = -1;
    m_end2[k] = -1;
    m_connectorValue[k] = VALUE::NONE;
    m_connectorWritten[k] = VALUE::NONE;
    m_connectorContact[k] = -1;
    ++m_deadConnectors;
}

void SpreadGraph::wireLeft(const BaseConnector& wire)
{
    if (!m_built)
        return;
    const std::int32_t i = wire.spreadIndex;
    const auto k = static_cast<std::size_t>(i);
    // A wire of the list is cleared by the rest here and is no pole.
    if (!m_overStop || !isAt(m_connectors, i, &wire) || !m_connectorCleared[k] || m_connectorContact[k] >= 0
        || m_listSize == 0) {
        invalidate();
        return;
    }
    killConnector(k);
    --m_listSize;
}

void SpreadGraph::componentLeft(const Element& component)
{
    if (!m_built)
        return;
    if (!m_overStop || m_listSize == 0 || (component.kinds & (Kind::ARROW_SOURCE | Kind::ARROW_DESTINATION))) {
        invalidate();
        return;
    }
    // Everything of it the graph has, found before anything is dropped.
    std::vector<std::int32_t> nodes;
    for (const auto& terminal : component.nodeList) {
        const std::int32_t i = nodeIndex(terminal.get());
        if (i < 0) {
            invalidate();
            return;
        }
        nodes.push_back(i);
    }
    std::vector<std::int32_t> poles;
    if (const Poles* list = polesOf(component)) {
        for (const auto& pole : *list) {
            if (!isAt(m_connectors, pole->spreadIndex, pole.get())) {
                invalidate();
                return;
            }
            poles.push_back(pole->spreadIndex);
        }
    }
    const auto* contact = as<BaseContact>(&component);
    const std::int32_t c = contact ? contact->spreadIndex : -1;
    if (contact && (c < 0 || static_cast<std::size_t>(c) >= m_contacts.size() || m_contacts[static_cast<std::size_t>(c)].object != contact)) {
        invalidate();
        return;
    }
    const auto load = std::find_if(m_loads.begin(), m_loads.end(), [&](const Load& l) { return l.object == &component; });
    const auto cleared = std::find(m_clearedByThemselves.begin(), m_clearedByThemselves.end(), &component);
    if ((load == m_loads.end()) == bool(component.kinds & Kind::LOAD)
        || (cleared == m_clearedByThemselves.end()) != component.plainRest) {
        invalidate();
        return;
    }
    if (load != m_loads.end())
        m_loads.erase(load);
    if (cleared != m_clearedByThemselves.end())
        m_clearedByThemselves.erase(cleared);
    for (const std::int32_t i : nodes) {
        const auto k = static_cast<std::size_t>(i);
        m_nodes[k] = nullptr;
        m_nodeValue[k] = VALUE::NONE;
        m_nodeWritten[k] = VALUE::NONE;
        m_nodeFlag[k] = 0;
        ++m_deadNodes;
    }
    for (const std::int32_t i : poles)
        killConnector(static_cast<std::size_t>(i));
    if (contact)
        m_contacts[static_cast<std::size_t>(c)] = {nullptr, false, 0, 0};
    --m_listSize;
}

bool SpreadGraph::holdsTerminalOf(const Element& component) const
{
    return std::any_of(component.nodeList.begin(), component.nodeList.end(),
                       [this](const auto& terminal) { return nodeIndex(terminal.get()) >= 0; });
}

void SpreadGraph::componentMoved(const Element& component)
{
    if (!m_overStop)
        return;
    // A terminal more for a component of the graph, or one removed that has
    // not left the list first, is not followed.
    if (holdsTerminalOf(component))
        invalidate();
    else
        ++m_followed;
}

void SpreadGraph::connectorMoved(const BaseConnector& connector, bool attached)
{
    // In a run, the moved count makes the graph be built again.
    if (!m_overStop)
        return;
    // Taken from its terminals while the graph still has it: not a wire
    // that has left the list.
    if (!attached && isAt(m_connectors, connector.spreadIndex, &connector)) {
        invalidate();
        return;
    }
    // An end the graph does not have is of a component being removed or
    // not yet in the list, read whole when it is appended.
    for (const Node* n : {connector.node1, connector.node2}) {
        if (const std::int32_t i = n ? nodeIndex(n) : -1; i >= 0)
            m_touched.push_back(i);
    }
    ++m_followed;
}

bool SpreadGraph::catchUp(const MProject& project)
{
    const auto& visuals = project.mVisuals;
    // Past a quarter of entries gone, a build packs them again.
    if (project.topologyStamp != m_stamp + m_followed || m_listSize > visuals.size()
        || 4 * m_deadConnectors > m_connectors.size() || 4 * m_deadNodes > m_nodes.size())
        return false;
    const std::size_t oldNodes = m_nodes.size();
    const std::size_t oldConnectors = m_connectors.size();
    const std::size_t oldContacts = m_contacts.size();
    const auto addConnector = [&](BaseConnector* c, bool clearedHere) {
        const std::int32_t k = appendConnector(c, clearedHere);
        m_connectorWritten.push_back(c->value);
        m_connectorContact.push_back(-1);
        if (!clearedHere)
            m_keptConnectors.push_back(k);
    };
    // What was appended to the list since: wires and components with
    // their terminals, as a build would take them.
    std::vector<Element*> added;
    for (std::size_t i = m_listSize; i < visuals.size(); ++i) {
        MVisual* v = visuals[i].get();
        if (auto* c = as<BaseConnector>(v)) {
            const std::type_info& type = typeid(*c);
            if ((type != typeid(Connector) && type != typeid(BaseConnector)) || c->isArrow || c->mProject != &project
                || isAt(m_connectors, c->spreadIndex, c))
                return false;
            addConnector(c, true);
            continue;
        }
        auto* e = as<Element>(v);
        if (!e)
            continue;
        if (e->mProject != &project || (e->kinds & (Kind::ARROW_SOURCE | Kind::ARROW_DESTINATION)))
            return false;
        if (!e->plainRest)
            m_clearedByThemselves.push_back(e);
        if (e->kinds & Kind::LOAD) {
            const bool two = e->nodeList.size() >= 2;
            m_loads.push_back({static_cast<MLoad*>(e), two ? static_cast<std::int32_t>(m_nodes.size()) : -1, e->plainLoad});
        }
        for (const auto& terminal : e->nodeList) {
            Node* n = terminal.get();
            if (nodeIndex(n) >= 0)
                return false;
            n->spreadIndex = static_cast<std::int32_t>(m_nodes.size());
            m_nodes.push_back(n);
        }
        added.push_back(e);
    }
    const std::size_t nodeCount = m_nodes.size();
    m_nodeValue.resize(nodeCount);
    m_nodeNature.resize(nodeCount);
    m_nodeFlag.resize(nodeCount);
    for (std::size_t k = oldNodes; k < nodeCount; ++k) {
        takeNode(k, *m_nodes[k]->element);
        m_nodeWritten.push_back(m_nodeValue[k]);
    }
    // Their poles, and the contacts among them with theirs.
    for (Element* e : added) {
        if (const Poles* poles = polesOf(*e)) {
            for (const auto& pole : *poles) {
                if (isAt(m_connectors, pole->spreadIndex, pole.get()) || pole->mProject != &project)
                    return false;
                addConnector(pole.get(), e->plainRest);
                if (!e->plainRest)
                    m_selfClearedPoles.push_back(pole->spreadIndex);
            }
        }
        if (auto* contact = as<BaseContact>(e))
            appendContact(*contact);
    }
    markContactPoles(oldContacts);
    if (!resolveEnds(oldConnectors))
        return false;
    // Each terminal's connectors: read again where they changed or are
    // new, none where it is gone, else as they were.
    std::vector<std::uint8_t> read(nodeCount, 0);
    for (const std::int32_t k : m_touched)
        read[static_cast<std::size_t>(k)] = 1;
    std::fill(read.begin() + static_cast<std::ptrdiff_t>(oldNodes), read.end(), 1);
    std::vector<std::int32_t> begin(nodeCount + 1);
    std::vector<std::int32_t> adjacency;
    adjacency.reserve(m_adjacency.size() + 2 * (m_connectors.size() - oldConnectors));
    for (std::size_t k = 0; k < nodeCount; ++k) {
        begin[k] = static_cast<std::int32_t>(adjacency.size());
        if (!m_nodes[k])
            continue;
        if (read[k]) {
            for (const BaseConnector* c : m_nodes[k]->baseConnectorList) {
                if (!isAt(m_connectors, c->spreadIndex, c))
                    return false;
                adjacency.push_back(c->spreadIndex);
            }
            continue;
        }
        adjacency.insert(adjacency.end(), m_adjacency.begin() + m_adjacencyBegin[k], m_adjacency.begin() + m_adjacencyBegin[k + 1]);
    }
    begin[nodeCount] = static_cast<std::int32_t>(adjacency.size());
    // Every connector listed is still here, and every one here joins
    // terminals still here.
    if (std::any_of(adjacency.begin(), adjacency.end(), [this](std::int32_t c) { return !m_connectors[static_cast<std::size_t>(c)]; }))
        return false;
    const auto gone = [this](std::int32_t n) { return n >= 0 && !m_nodes[static_cast<std::size_t>(n)]; };
    for (std::size_t k = 0; k < m_connectors.size(); ++k) {
        if (m_connectors[k] && (gone(m_end1[k]) || gone(m_end2[k])))
            return false;
    }
    m_adjacencyBegin = std::move(begin);
    m_adjacency = std::move(adjacency);
    // The lists of what is gone let go of it.
    const auto dropGoneNodes = [this](std::vector<std::int32_t>& list) {
        std::erase_if(list, [this](std::int32_t k) { return !m_nodes[static_cast<std::size_t>(k)]; });
    };
    const auto dropGoneConnectors = [this](std::vector<std::int32_t>& list) {
        std::erase_if(list, [this](std::int32_t k) { return !m_connectors[static_cast<std::size_t>(k)]; });
    };
    dropGoneNodes(m_keptNodes);
    dropGoneNodes(m_selfClearedNodes);
    dropGoneConnectors(m_keptConnectors);
    dropGoneConnectors(m_selfClearedPoles);
    listSelfCleared();
    // The flags the rest raises by clearing the terminals it clears here.
    std::vector<std::uint8_t> kept(nodeCount, 0);
    for (const std::int32_t k : m_keptNodes)
        kept[static_cast<std::size_t>(k)] = 1;
    m_restFlags = 0;
    for (std::size_t k = 0; k < nodeCount; ++k) {
        if (m_nodes[k] && !kept[k])
            m_restFlags |= m_nodeFlag[k];
    }
    visitEveryContact();
    m_touched.clear();
    m_followed = 0;
    m_stamp = project.topologyStamp;
    m_listData = visuals.data();
    m_listSize = visuals.size();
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
            // The on state is read at every pole: a short circuit on the
            // one before may have stopped the run and switched it off.
            if (BaseContact::poleSwitches(m_contactPoleType[static_cast<std::size_t>(p)], contact->isOn,
                                          m_connectorEnabled[c], closing))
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
        const ELEMENT_TYPE type = m_contactPoleType[static_cast<std::size_t>(p)];
        const bool closed = m_connectorEnabled[static_cast<std::size_t>(m_contactPoles[static_cast<std::size_t>(p)])];
        if (BaseContact::poleSwitches(type, on, closed, true) || BaseContact::poleSwitches(type, on, closed, false))
            return false;
    }
    return true;
}

void SpreadGraph::visitEveryContact()
{
    m_pending.clear();
    m_isPending.assign(m_contacts.size(), 0);
    for (std::size_t k = 0; k < m_contacts.size(); ++k) {
        // Not one that has gone.
        if (m_contacts[k].object) {
            m_pending.push_back(static_cast<std::int32_t>(k));
            m_isPending[k] = 1;
        }
    }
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
    const std::int32_t i = node->spreadIndex;
    return isAt(m_nodes, i, node) ? i : -1;
}

void SpreadGraph::enabledChanged(const BaseConnector& connector)
{
    const std::int32_t i = connector.spreadIndex;
    if (!isAt(m_connectors, i, &connector))
        return;
    m_connectorEnabled[static_cast<std::size_t>(i)] = connector.isEnabled;
    if (const std::int32_t contact = m_connectorContact[static_cast<std::size_t>(i)]; contact >= 0)
        markPending(contact);
}

void SpreadGraph::restAndSpread(Engine& engine, const std::vector<Element*>& sources)
{
    // The rest: those that clear themselves first, then every other value
    // in the arrays; the terminals the rest keeps are read as they are now.
    if (engine.valueWrites != m_writesSeen)
        m_inStep = false;
    for (Element* e : m_clearedByThemselves)
        e->clearValues();
    // What those rests wrote is not known; what the others hold is read.
    restArrays();
    m_raised = m_restFlags;
    spreadSources(engine, sources);
}

void SpreadGraph::updateLoads(Engine& engine, const std::vector<MLoad*>& loads) const
{
    for (std::size_t k = 0; k < loads.size() && engine.IsSimulating; ++k) {
        MLoad& load = *loads[k];
        // Asked at every load: one switched on or off may write values (a
        // coil closing a pole) or change what the graph describes.
        const bool known = m_built && m_usable && !m_overStop && m_inStep && engine.valueWrites == m_writesSeen
            && engine.mProject && current(*engine.mProject) && k < m_loads.size() && m_loads[k].object == &load
            && m_loads[k].plain;
        if (!known) {
            load.updateLoad();
            continue;
        }
        const std::int32_t first = m_loads[k].firstTerminal;
        const auto u = static_cast<std::size_t>(first);
        load.followSupply(first >= 0 && Engine::isSupplyPair(m_nodeValue[u], m_nodeValue[u + 1]));
    }
}

void SpreadGraph::restArrays()
{
    constexpr auto unknown = static_cast<VALUE>(-1);
    for (const std::int32_t i : m_selfClearedNodes)
        m_nodeWritten[static_cast<std::size_t>(i)] = unknown;
    for (const std::int32_t i : m_selfClearedConnectors)
        m_connectorWritten[static_cast<std::size_t>(i)] = unknown;
    std::fill(m_nodeValue.begin(), m_nodeValue.end(), VALUE::NONE);
    std::fill(m_connectorValue.begin(), m_connectorValue.end(), VALUE::NONE);
    for (const std::int32_t i : m_keptNodes) {
        const auto k = static_cast<std::size_t>(i);
        m_nodeValue[k] = m_nodeWritten[k] = m_nodes[k]->value;
    }
    for (const std::int32_t i : m_keptConnectors) {
        const auto k = static_cast<std::size_t>(i);
        m_connectorValue[k] = m_connectorWritten[k] = m_connectors[k]->value;
    }
}

void SpreadGraph::spreadSources(Engine& engine, const std::vector<Element*>& sources)
{
    for (std::size_t s = 0; s < sources.size() && engine.IsSimulating; ++s) {
        const auto& terminals = sources[s]->nodeList;
        for (std::size_t k = 0; k < terminals.size() && engine.IsSimulating; ++k)
            flood(engine, nodeIndex(terminals[k].get()));
    }
    if (!engine.IsSimulating)
        return;
    writeBack(engine);
    raiseFlags(engine);
}

void SpreadGraph::keepOverStop(const std::vector<std::shared_ptr<Connector>>& links)
{
    if (!m_built || !m_usable || m_overStop || links.size() != m_linkCount) {
        invalidate();
        return;
    }
    // Each link's place in the engine's order, by connector.
    std::vector<std::int32_t> order(m_connectors.size(), -1);
    m_linkSlots.clear();
    for (std::size_t i = 0; i < links.size(); ++i) {
        const std::int32_t k = links[i]->spreadIndex;
        if (!isAt(m_connectors, k, static_cast<BaseConnector*>(links[i].get()))) {
            invalidate();
            return;
        }
        order[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(i);
        m_linkSlots.push_back(k);
    }
    // The next start appends each link to its ends' lists, in the order it
    // makes them: the graph holds only where that is where they are now.
    for (const std::int32_t k : m_linkSlots) {
        for (const std::int32_t end : {m_end1[static_cast<std::size_t>(k)], m_end2[static_cast<std::size_t>(k)]}) {
            if (end < 0)
                continue;
            std::int32_t last = -1;
            const auto u = static_cast<std::size_t>(end);
            for (std::int32_t a = m_adjacencyBegin[u]; a < m_adjacencyBegin[u + 1]; ++a) {
                const std::int32_t o = order[static_cast<std::size_t>(m_adjacency[static_cast<std::size_t>(a)])];
                if ((o < 0 && last >= 0) || (o >= 0 && o < last)) {
                    invalidate();
                    return;
                }
                last = std::max(last, o);
            }
        }
    }
    for (const std::int32_t k : m_linkSlots)
        m_connectors[static_cast<std::size_t>(k)] = nullptr;
    // The stop switches contacts off and poles back.
    visitEveryContact();
    m_overStop = true;
    m_followed = 0;
    m_touched.clear();
}

bool SpreadGraph::relink(const MProject& project, const std::vector<std::shared_ptr<Connector>>& links)
{
    if (!m_overStop)
        return false;
    m_overStop = false;
    const bool edited = !current(project);
    if ((edited && project.topologyStamp != m_stamp + m_followed) || links.size() != m_linkSlots.size()) {
        invalidate();
        return false;
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
        const auto k = static_cast<std::size_t>(m_linkSlots[i]);
        const Connector& link = *links[i];
        if (!link.node1 || !link.node2 || nodeIndex(link.node1) != m_end1[k] || nodeIndex(link.node2) != m_end2[k]) {
            invalidate();
            return false;
        }
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
        const auto k = static_cast<std::size_t>(m_linkSlots[i]);
        Connector* link = links[i].get();
        link->spreadIndex = m_linkSlots[i];
        m_connectors[k] = link;
        m_connectorEnabled[k] = link->isEnabled;
        m_connectorDiode[k] = link->elementType == ELEMENT_TYPE::DIODE;
    }
    m_linkSlots.clear();
    // The links are in their places: a terminal read again finds them.
    if (edited && !catchUp(project)) {
        invalidate();
        return false;
    }
    return true;
}

void SpreadGraph::spreadAtStart(Engine& engine, const std::vector<Element*>& sources)
{
    // What the objects hold now is the edit state, which the rest's arrays
    // are: only the objects given a value are written.
    restArrays();
    m_nodeWritten = m_nodeValue;
    m_connectorWritten = m_connectorValue;
    m_inStep = true;
    m_writesSeen = engine.valueWrites;
    m_raised = 0;
    spreadSources(engine, sources);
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
        writeBack(engine);
        raiseFlags(engine);
        engine.shortCircuit();
        if (!engine.IsSimulating)
            return;
    }
}

void SpreadGraph::writeBack(const Engine& engine)
{
    if (!m_inStep) {
        for (std::size_t i = 0; i < m_nodes.size(); ++i) {
            if (m_nodes[i])
                m_nodes[i]->value = m_nodeValue[i];
        }
        for (std::size_t i = 0; i < m_connectors.size(); ++i) {
            if (m_connectors[i])
                m_connectors[i]->value = m_connectorValue[i];
        }
        m_nodeWritten = m_nodeValue;
        m_connectorWritten = m_connectorValue;
    } else {
        // A rest and re-spread mostly finds what it cleared: the objects
        // scattered over the heap are touched only where a value changed.
        for (std::size_t i = 0; i < m_nodes.size(); ++i) {
            if (m_nodeValue[i] != m_nodeWritten[i]) {
                m_nodes[i]->value = m_nodeValue[i];
                m_nodeWritten[i] = m_nodeValue[i];
            }
        }
        for (std::size_t i = 0; i < m_connectors.size(); ++i) {
            if (m_connectorValue[i] != m_connectorWritten[i]) {
                m_connectors[i]->value = m_connectorValue[i];
                m_connectorWritten[i] = m_connectorValue[i];
            }
        }
    }
    m_inStep = true;
    m_writesSeen = engine.valueWrites;
}

void SpreadGraph::raiseFlags(Engine& engine)
{
    engine.raiseRequests(m_raised);
    m_raised = 0;
}
