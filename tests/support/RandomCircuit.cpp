#include "support/RandomCircuit.h"

#include "support/Circuit.h"
#include "support/ObjectWalk.h"

#include "components/Catalogue.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace randomcircuit {

namespace {

using Kind_ = Action::Kind;
using P = POSITION_SWITCH;

// SplitMix64: the same seed gives the same script with any standard library.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 <= result < n.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool oneIn(int n) { return below(n) == 0; }

private:
    std::uint64_t m_state;
};

// What the generator needs to know of a catalogue class.
struct ClassInfo {
    QString name;
    QString tag;
    std::uint64_t kinds = 0;
    int terminals = 0;
    std::int64_t maxAdd = 1;
};

const std::vector<ClassInfo>& catalogue()
{
    static const std::vector<ClassInfo> classes = [] {
        std::vector<ClassInfo> out;
        CircuitFixture scratch;
        for (const QString& name : Catalogue::classNames()) {
            const std::shared_ptr<Element> e = Catalogue::create(name, scratch.project.get(), 0, 0);
            out.push_back({name, e->tag, e->kinds, static_cast<int>(e->nodeList.size()), e->maxAdd});
            e->remove();
        }
        return out;
    }();
    return classes;
}

const ClassInfo* findClass(const QString& name)
{
    for (const ClassInfo& c : catalogue())
        if (c.name == name)
            return &c;
    return nullptr;
}

// The positions the editor's position bar offers, toggle by toggle.
struct PositionBar {
    const char* className;
    P positions[3];
};
constexpr PositionBar positionBars[] = {
    {"SwitchC_3P", {P::I, P::II, P::III}},
    {"SwitchC_3P_O", {P::I, P::O, P::II}},
    {"Generator3", {P::AUTO, P::ON, P::OFF}},
};

const PositionBar* positionBar(const QString& className)
{
    for (const PositionBar& b : positionBars)
        if (className == QLatin1String(b.className))
            return &b;
    return nullptr;
}

// What a tap during a run does to a component that is not on a position
// bar: a push button is held, a switch toggles.
bool isPressable(const ClassInfo& c)
{
    return (c.kinds & (Kind::BUTTON | Kind::SWITCH)) && !positionBar(c.name);
}

QString positionName(P p)
{
    static const char* const names[] = {"NONE", "O", "I", "II", "III", "I2II", "II2I", "I2III", "III2I", "AUTO", "ON", "OFF"};
    return QString::fromLatin1(names[static_cast<int>(p)]);
}

QString valueName(VALUE v)
{
    static const char* const names[] = {"NONE", "L1", "L2", "L3", "N", "PLUS", "NEGATIVE", "ZERO", "PE", "MOTOR"};
    return QString::fromLatin1(names[static_cast<int>(v)]);
}

QString name(int id) { return QStringLiteral("C%1").arg(id); }

// A component's line of the circuit description. The fixture reads a number
// only after a tag: a class without a tag keeps its number.
QString partLine(const Part& p)
{
    if (p.tag.isEmpty())
        return QStringLiteral("%1 = %2").arg(name(p.id), p.className);
    return QStringLiteral("%1 = %2 %3 %4").arg(name(p.id), p.className, p.tag, p.number);
}

// The script's call on the fixture for a wire.
QString wireCall(const char* method, const Wire& w)
{
    return QStringLiteral("c.%1(\"%2\", %3, \"%4\", %5);")
        .arg(QLatin1String(method), name(w.from))
        .arg(w.fromTerminal)
        .arg(name(w.to))
        .arg(w.toTerminal);
}

const Part& partOf(const Script& s, int id)
{
    return *std::find_if(s.parts.begin(), s.parts.end(), [id](const Part& p) { return p.id == id; });
}

// Tags beside each class's own, so that coils and controllers now and then
// bind contacts of another family.
const char* const otherTags[] = {"-K", "-S", "-KT", "-Q", "-REF"};

} // namespace

// --- Generating

namespace {

// How often each action comes, out of 100: mostly ticks and taps, now and
// then a deletion, and starts often enough to run again after a short.
struct ActionWeight {
    Action::Kind kind;
    int weight;
};
constexpr ActionWeight actionWeights[] = {
    {Kind_::Tick, 26}, {Kind_::Press, 20}, {Kind_::Release, 10}, {Kind_::Position, 8}, {Kind_::Delete, 4},
    {Kind_::Start, 12}, {Kind_::Stop, 8}, {Kind_::Add, 3}, {Kind_::Wire, 3}, {Kind_::Unwire, 3}, {Kind_::Retag, 3},
};
// Ticks of one tick action: 1 to this many.
constexpr int mostTicks = 24;
// Actions of a script, the first start and the last stop included.
constexpr int actionCount = 100;

std::vector<Part> randomParts(Random& random, int components)
{
    const auto& classes = catalogue();
    std::vector<Part> parts;
    std::map<QString, std::int64_t> added;
    for (int tries = 0; static_cast<int>(parts.size()) < components && tries < 100 * components; ++tries) {
        const ClassInfo& c = classes[static_cast<std::size_t>(random.below(static_cast<int>(classes.size())))];
        // Every supply point of another potential is one more short circuit
        // waiting: drawn a sixth as often, most runs go on for a while.
        if ((c.kinds & Kind::SOURCE) && !random.oneIn(6))
            continue;
        // As many as the editor lets one circuit hold.
        if (added[c.name] >= c.maxAdd || c.terminals == 0)
            continue;
        ++added[c.name];
        Part part;
        part.id = static_cast<int>(parts.size()) + 1;
        part.className = c.name;
        part.tag = random.oneIn(6) ? QString::fromLatin1(otherTags[random.below(static_cast<int>(std::size(otherTags)))]) : c.tag;
        if (!part.tag.isEmpty())
            part.number = QString::number(1 + random.below(3));
        parts.push_back(part);
    }
    return parts;
}

std::vector<Wire> randomWires(Random& random, const std::vector<Part>& parts, int count)
{
    std::vector<Wire> wires;
    std::set<std::pair<std::pair<int, int>, std::pair<int, int>>> wired;
    const auto anyPart = [&]() -> const Part& { return parts[static_cast<std::size_t>(random.below(static_cast<int>(parts.size())))]; };
    for (int tries = 0; static_cast<int>(wires.size()) < count && tries < 20 * count; ++tries) {
        const Part& a = anyPart();
        const Part& b = anyPart();
        const Wire w{a.id, 1 + random.below(findClass(a.className)->terminals), b.id,
                     1 + random.below(findClass(b.className)->terminals)};
        const std::pair<int, int> from{w.from, w.fromTerminal}, to{w.to, w.toTerminal};
        // The editor makes no wire from a terminal to itself, nor a second
        // one between the same two terminals.
        if (from == to || wired.count({from, to}) || wired.count({to, from}))
            continue;
        wired.insert({from, to});
        wires.push_back(w);
    }
    return wires;
}

Action::Kind randomKind(Random& random)
{
    int roll = random.below(100);
    for (const ActionWeight& w : actionWeights) {
        if (roll < w.weight)
            return w.kind;
        roll -= w.weight;
    }
    return Kind_::Tick;
}

std::vector<Action> randomActions(Random& random, const std::vector<Part>& parts, const std::vector<Wire>& wires)
{
    std::vector<int> pressable, positioned, alive, later;
    const auto join = [&](const Part& p) {
        alive.push_back(p.id);
        if (isPressable(*findClass(p.className)))
            pressable.push_back(p.id);
        if (positionBar(p.className))
            positioned.push_back(p.id);
    };
    for (const Part& p : parts) {
        if (p.later)
            later.push_back(p.id);
        else
            join(p);
    }
    const auto pick = [&](const std::vector<int>& ids) { return ids[static_cast<std::size_t>(random.below(static_cast<int>(ids.size())))]; };
    const auto isAlive = [&](int id) { return std::find(alive.begin(), alive.end(), id) != alive.end(); };

    std::vector<Action> actions{{Kind_::Start}};
    while (static_cast<int>(actions.size()) < actionCount - 1) {
        Action a;
        a.kind = randomKind(random);
        if (a.kind == Kind_::Tick)
            a.ticks = 1 + random.below(mostTicks);
        if (a.kind == Kind_::Press || a.kind == Kind_::Position) {
            const auto& targets = a.kind == Kind_::Press ? pressable : positioned;
            if (targets.empty())
                continue;
            a.component = pick(targets);
            if (!isAlive(a.component))
                continue;
            if (a.kind == Kind_::Position)
                a.position = positionBar(parts[static_cast<std::size_t>(a.component - 1)].className)->positions[random.below(3)];
        } else if (a.kind == Kind_::Delete) {
            if (alive.size() <= 1)
                continue;
            a.component = pick(alive);
            alive.erase(std::find(alive.begin(), alive.end(), a.component));
        } else if (a.kind == Kind_::Wire) {
            // Between any two terminals; one the circuit has already is
            // left out when run.
            const Part& from = parts[static_cast<std::size_t>(pick(alive) - 1)];
            const Part& to = parts[static_cast<std::size_t>(pick(alive) - 1)];
            a.wire = {from.id, 1 + random.below(findClass(from.className)->terminals), to.id,
                      1 + random.below(findClass(to.className)->terminals)};
        } else if (a.kind == Kind_::Add) {
            if (later.empty())
                continue;
            a.component = later.front();
            later.erase(later.begin());
            join(parts[static_cast<std::size_t>(a.component - 1)]);
        } else if (a.kind == Kind_::Unwire) {
            // One of the circuit's first wires, or one drawn since.
            std::vector<Wire> drawn = wires;
            for (const Action& before : actions) {
                if (before.kind == Kind_::Wire)
                    drawn.push_back(before.wire);
            }
            if (drawn.empty())
                continue;
            a.wire = drawn[static_cast<std::size_t>(random.below(static_cast<int>(drawn.size())))];
        } else if (a.kind == Kind_::Retag) {
            const Part& p = parts[static_cast<std::size_t>(pick(alive) - 1)];
            if (p.tag.isEmpty())
                continue;
            a.component = p.id;
            a.tag = QString::fromLatin1(otherTags[random.below(static_cast<int>(std::size(otherTags)))]);
            a.number = QString::number(1 + random.below(3));
        }
        actions.push_back(a);
        // A component added is wired at once, as a person would: each of
        // its terminals to one of any component.
        if (a.kind == Kind_::Add) {
            const Part& added = parts[static_cast<std::size_t>(a.component - 1)];
            for (int t = 1; t <= findClass(added.className)->terminals; ++t) {
                const Part& to = parts[static_cast<std::size_t>(pick(alive) - 1)];
                Action w;
                w.kind = Kind_::Wire;
                w.wire = {added.id, t, to.id, 1 + random.below(findClass(to.className)->terminals)};
                actions.push_back(w);
            }
        }
    }
    actions.push_back({Kind_::Stop});
    return actions;
}

} // namespace

Script generate(std::uint64_t seed, int components)
{
    Random random(seed);
    Script s;
    s.seed = seed;
    // About one in eight more, added between runs.
    s.parts = randomParts(random, components + components / 8 + 1);
    for (std::size_t i = static_cast<std::size_t>(components); i < s.parts.size(); ++i)
        s.parts[i].later = true;
    std::vector<Part> built(s.parts.begin(), s.parts.begin() + std::min<std::ptrdiff_t>(components, static_cast<std::ptrdiff_t>(s.parts.size())));
    s.wires = randomWires(random, built, static_cast<int>(built.size()));
    s.actions = randomActions(random, s.parts, s.wires);
    return s;
}

// --- Running and checking

namespace {

// The running circuit of a script, with the names of the components still
// in it; run by the engine, or with `objectWalk` over the objects themselves.
class Run {
public:
    explicit Run(const Script& script, bool objectWalk = false)
        : m_objectWalk(objectWalk)
    {
        if (objectWalk)
            objectwalk::install(*c.project);
        for (const Part& p : script.parts) {
            if (p.later)
                continue;
            c.build(partLine(p));
            m_alive[p.id] = &c[name(p.id)];
            m_built.insert(p.id);
        }
        for (const Wire& w : script.wires) {
            const Element* a = element(w.from);
            const Element* b = element(w.to);
            if (a && b && a->node(static_cast<std::size_t>(w.fromTerminal - 1)) && b->node(static_cast<std::size_t>(w.toTerminal - 1)))
                c.wire(name(w.from), w.fromTerminal, name(w.to), w.toTerminal);
        }
        recordEditState();
    }

    // The edit state every stop must come back to.
    void recordEditState()
    {
        forEachConnector([this](const Node&, const BaseConnector& k) { m_restEnabled[&k] = k.isEnabled; });
        for (const auto& [id, e] : m_alive)
            for (const auto& n : e->nodeList)
                m_editValues[n.get()] = n->value;
    }

    // Adds a component not built with the circuit, once.
    void add(const Part& p)
    {
        if (!m_built.insert(p.id).second)
            return;
        c.build(partLine(p));
        m_alive[p.id] = &c[name(p.id)];
        recordEditState();
    }

    Circuit c;

    void start()
    {
        if (m_objectWalk)
            objectwalk::start(*c.project, c.screen.get());
        else
            c.start();
    }

    void tick()
    {
        if (!m_objectWalk) {
            c.tick();
            return;
        }
        c.clock += Circuit::tickSeconds;
        objectwalk::tick(*c.project);
    }

    Element* element(int id) const
    {
        const auto it = m_alive.find(id);
        return it == m_alive.end() ? nullptr : it->second;
    }

    // Whether both ends are terminals of components still in the circuit,
    // not the same one and not joined by a wire already, as the editor
    // would let a wire be drawn.
    bool canWire(const Wire& w) const
    {
        const Element* a = element(w.from);
        const Element* b = element(w.to);
        const Node* x = a ? a->node(static_cast<std::size_t>(w.fromTerminal - 1)) : nullptr;
        const Node* y = b ? b->node(static_cast<std::size_t>(w.toTerminal - 1)) : nullptr;
        if (!x || !y || x == y)
            return false;
        return std::none_of(x->baseConnectorList.begin(), x->baseConnectorList.end(), [&](const BaseConnector* k) {
            return (k->kinds & Kind::WIRE) && (k->node1 == y || k->node2 == y);
        });
    }

    // Deletes the wire between the two terminals, here and in the reference.
    void unwire(Run& reference, const Wire& w)
    {
        const QString from = name(w.from);
        const QString to = name(w.to);
        const Node& a = c.terminal(from, w.fromTerminal);
        const Node& b = c.terminal(to, w.toTerminal);
        for (const BaseConnector* k : a.baseConnectorList) {
            if ((k->kinds & Kind::WIRE) && (k->node1 == &b || k->node2 == &b))
                m_restEnabled.erase(k);
        }
        if (c.unwire(from, w.fromTerminal, to, w.toTerminal))
            reference.c.unwire(from, w.fromTerminal, to, w.toTerminal);
    }

    void remove(int id)
    {
        // What goes with it is freed, and a wire made later may take the
        // place of one of its poles: keyed by address, its rest would be
        // looked up for the wire.
        if (const Element* e = element(id)) {
            for (const auto& n : e->nodeList)
                for (const BaseConnector* k : n->baseConnectorList)
                    m_restEnabled.erase(k);
        }
        c.remove(name(id));
        m_alive.erase(id);
    }

    // Null when flooding again from every terminal that holds a potential
    // changes nothing; else what changed.
    std::optional<QString> fixedPointFault()
    {
        struct Seen {
            Node* node;
            VALUE value;
        };
        std::vector<Seen> terminals;
        std::unordered_map<const BaseConnector*, VALUE> connectors;
        for (const auto& [id, e] : m_alive)
            for (const auto& n : e->nodeList) {
                terminals.push_back({n.get(), n->value});
                for (const BaseConnector* k : n->baseConnectorList)
                    connectors[k] = k->value;
            }
        Engine& engine = c.engine();
        for (const Seen& t : terminals)
            if (t.value != VALUE::NONE && engine.IsSimulating)
                engine.propagate(t.node);
        if (!engine.IsSimulating)
            return QStringLiteral("flooding again found a short circuit the run had not seen");
        for (const Seen& t : terminals)
            if (t.node->value != t.value)
                return QStringLiteral("terminal %1 went from %2 to %3 when flooded again")
                    .arg(terminalName(t.node), valueName(t.value), valueName(t.node->value));
        std::optional<QString> fault;
        forEachConnector([&](const Node& at, const BaseConnector& k) {
            const auto it = connectors.find(&k);
            if (!fault && it != connectors.end() && it->second != k.value)
                fault = QStringLiteral("a connector at %1 went from %2 to %3 when flooded again")
                            .arg(terminalName(&at), valueName(it->second), valueName(k.value));
        });
        return fault;
    }

    // Null when the circuit is back in its edit state; else what is not.
    std::optional<QString> editStateFault()
    {
        const Engine& engine = c.engine();
        if (engine.IsSimulating)
            return QStringLiteral("the run still goes");
        if (!engine.hiddenLinks.empty() || engine.parkedLinkCount() != 0)
            return QStringLiteral("%1 hidden links are left").arg(engine.hiddenLinks.size() + engine.parkedLinkCount());
        for (const auto& [id, e] : m_alive) {
            if (e->isOn)
                return QStringLiteral("%1 stays on").arg(name(id));
            for (const auto& n : e->nodeList) {
                const auto edit = m_editValues.find(n.get());
                const VALUE expected = edit == m_editValues.end() ? VALUE::NONE : edit->second;
                if (n->value != expected)
                    return QStringLiteral("terminal %1 holds %2").arg(terminalName(n.get()), valueName(n->value));
            }
        }
        std::optional<QString> fault;
        forEachConnector([&](const Node& at, const BaseConnector& k) {
            if (fault)
                return;
            if (k.isArrow)
                fault = QStringLiteral("a hidden link is left at %1").arg(terminalName(&at));
            else if (k.value != VALUE::NONE)
                fault = QStringLiteral("a connector at %1 carries %2").arg(terminalName(&at), valueName(k.value));
            else if (const auto rest = m_restEnabled.find(&k); rest != m_restEnabled.end() && rest->second != k.isEnabled)
                fault = QStringLiteral("a pole at %1 is left %2")
                            .arg(terminalName(&at), k.isEnabled ? QStringLiteral("closed") : QStringLiteral("open"));
        });
        return fault;
    }

    // Every component's on state, terminal values and connectors (value,
    // state) at each terminal, in the same order for every run of the script.
    QStringList state()
    {
        QStringList lines;
        lines << QStringLiteral("running %1").arg(c.engine().IsSimulating);
        for (const auto& [id, e] : m_alive) {
            QString line = QStringLiteral("%1 on %2:").arg(name(id)).arg(e->isOn);
            for (const auto& n : e->nodeList) {
                line += QLatin1Char(' ') + valueName(n->value) + QLatin1Char('[');
                for (const BaseConnector* k : n->baseConnectorList)
                    line += valueName(k->value) + (k->isEnabled ? QStringLiteral("+ ") : QStringLiteral("- "));
                line += QLatin1Char(']');
            }
            lines << line;
        }
        return lines;
    }

private:
    // Every connector at a terminal of a component still in the circuit,
    // once, with the first terminal it was found at.
    template <class F>
    void forEachConnector(F&& f) const
    {
        std::unordered_set<const BaseConnector*> seen;
        for (const auto& [id, e] : m_alive)
            for (const auto& n : e->nodeList)
                for (const BaseConnector* k : n->baseConnectorList)
                    if (seen.insert(k).second)
                        f(*n, *k);
    }

    QString terminalName(const Node* n) const
    {
        for (const auto& [id, e] : m_alive)
            for (std::size_t i = 0; i < e->nodeList.size(); ++i)
                if (e->nodeList[i].get() == n)
                    return QStringLiteral("%1.%2").arg(name(id)).arg(i + 1);
        return QStringLiteral("(a terminal of a deleted component)");
    }

    bool m_objectWalk = false;
    std::map<int, Element*> m_alive;
    std::map<const BaseConnector*, bool> m_restEnabled;
    std::set<int> m_built;
    std::map<const Node*, VALUE> m_editValues;
};

} // namespace

std::optional<Failure> run(const Script& script)
{
    Run r(script);
    // The same script run over the objects themselves: after every step both
    // circuits must be alike. Made second, its clock is the one both read
    // (see Circuit), and it ticks first, so that both see the same time at
    // every tick.
    Run reference(script, true);
    Circuit& c = r.c;
    Circuit& ref = reference.c;
    const auto failed = [](const char* check, std::size_t i, const QString& what) {
        return std::optional<Failure>(Failure{QString::fromLatin1(check), i, what});
    };
    const auto alike = [&](std::size_t i) -> std::optional<Failure> {
        const QStringList a = r.state();
        const QStringList b = reference.state();
        for (qsizetype k = 0; k < std::max(a.size(), b.size()); ++k) {
            const QString x = k < a.size() ? a[k] : QString();
            const QString y = k < b.size() ? b[k] : QString();
            if (x != y)
                return failed("reference", i, QStringLiteral("the run holds \"%1\" where the run over the objects holds \"%2\"").arg(x, y));
        }
        return std::nullopt;
    };
    // After the start or a tick: a run that goes on must be a fixed point; a
    // run a short circuit has stopped must be back in its edit state.
    const auto checkRun = [&](std::size_t i) -> std::optional<Failure> {
        if (auto f = alike(i))
            return f;
        if (c.isSimulating()) {
            if (auto fault = r.fixedPointFault())
                return failed("fixed point", i, *fault);
            return std::nullopt;
        }
        if (auto fault = r.editStateFault())
            return failed("edit state", i, *fault + QStringLiteral(" after a short circuit stopped the run"));
        return std::nullopt;
    };

    for (std::size_t i = 0; i < script.actions.size(); ++i) {
        const Action& a = script.actions[i];
        Element* target = r.element(a.component);
        Element* refTarget = reference.element(a.component);
        switch (a.kind) {
        case Kind_::Start:
            // The editor offers the start only while no run goes.
            if (c.isSimulating())
                break;
            reference.start();
            r.start();
            if (auto f = checkRun(i))
                return f;
            break;
        case Kind_::Stop:
            if (!c.isSimulating())
                break;
            ref.stop();
            c.stop();
            if (auto f = alike(i))
                return f;
            if (auto fault = r.editStateFault())
                return failed("edit state", i, *fault + QStringLiteral(" after the stop"));
            break;
        case Kind_::Tick:
            for (int k = 0; k < a.ticks && c.isSimulating(); ++k) {
                reference.tick();
                r.tick();
                if (auto f = checkRun(i))
                    return f;
            }
            break;
        case Kind_::Press:
            // Random places can bury a button under other parts; a finger
            // cannot press it then, and neither does the script.
            if (c.isSimulating() && target && c.findTouchPoint(name(a.component))) {
                ref.press(name(a.component));
                c.press(name(a.component));
            }
            break;
        case Kind_::Release:
            if (c.isSimulating()) {
                ref.release();
                c.release();
            }
            break;
        case Kind_::Position:
            if (c.isSimulating() && target) {
                refTarget->setPosition(a.position);
                target->setPosition(a.position);
            }
            break;
        case Kind_::Delete:
            if (target) {
                reference.remove(a.component);
                r.remove(a.component);
            }
            break;
        case Kind_::Wire:
            if (!c.isSimulating() && r.canWire(a.wire)) {
                reference.c.wire(name(a.wire.from), a.wire.fromTerminal, name(a.wire.to), a.wire.toTerminal);
                c.wire(name(a.wire.from), a.wire.fromTerminal, name(a.wire.to), a.wire.toTerminal);
            }
            break;
        case Kind_::Add:
            if (!c.isSimulating()) {
                const Part& p = partOf(script, a.component);
                reference.add(p);
                r.add(p);
            }
            break;
        case Kind_::Unwire:
            if (!c.isSimulating() && r.element(a.wire.from) && r.element(a.wire.to))
                r.unwire(reference, a.wire);
            break;
        case Kind_::Retag:
            if (!c.isSimulating() && target) {
                for (Element* e : {refTarget, target}) {
                    e->setTag(a.tag);
                    e->setNumber(a.number);
                }
            }
            break;
        }
    }
    if (c.isSimulating()) {
        ref.stop();
        c.stop();
        if (auto f = alike(script.actions.size()))
            return f;
        if (auto fault = r.editStateFault())
            return failed("edit state", script.actions.size(), *fault + QStringLiteral(" after the stop"));
    }
    return std::nullopt;
}

// --- Shrinking

namespace {

// The script without the component: its wires and actions go with it.
Script withoutPart(const Script& s, int id)
{
    Script out = s;
    out.parts.erase(std::remove_if(out.parts.begin(), out.parts.end(), [id](const Part& p) { return p.id == id; }),
                    out.parts.end());
    out.wires.erase(std::remove_if(out.wires.begin(), out.wires.end(),
                                   [id](const Wire& w) { return w.from == id || w.to == id; }),
                    out.wires.end());
    out.actions.erase(std::remove_if(out.actions.begin(), out.actions.end(),
                                     [id](const Action& a) {
                                         return a.component == id
                                             || ((a.kind == Kind_::Wire || a.kind == Kind_::Unwire)
                                                 && (a.wire.from == id || a.wire.to == id));
                                     }),
                      out.actions.end());
    return out;
}

// Leaves out ever smaller runs of entries of one list while the script
// still fails; true when anything was left out.
template <class Remove, class Size>
bool leaveOut(Script& s, Size size, Remove remove, const std::function<bool(const Script&)>& fails)
{
    bool changed = false;
    for (std::size_t chunk = std::max<std::size_t>(size(s) / 2, 1);; chunk /= 2) {
        for (std::size_t start = 0; start < size(s);) {
            Script candidate = remove(s, start, std::min(size(s), start + chunk));
            if (fails(candidate)) {
                s = std::move(candidate);
                changed = true;
            } else {
                start += chunk;
            }
        }
        if (chunk == 1)
            return changed;
    }
}

} // namespace

Script shrink(const Script& script, const Failure& failure)
{
    // Bounded: a failure found late in a large script must not take minutes
    // to shrink.
    int budget = 600;
    const std::function<bool(const Script&)> fails = [&](const Script& s) {
        if (budget-- <= 0)
            return false;
        const std::optional<Failure> f = run(s);
        return f && f->check == failure.check;
    };
    Script s = script;
    // Nothing after the failing action matters.
    if (failure.action + 1 < s.actions.size())
        s.actions.resize(failure.action + 1);

    const auto actions = [](const Script& x) { return x.actions.size(); };
    const auto parts = [](const Script& x) { return x.parts.size(); };
    const auto wires = [](const Script& x) { return x.wires.size(); };
    const auto dropActions = [](const Script& x, std::size_t from, std::size_t to) {
        Script out = x;
        out.actions.erase(out.actions.begin() + static_cast<std::ptrdiff_t>(from), out.actions.begin() + static_cast<std::ptrdiff_t>(to));
        return out;
    };
    const auto dropParts = [](const Script& x, std::size_t from, std::size_t to) {
        Script out = x;
        for (std::size_t i = from; i < to; ++i)
            out = withoutPart(out, x.parts[i].id);
        return out;
    };
    const auto dropWires = [](const Script& x, std::size_t from, std::size_t to) {
        Script out = x;
        out.wires.erase(out.wires.begin() + static_cast<std::ptrdiff_t>(from), out.wires.begin() + static_cast<std::ptrdiff_t>(to));
        return out;
    };
    for (bool changed = true; changed && budget > 0;) {
        changed = leaveOut(s, parts, dropParts, fails);
        changed |= leaveOut(s, wires, dropWires, fails);
        changed |= leaveOut(s, actions, dropActions, fails);
    }
    // Then the fewest ticks that still fail.
    for (Action& a : s.actions) {
        while (a.kind == Kind_::Tick && a.ticks > 1) {
            Script fewer = s;
            --fewer.actions[static_cast<std::size_t>(&a - s.actions.data())].ticks;
            if (!fails(fewer))
                break;
            --a.ticks;
        }
    }
    return s;
}

// --- Describing

QString describe(const Script& s, const std::optional<Failure>& failure)
{
    QStringList lines;
    lines << QStringLiteral("// seed %1; components: %2, wires: %3, actions: %4")
                 .arg(s.seed)
                 .arg(s.parts.size())
                 .arg(s.wires.size())
                 .arg(s.actions.size());
    lines << QStringLiteral("Circuit c(R\"(");
    for (const Part& p : s.parts) {
        if (!p.later)
            lines << QStringLiteral("    ") + partLine(p);
    }
    for (const Wire& w : s.wires)
        lines << QStringLiteral("    %1.%2 - %3.%4").arg(name(w.from)).arg(w.fromTerminal).arg(name(w.to)).arg(w.toTerminal);
    lines << QStringLiteral(")\");");
    for (std::size_t i = 0; i < s.actions.size(); ++i) {
        const Action& a = s.actions[i];
        QString line;
        switch (a.kind) {
        case Kind_::Start: line = QStringLiteral("c.start();"); break;
        case Kind_::Stop: line = QStringLiteral("c.stop();"); break;
        case Kind_::Tick: line = QStringLiteral("c.tick(%1);").arg(a.ticks); break;
        case Kind_::Press: line = QStringLiteral("c.press(\"%1\");").arg(name(a.component)); break;
        case Kind_::Release: line = QStringLiteral("c.release();"); break;
        case Kind_::Position:
            line = QStringLiteral("c[\"%1\"].setPosition(POSITION_SWITCH::%2);").arg(name(a.component), positionName(a.position));
            break;
        case Kind_::Delete: line = QStringLiteral("c.remove(\"%1\");").arg(name(a.component)); break;
        case Kind_::Wire: line = wireCall("wire", a.wire); break;
        case Kind_::Add: line = QStringLiteral("c.build(\"%1\");").arg(partLine(partOf(s, a.component))); break;
        case Kind_::Unwire: line = wireCall("unwire", a.wire); break;
        case Kind_::Retag:
            line = QStringLiteral("c[\"%1\"].setTag(\"%2\"); c[\"%1\"].setNumber(\"%3\");").arg(name(a.component), a.tag, a.number);
            break;
        }
        if (failure && failure->action == i)
            line += QStringLiteral(" // fails the %1 check here: %2").arg(failure->check, failure->what);
        lines << line;
    }
    if (failure && failure->action >= s.actions.size())
        lines << QStringLiteral("// fails the %1 check at the final stop: %2").arg(failure->check, failure->what);
    return lines.join(QLatin1Char('\n'));
}

} // namespace randomcircuit
