#include "simulation/RunGraph.h"

#include "components/BaseContact.h"
#include "components/Coils.h"
#include "model/BaseConnector.h"
#include "model/Element.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "platform/Prefetch.h"
#include "simulation/Engine.h"
#include "simulation/MLoad.h"

#include <optional>

namespace {

template <class T>
std::int32_t sizeOf(const std::vector<T>& v)
{
    return static_cast<std::int32_t>(v.size());
}

std::size_t at(std::int32_t i) { return static_cast<std::size_t>(i); }

} // namespace

// --- Building
//
// Thousands of objects lie scattered over the heap, and each is read once.
// The build reads them in passes over flat lists, each asking for the
// object a few steps ahead of the one it reads, so that the trips to memory
// overlap instead of following one another.

namespace {
constexpr std::size_t ahead = 16;
}

void RunGraph::build(const MProject& project)
{
    clear();
    const auto& visuals = project.mVisuals;
    m_listSize = visuals.size();
    m_listData = visuals.data();
    m_listBack = visuals.empty() ? nullptr : visuals.back().get();
    addComponents(visuals);
    addTerminals();
    addConnectors();
    for (Element* e : m_lists.components) {
        if (auto* contact = as<BaseContact>(e))
            addContact(*contact);
    }
}

void RunGraph::clear()
{
    m_listSize = 0;
    m_listData = nullptr;
    m_listBack = nullptr;
    m_lists.clear();
    m_nodes.clear();
    m_nature.clear();
    m_requests.clear();
    m_adjacencyBegin.clear();
    m_adjacency.clear();
    m_connectors.clear();
    m_diode.clear();
    m_end1.clear();
    m_end2.clear();
    m_contacts.clear();
    m_poleConnector.clear();
    m_poleType.clear();
    m_poleClosed.clear();
    m_requested = 0;
    m_frames.clear();
}

void RunGraph::Lists::clear()
{
    components.clear();
    sources.clear();
    supplies.clear();
    generators.clear();
    loads.clear();
    latches.clear();
    timers.clear();
}

bool RunGraph::describes(const MProject& project) const
{
    const auto& visuals = project.mVisuals;
    return visuals.size() == m_listSize && visuals.data() == m_listData
        && (visuals.empty() || visuals.back().get() == m_listBack);
}

void RunGraph::addComponents(const std::vector<std::shared_ptr<MVisual>>& visuals)
{
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        if (i + ahead < visuals.size())
            platform::prefetch(visuals[i + ahead].get());
        if (auto* e = as<Element>(visuals[i].get()))
            addComponent(*e);
    }
}

void RunGraph::addComponent(Element& e)
{
    m_lists.components.push_back(&e);
    const std::uint64_t kinds = e.kinds;
    if (kinds & Kind::SOURCE)
        m_lists.sources.push_back(&e);
    if (kinds & Kind::POWER_SUPPLY)
        m_lists.supplies.push_back(&e);
    if (kinds & Kind::GENERATOR)
        m_lists.generators.push_back(&e);
    if (kinds & Kind::LOAD)
        m_lists.loads.push_back(static_cast<MLoad*>(&e));
    if (kinds & Kind::COIL_IMPULSE)
        m_lists.latches.push_back(static_cast<CoilImpulse*>(&e));
    if (IDelayed* timer = (kinds & Kind::DELAYED) ? e.delayed() : nullptr)
        m_lists.timers.push_back(timer);
}

void RunGraph::addTerminals()
{
    m_listed.clear();
    const auto& components = m_lists.components;
    for (std::size_t j = 0; j < components.size(); ++j) {
        if (j + ahead < components.size())
            platform::prefetch(&components[j + ahead]->nodeList, sizeof components[j]->nodeList);
        const Element& e = *components[j];
        for (const auto& terminal : e.nodeList) {
            const Node& n = *terminal;
            m_nodes.add(terminal.get());
            m_nature.push_back(n.nature);
            m_requests.push_back(Node::requestOnValue(e.kinds, n.nature));
            m_adjacencyBegin.push_back(sizeOf(m_listed));
            m_listed.insert(m_listed.end(), n.baseConnectorList.begin(), n.baseConnectorList.end());
        }
    }
    m_adjacencyBegin.push_back(sizeOf(m_listed));
}

void RunGraph::addConnectors()
{
    m_adjacency.resize(m_listed.size());
    m_named1.clear();
    m_named2.clear();
    const std::size_t count = m_nodes.object.size();
    for (std::size_t k = 0; k < count; ++k) {
        const auto end = at(m_adjacencyBegin[k + 1]);
        for (std::size_t a = at(m_adjacencyBegin[k]); a < end; ++a) {
            if (a + ahead < m_listed.size())
                platform::prefetchMembers(m_listed[a + ahead]->isArrow, m_listed[a + ahead]->elementType);
            BaseConnector* c = m_listed[a];
            const std::size_t before = m_connectors.object.size();
            const std::int32_t i = m_connectors.add(c);
            if (m_connectors.object.size() > before) {
                m_diode.push_back(c->elementType == ELEMENT_TYPE::DIODE);
                m_named1.push_back(c->node1);
                m_named2.push_back(c->node2);
                m_end1.push_back(-1);
                m_end2.push_back(-1);
            }
            m_adjacency[a] = i;
            if (m_named1[at(i)] == m_nodes.object[k])
                m_end1[at(i)] = static_cast<std::int32_t>(k);
            if (m_named2[at(i)] == m_nodes.object[k])
                m_end2[at(i)] = static_cast<std::int32_t>(k);
        }
    }
}

void RunGraph::addContact(BaseContact& contact)
{
    Contact entry{&contact, false, sizeOf(m_poleConnector), 0};
    for (const auto& pole : contact.baseConnectors) {
        const std::int32_t i = m_connectors.index.find(pole.get());
        const ELEMENT_TYPE type = pole->elementType;
        // A pole at no terminal of the graph is not watched here.
        if (i < 0 || (type != ELEMENT_TYPE::NO && type != ELEMENT_TYPE::NC)) {
            entry.ownPass = true;
            continue;
        }
        m_poleConnector.push_back(i);
        m_poleType.push_back(type);
        m_poleClosed.push_back(pole->isEnabled);
    }
    entry.polesEnd = sizeOf(m_poleConnector);
    m_contacts.push_back(entry);
}

// --- Values within one operation

namespace {
// Read, Changed: the value. Conducts (what it read) and StateRead: a
// connector's isEnabled.
enum Use : std::uint8_t { Read = 1, Changed = 2, StateRead = 4, Conducts = 8 };
}

template <class Object>
std::int32_t RunGraph::Objects<Object>::add(Object* o)
{
    const auto [k, added] = index.insert(o, static_cast<std::int32_t>(object.size()));
    if (added) {
        object.push_back(o);
        value.push_back(VALUE::NONE);
        use.push_back(0);
    }
    return k;
}

template <class Object>
VALUE RunGraph::Objects<Object>::get(std::int32_t k)
{
    const std::size_t i = at(k);
    if (!(use[i] & Read)) {
        if (!use[i])
            used.push_back(k);
        use[i] |= Read;
        value[i] = object[i]->value;
    }
    return value[i];
}

template <class Object>
void RunGraph::Objects<Object>::set(std::int32_t k, VALUE v)
{
    const std::size_t i = at(k);
    if (!use[i])
        used.push_back(k);
    use[i] |= Read | Changed;
    value[i] = v;
}

template <class Object>
void RunGraph::Objects<Object>::writeBack()
{
    for (const std::int32_t k : used) {
        const std::size_t i = at(k);
        if (use[i] & Changed)
            object[i]->value = value[i];
        use[i] = 0;
    }
    used.clear();
}

template <class Object>
void RunGraph::Objects<Object>::clear()
{
    object.clear();
    index.clear();
    value.clear();
    use.clear();
    used.clear();
}

void RunGraph::setNodeValue(std::int32_t k, VALUE v)
{
    m_nodes.set(k, v);
    m_requested |= m_requests[at(k)];
}

bool RunGraph::conducts(std::int32_t c)
{
    std::uint8_t& use = m_connectors.use[at(c)];
    if (!(use & StateRead)) {
        if (!use)
            m_connectors.used.push_back(c);
        use |= StateRead;
        if (m_connectors.object[at(c)]->isEnabled)
            use |= Conducts;
    }
    return use & Conducts;
}

void RunGraph::readEveryState()
{
    for (std::size_t c = 0; c < m_connectors.object.size(); ++c) {
        if (c + ahead < m_connectors.object.size())
            platform::prefetch(&m_connectors.object[c + ahead]->isEnabled);
        conducts(static_cast<std::int32_t>(c));
    }
}

void RunGraph::readEveryValue()
{
    for (std::size_t k = 0; k < m_nodes.object.size(); ++k) {
        if (k + ahead < m_nodes.object.size())
            platform::prefetch(&m_nodes.object[k + ahead]->value);
        nodeValue(static_cast<std::int32_t>(k));
    }
    for (std::size_t c = 0; c < m_connectors.object.size(); ++c) {
        if (c + ahead < m_connectors.object.size())
            platform::prefetch(&m_connectors.object[c + ahead]->value);
        connectorValue(static_cast<std::int32_t>(c));
        conducts(static_cast<std::int32_t>(c));
    }
}

void RunGraph::end(Engine& engine)
{
    m_nodes.writeBack();
    m_connectors.writeBack();
    engine.raiseRequests(m_requested);
    m_requested = 0;
}

// --- The flood
//
// Depth first, as a recursion through Node::setValue would go: when a
// connector gives its far terminal a value, that terminal is flooded
// completely before the next connector of the current one is looked at. The
// walk keeps its own stack of terminals, so a long conducting chain (thousands
// of junctions in a large or damaged file) cannot run out of call stack.

void RunGraph::flood(Engine& engine, const Node& node)
{
    const std::int32_t k = m_nodes.index.find(&node);
    if (k < 0)
        return;
    walk(engine, k);
    end(engine);
}

void RunGraph::walk(Engine& engine, std::int32_t start)
{
    const std::size_t base = m_frames.size();
    m_frames.push_back({start, -1, m_adjacencyBegin[at(start)]});
    while (m_frames.size() > base) {
        // A short circuit deeper in the flood has stopped the run.
        if (!engine.IsSimulating) {
            m_frames.resize(base);
            return;
        }
        Frame& frame = m_frames.back();
        if (frame.next == m_adjacencyBegin[at(frame.node) + 1]) {
            m_frames.pop_back();
            continue;
        }
        const std::int32_t c = m_adjacency[at(frame.next++)];
        // It carries the value already, and so does this terminal.
        if (c == frame.via)
            continue;
        const VALUE v = carried(engine, frame.node, c);
        if (v == VALUE::NONE)
            continue;
        // The frame may move once another is pushed.
        if (const std::int32_t far = giveToEnd(engine, c, v); far >= 0)
            m_frames.push_back({far, c, m_adjacencyBegin[at(far)]});
    }
}

VALUE RunGraph::carried(Engine& engine, std::int32_t u, std::int32_t c)
{
    if (!conducts(c))
        return VALUE::NONE;
    const VALUE v = nodeValue(u);
    if (m_diode[at(c)] && !Engine::diodeConducts(v, m_nature[at(u)]))
        return VALUE::NONE;
    if (const VALUE held = connectorValue(c); held != VALUE::NONE) {
        if (v != VALUE::NONE && v != held)
            shortCircuit(engine);
        return VALUE::NONE;
    }
    if (v != VALUE::NONE)
        setConnectorValue(c, v);
    return v;
}

std::int32_t RunGraph::giveToEnd(Engine& engine, std::int32_t c, VALUE v)
{
    const std::int32_t n1 = m_end1[at(c)];
    const std::int32_t n2 = m_end2[at(c)];
    const auto valueAt = [this](std::int32_t n) { return n >= 0 ? std::optional(nodeValue(n)) : std::nullopt; };
    std::int32_t taker = -1;
    switch (Engine::twoEnds(valueAt(n1), valueAt(n2))) {
    case Engine::End::First: taker = n1; break;
    case Engine::End::Second: taker = n2; break;
    case Engine::End::Conflict: shortCircuit(engine); return -1;
    case Engine::End::Neither: return -1;
    }
    setNodeValue(taker, v);
    return taker;
}

void RunGraph::shortCircuit(Engine& engine)
{
    // The objects are brought to this step first: the stop finds them as a
    // flood over them would have left them.
    end(engine);
    engine.shortCircuit();
}

// --- Spreads and the rest

void RunGraph::spreadSources(Engine& engine)
{
    // It reaches most of the circuit: every value is read first, in order,
    // rather than one at a time as the flood comes to it.
    readEveryValue();
    walkSources(engine);
    end(engine);
}

void RunGraph::walkSources(Engine& engine)
{
    for (const Element* source : m_lists.sources) {
        for (const auto& terminal : source->nodeList) {
            if (!engine.IsSimulating)
                return;
            if (const std::int32_t k = m_nodes.index.find(terminal.get()); k >= 0)
                walk(engine, k);
        }
    }
}

void RunGraph::rest(Engine& engine, bool spread)
{
    // First what each family does besides; it writes to its own objects,
    // which this operation then reads.
    for (Element* e : m_lists.components)
        e->clearValues();
    for (std::size_t k = 0; k < m_nodes.object.size(); ++k) {
        if (m_nature[k] != NATURE::SOURCE)
            setNodeValue(static_cast<std::int32_t>(k), VALUE::NONE);
    }
    for (std::size_t c = 0; c < m_connectors.object.size(); ++c)
        setConnectorValue(static_cast<std::int32_t>(c), VALUE::NONE);
    readEveryState();
    // Within the same operation, so that a value the spread puts back where
    // the rest cleared it is written to its object once.
    if (spread)
        walkSources(engine);
    end(engine);
}

// --- The contact passes

void RunGraph::applyContactStates(Engine& engine, bool closing)
{
    // Every contact's on state is read, each from an object of its own:
    // those a few steps ahead are asked for before.
    for (std::size_t i = 0; i < m_contacts.size(); ++i) {
        if (!engine.IsSimulating)
            return;
        if (i + ahead < m_contacts.size())
            platform::prefetch(&m_contacts[i + ahead].object->isOn);
        const Contact& entry = m_contacts[i];
        if (entry.ownPass || outOfLine(entry, closing)) {
            entry.object->applyContactState(closing);
            readPoles(entry);
        }
    }
}

void RunGraph::readPoles(const Contact& entry)
{
    for (std::int32_t p = entry.polesBegin; p < entry.polesEnd; ++p)
        m_poleClosed[at(p)] = m_connectors.object[at(m_poleConnector[at(p)])]->isEnabled;
}

bool RunGraph::outOfLine(const Contact& entry, bool closing) const
{
    const bool on = entry.object->isOn;
    for (std::int32_t p = entry.polesBegin; p < entry.polesEnd; ++p) {
        if (BaseContact::poleSwitches(m_poleType[at(p)], on, m_poleClosed[at(p)] != 0, closing))
            return true;
    }
    return false;
}
