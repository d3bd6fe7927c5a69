#include "simulation/Engine.h"

#include "components/BaseCoil.h"
#include "components/BaseContact.h"
#include "editor/Manager.h"
#include "model/Connector.h"
#include "model/Element.h"
#include "model/IScreen.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "simulation/MainThread.h"
#include "simulation/RunGraph.h"

#include <QHash>

#include <algorithm>

Engine::Engine(MProject* project)
    : mProject(project)
{
}

Engine::~Engine()
{
    // Links still listed at their terminals must leave those lists with us.
    // Taken out of the member first: each removal gives its link up again.
    const auto links = std::move(hiddenLinks);
    hiddenLinks.clear();
    for (const auto& link : links)
        link->remove();
}

void Engine::raiseRequests(std::uint8_t requests)
{
    if (requests & RequestLatch)
        CanUpdateCoilLatch = true;
    if (requests & RequestLoads)
        CanUpdateLoads = true;
    if (requests & RequestSupply)
        CanUpdatePowerSupply = true;
    if (requests & RequestGen)
        CanUpdateGen = true;
}

// --- Walk guard

Engine::Busy::Busy(Engine& engine)
    : m_engine(engine)
{
    ++m_engine.m_busy;
}

Engine::Busy::~Busy()
{
    if (--m_engine.m_busy > 0)
        return;
    // Freed outside the members: a destructor must not find them half cleared.
    auto parked = std::move(m_engine.m_parkedLinks);
    m_engine.m_parkedLinks.clear();
    m_engine.recycleGraphs();
}

// --- The run's graph

RunGraph* Engine::runGraph()
{
    if (!IsSimulating || m_stopping || !mProject)
        return nullptr;
    if (m_graph && (m_busy > 0 || m_graph->describes(*mProject)))
        return m_graph.get();
    retireGraph();
    m_graph = m_spareGraph ? std::move(m_spareGraph) : std::make_unique<RunGraph>();
    m_graph->build(*mProject);
    ++m_graphsBuilt;
    return m_graph.get();
}

void Engine::dropGraph() { retireGraph(); }

void Engine::retireGraph()
{
    if (!m_graph)
        return;
    // A walk may still be on it (a stop from inside a pass).
    m_retiredGraphs.push_back(std::move(m_graph));
    if (m_busy == 0)
        recycleGraphs();
}

void Engine::recycleGraphs()
{
    // Emptied outside the member: a destructor must not find it half cleared.
    auto retired = std::move(m_retiredGraphs);
    m_retiredGraphs.clear();
    for (auto& graph : retired) {
        graph->clear();
        m_spareGraph = std::move(graph);
    }
}

// --- Values

void Engine::propagate(Node* node)
{
    if (!IsSimulating || !node)
        return;
    if (RunGraph* graph = runGraph()) {
        Busy busy(*this);
        graph->flood(*this, *node);
    }
}

bool Engine::diodeConducts(VALUE v, NATURE from)
{
    return (v == VALUE::PLUS && from == NATURE::DIODE_P) || (v == VALUE::NEGATIVE && from == NATURE::DIODE_N);
}

Engine::End Engine::twoEnds(std::optional<VALUE> first, std::optional<VALUE> second)
{
    if (first == VALUE::NONE)
        return End::First;
    if (second == VALUE::NONE)
        return End::Second;
    return first && second && *first != *second ? End::Conflict : End::Neither;
}

void Engine::transferValue(BaseConnector* connector, VALUE value)
{
    if (value == VALUE::NONE || !IsSimulating || !connector)
        return;
    Busy busy(*this);
    Node* n1 = connector->node1;
    Node* n2 = connector->node2;
    const auto valueAt = [](const Node* n) { return n ? std::optional(n->value) : std::nullopt; };
    switch (twoEnds(valueAt(n1), valueAt(n2))) {
    case End::First: n1->setValue(value); break;
    case End::Second: n2->setValue(value); break;
    case End::Conflict: shortCircuit(); break;
    case End::Neither: break;
    }
}

void Engine::retractMotorProbe(Node* node)
{
    if (!IsSimulating || !node)
        return;
    // Depth first with its own stack, like the flood. Nothing here raises a
    // flag or changes a list, so the terminals' own lists are walked.
    const std::size_t base = m_retractFrames.size();
    m_retractFrames.push_back({node, 0});
    while (m_retractFrames.size() > base) {
        RetractFrame& frame = m_retractFrames.back();
        const auto& list = frame.node->baseConnectorList;
        if (frame.next >= list.size()) {
            m_retractFrames.pop_back();
            continue;
        }
        BaseConnector* c = list[frame.next++];
        if (!c->isEnabled || c->value != VALUE::MOTOR)
            continue;
        c->value = VALUE::NONE;
        Node* end = c->node1 && c->node1->value == VALUE::MOTOR ? c->node1
            : c->node2 && c->node2->value == VALUE::MOTOR      ? c->node2
                                                               : nullptr;
        if (!end)
            continue;
        end->value = VALUE::NONE;
        m_retractFrames.push_back({end, 0});
    }
}

void Engine::shortCircuit()
{
    // Once per run: whatever is still walking finds the run stopped.
    if (!IsSimulating || !mProject)
        return;
    Busy busy(*this);
    IScreen* screen = mProject->screen();
    if (mProject->manager)
        mProject->manager->stopSimulation(screen);
    else if (mProject->mainThread)
        mProject->mainThread->stopRun();
    else
        stopSimulation();
    if (screen)
        screen->showShortedAlert();
}

bool Engine::isSupplyPair(VALUE a, VALUE b)
{
    const auto alternating = [](VALUE v) {
        return v == VALUE::L1 || v == VALUE::L2 || v == VALUE::L3 || v == VALUE::N;
    };
    const auto direct = [](VALUE v) { return v == VALUE::PLUS || v == VALUE::NEGATIVE; };
    if (a == b)
        return false;
    return (alternating(a) && alternating(b)) || (direct(a) && direct(b));
}

void Engine::rest() { serveRest(false); }

void Engine::restAndSpread() { serveRest(true); }

void Engine::serveRest(bool spread)
{
    RunGraph* graph = CanRest && IsSimulating ? runGraph() : nullptr;
    if (!graph)
        return;
    Busy busy(*this);
    CanRest = false;
    CanUpdateGen = true;
    CanUpdateDraw = true;
    graph->rest(*this, spread);
    // Unless it has been done with the rest, the same tick spreads again.
    CanStartSimulation = !spread;
}

void Engine::spreadSources()
{
    if (RunGraph* graph = runGraph()) {
        Busy busy(*this);
        graph->spreadSources(*this);
    }
}

// --- Run preparation and stop

void Engine::clearSelection()
{
    Manager* m = mProject ? mProject->manager.get() : nullptr;
    if (!m)
        return;
    const std::shared_ptr<Node> wireEnd = m->node1.lock();
    if (auto selected = m->currentSlc.lock())
        selected->setSelected(false);
    m->currentSlc.reset();
    if (wireEnd) {
        wireEnd->IsPressed = false;
        m->currentSlc.reset();
    }
}

void Engine::linkArrows()
{
    if (!mProject)
        return;
    // The first source of each tag and number, found in one pass instead of
    // searching the list from the start for every destination.
    const auto& visuals = mProject->mVisuals;
    QHash<std::pair<QString, QString>, Node*> firstSource;
    for (const auto& v : visuals) {
        const auto* arrow = (v->kinds & Kind::ARROW_SOURCE) ? as<Element>(v.get()) : nullptr;
        Node* terminal = arrow ? arrow->node(0) : nullptr;
        if (terminal && !firstSource.contains({arrow->tag, arrow->number}))
            firstSource.insert({arrow->tag, arrow->number}, terminal);
    }
    for (const auto& v : visuals) {
        const auto* arrow = (v->kinds & Kind::ARROW_DESTINATION) ? as<Element>(v.get()) : nullptr;
        Node* terminal = arrow ? arrow->node(0) : nullptr;
        if (Node* source = terminal ? firstSource.value({arrow->tag, arrow->number}, nullptr) : nullptr)
            addHiddenLink(terminal, source);
    }
}

namespace {

// The contacts a coil or a controller switches; null for other objects.
std::vector<std::weak_ptr<BaseContactControlled>>* boundContacts(MVisual* v)
{
    if (auto* coil = as<BaseCoil>(v))
        return &coil->contacts;
    if (auto* controller = as<BaseContactController>(v))
        return &controller->contacts;
    return nullptr;
}

} // namespace

void Engine::bindContacts()
{
    if (!mProject)
        return;
    // The controlled contacts of each tagNumber, in project order: one hash
    // of each text instead of a comparison of every coil with every contact.
    const auto& visuals = mProject->mVisuals;
    QHash<QString, std::vector<std::weak_ptr<BaseContactControlled>>> byTag;
    for (const auto& v : visuals) {
        if (is<BaseContactControlled>(v.get()))
            byTag[v->tagNumber].push_back(std::static_pointer_cast<BaseContactControlled>(v));
    }
    for (const auto& v : visuals) {
        auto* list = boundContacts(v.get());
        const auto found = list ? byTag.constFind(v->tagNumber) : byTag.cend();
        if (found != byTag.cend())
            list->insert(list->end(), found->begin(), found->end());
    }
}

Connector* Engine::addHiddenLink(Node* destination, Node* source)
{
    auto link = std::make_shared<Connector>(mProject, destination, source);
    link->isArrow = true;
    hiddenLinks.push_back(link);
    return link.get();
}

void Engine::releaseHiddenLink(Connector* link)
{
    const auto owned = std::find_if(hiddenLinks.begin(), hiddenLinks.end(),
                                    [link](const std::shared_ptr<Connector>& l) { return l.get() == link; });
    if (owned == hiddenLinks.end())
        return;
    std::shared_ptr<Connector> released = std::move(*owned);
    hiddenLinks.erase(owned);
    if (m_busy > 0)
        m_parkedLinks.push_back(std::move(released));
}

void Engine::parkHiddenLink(Connector* link)
{
    // Alive until it has left its terminals, whoever lets go of it first.
    const auto keep = link->weak_from_this().lock();
    releaseHiddenLink(link);
    link->remove();
}

void Engine::removeHiddenLinks()
{
    for (const auto& v : mProject->mVisuals) {
        const Element* arrow = (v->kinds & Kind::ARROW_SOURCE) ? as<Element>(v.get()) : nullptr;
        Node* terminal = arrow ? arrow->node(0) : nullptr;
        if (!terminal)
            continue;
        const std::vector<BaseConnector*> listed = terminal->baseConnectorList;
        for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
            if (!(*it)->isArrow)
                continue;
            if (auto* link = as<Connector>(*it))
                parkHiddenLink(link);
            else
                (*it)->remove();
        }
    }
    // Links exist only while simulating, also one whose source is gone.
    while (!hiddenLinks.empty())
        parkHiddenLink(hiddenLinks.back().get());
}

void Engine::stopSimulation()
{
    if (!IsSimulating || !mProject)
        return;
    // A stop may come from inside a flood or a pass (a short circuit): the
    // links it removes and the graph it drops stay alive until that walk has
    // ended.
    Busy busy(*this);
    m_stopping = true;
    retireGraph();
    removeHiddenLinks();
    auto& visuals = mProject->mVisuals;
    // Emptied before the reset, so switching coils and controllers off
    // reaches no contact.
    for (const auto& v : visuals) {
        if (auto* list = boundContacts(v.get()))
            list->clear();
    }
    // Still simulating here, so the flags the reset raises stay set for the
    // next run.
    for (std::size_t i = 0; i < visuals.size(); ++i)
        visuals[i]->resetState();

    IsSimulating = false;
    m_stopping = false;
    if (mProject->manager)
        mProject->manager->mode = MODE::EDIT;
    CanUpdateDraw = false;
    CanStartSimulation = false;
    CanRest = false;
    mProject->requestRedraw();
}
