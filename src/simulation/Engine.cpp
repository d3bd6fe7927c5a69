#include "simulation/Engine.h"

#include "components/BaseCoil.h"
#include "components/BaseContact.h"
#include "editor/Manager.h"
#include "model/Connector.h"
#include "model/Element.h"
#include "model/IScreen.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "platform/Prefetch.h"
#include "simulation/MainThread.h"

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
    // Freed outside the list: a destructor must not find it half cleared.
    auto parked = std::move(m_engine.m_parkedLinks);
    m_engine.m_parkedLinks.clear();
}

// --- The flood
//
// The flood is a depth-first walk: when a connector gives its far terminal a
// value, that terminal is flooded completely before the next connector of
// the current terminal is looked at. Written as plain recursion a long
// conducting chain (thousands of junctions in a large or damaged file) would
// run out of stack, so the walk keeps its own stack of terminals: a terminal
// that takes a value (Node::acceptValue, which also raises its component's
// engine flag) gets a frame, and the loop continues with that frame, exactly
// where the recursion would. Each frame walks the copy of its terminal's
// connector list taken when the flood reached it; the copies share one
// buffer, so a flood allocates nothing once the buffer has grown.

void Engine::propagate(Node* node)
{
    if (!IsSimulating || !node)
        return;
    Busy busy(*this);
    ++valueWrites;
    const std::size_t base = m_floodFrames.size();
    pushFloodFrame(node, nullptr);
    runFlood(base);
}

void Engine::pushFloodFrame(Node* node, const BaseConnector* via)
{
    const auto& list = node->baseConnectorList;
    const std::size_t begin = m_floodTop;
    // The buffer only grows; m_floodTop marks the end of the copies in use.
    if (begin + list.size() > m_floodConnectors.size())
        m_floodConnectors.resize(std::max(begin + list.size(), 2 * m_floodConnectors.size()));
    BaseConnector** copy = m_floodConnectors.data() + begin;
    std::size_t n = 0;
    for (BaseConnector* c : list) {
        // The connector the value came through carries it already, and so
        // does this terminal now: the walk would pass it over.
        if (c == via)
            continue;
        // Every connector of the terminal is read soon: all are asked for
        // at once rather than waited for in turn.
        __builtin_prefetch(&c->value);
        copy[n++] = c;
    }
    m_floodTop = begin + n;
    m_floodFrames.push_back({node, begin, begin, m_floodTop});
}

void Engine::runFlood(std::size_t base)
{
    while (m_floodFrames.size() > base) {
        if (!IsSimulating) {
            // A short circuit has stopped the run: touch no further connector.
            m_floodTop = m_floodFrames[base].begin;
            m_floodFrames.resize(base);
            return;
        }
        FloodFrame& frame = m_floodFrames.back();
        if (frame.next == frame.end) {
            m_floodTop = frame.begin;
            m_floodFrames.pop_back();
            continue;
        }
        BaseConnector* c = m_floodConnectors[frame.next++];
        Node* node = frame.node; // frame may move once a terminal is pushed
        if (!c->isEnabled)
            continue;
        const VALUE v = node->value;
        if (c->elementType == ELEMENT_TYPE::DIODE) {
            const bool forward = (v == VALUE::PLUS && node->nature == NATURE::DIODE_P)
                || (v == VALUE::NEGATIVE && node->nature == NATURE::DIODE_N);
            if (!forward)
                continue;
        }
        if (c->value != VALUE::NONE) {
            if (v != VALUE::NONE && v != c->value)
                shortCircuit();
            continue;
        }
        c->value = v;
        if (v == VALUE::NONE)
            continue;
        Node* n1 = c->node1;
        Node* n2 = c->node2;
        Node* empty = n1 && n1->value == VALUE::NONE ? n1 : n2 && n2->value == VALUE::NONE ? n2 : nullptr;
        if (empty) {
            empty->acceptValue(v);
            pushFloodFrame(empty, c);
        } else if (n1 && n2 && n1->value != n2->value) {
            shortCircuit();
        }
    }
}

void Engine::transferValue(BaseConnector* connector, VALUE value)
{
    if (value == VALUE::NONE || !IsSimulating || !connector)
        return;
    Busy busy(*this);
    Node* n1 = connector->node1;
    Node* n2 = connector->node2;
    if (n1 && n1->value == VALUE::NONE) {
        n1->setValue(value);
        return;
    }
    if (n2 && n2->value == VALUE::NONE) {
        n2->setValue(value);
        return;
    }
    if (n1 && n2 && n1->value != n2->value)
        shortCircuit();
}

void Engine::retractMotorProbe(Node* node)
{
    if (!IsSimulating || !node)
        return;
    ++valueWrites;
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
    std::vector<Element*> arrows;
    for (const auto& v : mProject->mVisuals) {
        if (v->kinds & (Kind::ARROW_SOURCE | Kind::ARROW_DESTINATION))
            arrows.push_back(static_cast<Element*>(v.get()));
    }
    linkArrows(arrows);
}

void Engine::linkArrows(const std::vector<Element*>& arrows)
{
    if (!mProject)
        return;
    // The first source of each tag and number, found in one pass instead of
    // searching the list from the start for every destination.
    QHash<std::pair<QString, QString>, Node*> firstSource;
    for (Element* arrow : arrows) {
        if (!(arrow->kinds & Kind::ARROW_SOURCE))
            continue;
        Node* terminal = arrow->node(0);
        const std::pair<QString, QString> key{arrow->tag, arrow->number};
        if (terminal && !firstSource.contains(key))
            firstSource.insert(key, terminal);
    }
    if (firstSource.isEmpty())
        return;
    // Followed by the spread graph itself (SpreadGraph::relink).
    const BaseConnector::HiddenLinkChanges linking;
    for (Element* arrow : arrows) {
        if (!(arrow->kinds & Kind::ARROW_DESTINATION))
            continue;
        Node* terminal = arrow->node(0);
        if (!terminal)
            continue;
        if (Node* source = firstSource.value({arrow->tag, arrow->number}, nullptr))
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
    m_keptBindings.clear();
    m_bindingsKept = false;
    if (!mProject)
        return;
    m_boundForList = true;
    m_boundAtTagStamp = MVisual::tagStamp();
    const auto& visuals = mProject->mVisuals;
    // Thousands of objects lie scattered over the heap. They are read in
    // stages, each asking a few steps ahead for what it reads next (an
    // object's type, then its tagNumber and that text), so that the trips to
    // memory overlap instead of being waited for one by one.
    constexpr std::size_t ahead = 16;
    std::vector<std::size_t> controlled;
    std::vector<std::pair<std::size_t, std::vector<std::weak_ptr<BaseContactControlled>>*>> controlling;
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        if (i + ahead < visuals.size())
            platform::prefetch(visuals[i + ahead].get());
        MVisual* v = visuals[i].get();
        if (is<BaseContactControlled>(v))
            controlled.push_back(i);
        if (auto* list = boundContacts(v))
            controlling.emplace_back(i, list);
    }
    const auto askForTag = [&visuals](std::size_t i, bool text) {
        const QString& tagNumber = visuals[i]->tagNumber;
        if (text)
            platform::prefetch(tagNumber.constData());
        else
            platform::prefetch(&tagNumber, sizeof tagNumber);
    };

    // The controlled contacts by the hash of their tagNumber, in project
    // order within one hash: one sorted list instead of a table of lists,
    // each of its own allocation.
    struct Keyed {
        std::size_t hash;
        std::size_t index;
        bool operator<(const Keyed& o) const { return hash < o.hash || (hash == o.hash && index < o.index); }
    };
    std::vector<Keyed> byHash;
    byHash.reserve(controlled.size());
    for (std::size_t k = 0; k < controlled.size(); ++k) {
        if (k + 2 * ahead < controlled.size())
            askForTag(controlled[k + 2 * ahead], false);
        if (k + ahead < controlled.size())
            askForTag(controlled[k + ahead], true);
        byHash.push_back({qHash(visuals[controlled[k]]->tagNumber), controlled[k]});
    }
    std::sort(byHash.begin(), byHash.end());
    std::vector<std::size_t> found;
    for (std::size_t k = 0; k < controlling.size(); ++k) {
        if (k + 2 * ahead < controlling.size()) {
            askForTag(controlling[k + 2 * ahead].first, false);
            platform::prefetch(controlling[k + 2 * ahead].second, sizeof *controlling[k + 2 * ahead].second);
        }
        if (k + ahead < controlling.size())
            askForTag(controlling[k + ahead].first, true);
        const auto& [i, list] = controlling[k];
        const QString& tagNumber = visuals[i]->tagNumber;
        const std::size_t hash = qHash(tagNumber);
        auto it = std::lower_bound(byHash.begin(), byHash.end(), Keyed{hash, 0});
        found.clear();
        for (; it != byHash.end() && it->hash == hash; ++it) {
            if (visuals[it->index]->tagNumber == tagNumber)
                found.push_back(it->index);
        }
        list->reserve(list->size() + found.size());
        for (const std::size_t c : found)
            list->emplace_back(std::static_pointer_cast<BaseContactControlled>(visuals[c]));
    }
}

void Engine::bindContactsAtStart()
{
    // Binding anew hashes every tag and copies a reference to every contact,
    // each a trip to memory at thousands of objects; what the stop kept is
    // the same while the list and the tags are.
    if (!m_bindingsKept || m_boundAtTagStamp != MVisual::tagStamp()) {
        bindContacts();
        return;
    }
    for (KeptBinding& kept : m_keptBindings) {
        // Emptied by the stop, so the kept list can take its place whole.
        if (kept.list->empty())
            *kept.list = std::move(kept.contacts);
        else
            kept.list->insert(kept.list->end(), std::make_move_iterator(kept.contacts.begin()),
                              std::make_move_iterator(kept.contacts.end()));
    }
    m_keptBindings.clear();
    m_bindingsKept = false;
}

void Engine::listChanged()
{
    spreadGraph.invalidate();
    dropKeptBindings();
}

void Engine::objectFollowed(const MVisual& object)
{
    if (is<BaseCoil>(&object) || is<BaseContactController>(&object) || is<BaseContactControlled>(&object))
        dropKeptBindings();
}

void Engine::dropKeptBindings()
{
    m_keptBindings.clear();
    m_bindingsKept = false;
    m_boundForList = false;
}

void Engine::rest()
{
    if (!CanRest || !mProject)
        return;
    Busy busy(*this);
    ++valueWrites;
    const auto& visuals = mProject->mVisuals;
    for (std::size_t i = 0; i < visuals.size(); ++i)
        visuals[i]->clearValues();
    CanRest = false;
    CanUpdateGen = true;
    CanUpdateDraw = true;
    CanStartSimulation = true;
}

bool Engine::restAndSpread(const std::vector<Element*>& sources)
{
    if (!CanRest || !mProject || !IsSimulating || !useSpreadGraph || !spreadGraph.ready(*mProject))
        return false;
    Busy busy(*this);
    CanRest = false;
    CanUpdateGen = true;
    CanUpdateDraw = true;
    spreadGraph.restAndSpread(*this, sources);
    CanStartSimulation = false;
    return true;
}

void Engine::spreadAtStart(const std::vector<Element*>& sources)
{
    if (!IsSimulating || !mProject)
        return;
    // Over the graph kept from the last run where it still holds, else over
    // one built now: reading every object once in list order and writing
    // back only those given a value costs less than a flood over the
    // objects, each step of which waits for the one before to come from
    // memory.
    if (useSpreadGraph && (spreadGraph.relink(*mProject, hiddenLinks) || spreadGraph.ready(*mProject))) {
        Busy busy(*this);
        spreadGraph.spreadAtStart(*this, sources);
        return;
    }
    propagateSources(&sources);
}

void Engine::propagateSources(const std::vector<Element*>* sources)
{
    if (!IsSimulating || !mProject)
        return;
    Busy busy(*this);
    const auto spread = [this](Element& source) {
        const auto& terminals = source.nodeList;
        for (std::size_t k = 0; k < terminals.size(); ++k)
            propagate(terminals[k].get());
    };
    if (sources) {
        for (std::size_t i = 0; i < sources->size() && IsSimulating; ++i)
            spread(*(*sources)[i]);
        return;
    }
    const auto& visuals = mProject->mVisuals;
    for (std::size_t i = 0; i < visuals.size() && IsSimulating; ++i) {
        if (visuals[i]->kinds & Kind::SOURCE)
            spread(*static_cast<Element*>(visuals[i].get()));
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
    // The spread graph kept over the stop follows them itself.
    const BaseConnector::HiddenLinkChanges unlinking;
    auto& visuals = mProject->mVisuals;
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        MVisual* v = visuals[i].get();
        if (!(v->kinds & Kind::ARROW_SOURCE))
            continue;
        const Element* arrow = as<Element>(v);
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
    // links it removes stay alive until that walk has ended.
    Busy busy(*this);
    auto& visuals = mProject->mVisuals;

    // The graph is kept for the next run without the links, which it then
    // follows itself.
    if (useSpreadGraph)
        spreadGraph.keepOverStop(hiddenLinks);
    else
        spreadGraph.invalidate();
    removeHiddenLinks();

    // Emptied before the reset, so switching coils and controllers off
    // reaches no contact. Kept for the next start where they still hold;
    // a run whose passes walk the objects (the reference) binds anew.
    m_keptBindings.clear();
    m_bindingsKept = useSpreadGraph && m_boundForList && m_boundAtTagStamp == MVisual::tagStamp();
    for (const auto& v : visuals) {
        auto* list = boundContacts(v.get());
        if (!list)
            continue;
        if (m_bindingsKept)
            m_keptBindings.push_back({list, std::move(*list)});
        list->clear();
    }

    // Still simulating here, so the flags the reset raises stay set for the
    // next run.
    for (std::size_t i = 0; i < visuals.size(); ++i)
        visuals[i]->resetState();

    IsSimulating = false;
    if (mProject->manager)
        mProject->manager->mode = MODE::EDIT;
    CanUpdateDraw = false;
    CanStartSimulation = false;
    CanRest = false;
    mProject->requestRedraw();
}
