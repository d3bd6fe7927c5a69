/*
 * Turns description lines into components and wires of a project, then drives its main loop by
 * hand. The name table filled by create is what commands, touches and terminal lookups go through,
 * and an unknown name throws. Time is the clock member, which the platform clock reads through a
 * callback, so update sees only the time that tick has set. A scenario builds the circuit, calls
 * start, then mixes press, release and tick.
 */
#include "support/Circuit.h"

#include "components/BaseButton.h"
#include "components/BaseSwitch.h"
#include "components/Catalogue.h"
#include "editor/MCommands.h"
#include "platform/Clock.h"
#include "platform/DisplayLink.h"
#include "platform/Gesture.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {
// Because it does not return, callers can use what they have just checked, and touchPoint can end
// on it without a value.
[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }
}

Circuit::Circuit(const QString& description, bool withScreen)
    : CircuitFixture(withScreen)
{
    // Installed before build, so time read while components are made is already the fake one. The
    // callback holds this, which is why a Circuit must not be copied.
    platform::setClockForTesting([this] { return clock; });
    build(description);
}

// The callback reads a member of this object, so it must be replaced before that member goes.
Circuit::~Circuit() { platform::setClockForTesting({}); }

void Circuit::build(const QString& description)
{
    // The greedy first group allows dots in names: "A.B.1 - S.2" gives A.B, 1, S and 2.
    static const QRegularExpression wireLine(QStringLiteral(R"(^(\S+)\.(\d+)\s*-\s*(\S+)\.(\d+)$)"));
    for (QString line : description.split(QLatin1Char('\n'))) {
        if (const int hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // Any '=' makes this a component line, so names in wire lines cannot contain one.
        if (const int eq = line.indexOf(QLatin1Char('=')); eq >= 0) {
            const QString name = line.left(eq).trimmed();
            const QStringList words = line.mid(eq + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (name.isEmpty() || words.isEmpty() || words.size() > 3)
                fail(QStringLiteral("bad component line: ") + line);
            Element& e = add(name, words[0]);
            if (words.size() > 1)
                e.setTag(words[1]);
            if (words.size() > 2)
                e.setNumber(words[2]);
            continue;
        }
        const QRegularExpressionMatch m = wireLine.match(line);
        if (!m.hasMatch())
            fail(QStringLiteral("bad line: ") + line);
        // A terminal number of 0, or one too large for int, which toInt turns into 0, gets this
        // far and is refused by terminal.
        wire(m.captured(1), m.captured(2).toInt(), m.captured(3), m.captured(4).toInt());
    }
}

std::shared_ptr<Element> Circuit::create(const QString& name, const QString& className)
{
    if (byName_.count(name))
        fail(QStringLiteral("name used twice: ") + name);
    // Spread on a grid, so that wires have room to route.
    const double x = 360.0 * (placed_ % 12);
    // Integer division gives the row, twelve components to each: with placed_ at 13, x and y are
    // both 360.
    const double y = 360.0 * (placed_ / 12);
    std::shared_ptr<Element> e = Catalogue::create(className, project.get(), x, y);
    if (!e)
        fail(QStringLiteral("unknown class: ") + className);
    byName_[name] = e;
    ++placed_;
    return e;
}

Element& Circuit::add(const QString& name, const QString& className)
{
    std::shared_ptr<Element> e = create(name, className);
    project->mCommands->addElement(e);
    // A refused component is unlinked from the project.
    if (!e->mProject)
        fail(QStringLiteral("the editor refused ") + name);
    return *e;
}

Element& Circuit::load(const QString& name, const QString& className) { return *adopt(create(name, className)); }

Connector& Circuit::wire(const QString& from, int fromTerminal, const QString& to, int toTerminal)
{
    return *wire(&terminal(from, fromTerminal), &terminal(to, toTerminal));
}

Element& Circuit::operator[](const QString& name) const
{
    const auto it = byName_.find(name);
    if (it == byName_.end())
        fail(QStringLiteral("no component named ") + name);
    return *it->second;
}

Node& Circuit::terminal(const QString& name, int terminal) const
{
    // Terminals count from 1 and nodes from 0. Testing the sign first keeps 0 or a negative number
    // from becoming a huge index in the cast.
    Node* n = terminal > 0 ? (*this)[name].node(static_cast<std::size_t>(terminal - 1)) : nullptr;
    if (!n)
        fail(QStringLiteral("no terminal %1 on %2").arg(terminal).arg(name));
    return *n;
}

VALUE Circuit::value(const QString& name, int t) const { return terminal(name, t).value; }

// Hides the fixture's start, which is not virtual: a call through a CircuitFixture reference would
// leave the display link running.
void Circuit::start()
{
    CircuitFixture::start();
    if (const auto& link = project->mainThread->cgTimer)
        link->pause();
}

void Circuit::tick(int count)
{
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so that the update works with the time of its own tick.
        clock += tickSeconds;
        project->mainThread->update();
    }
}

void Circuit::run(double seconds)
{
    // The small slack absorbs rounding in the summed clock. run(0.1) makes four ticks, since 4 ×
    // 0.025000001 just passes 0.1; zero or negative seconds make none.
    const double end = clock + seconds - 1e-9;
    while (clock < end)
        tick();
}

void Circuit::press(const QString& name)
{
    Element& e = (*this)[name];
    if (!is<BaseButton>(&e) && !is<BaseSwitch>(&e))
        fail(QStringLiteral("cannot press ") + name);
    // Kept so that release can end the gesture at the point where it began.
    touchedAt_ = touchPoint(name);
    platform::Gesture touch{platform::Gesture::State::Began, touchedAt_};
    project->manager->handleTapGesture(touch);
}

void Circuit::release()
{
    platform::Gesture lift{platform::Gesture::State::Ended, touchedAt_};
    project->manager->handleTapGesture(lift);
}

QPointF Circuit::touchPoint(const QString& name) const
{
    if (const auto point = findTouchPoint(name))
        return *point;
    fail(QStringLiteral("nowhere to touch ") + name);
}

std::optional<QPointF> Circuit::findTouchPoint(const QString& name) const
{
    Element& e = (*this)[name];
    Manager& m = *project->manager;
    e.updateBoundsOrigin();
    const QRectF area = e.bounds;
    // The middle first, then a grid over the component, in case a wire
    // crosses the middle.
    QList<QPointF> candidates = {area.center()};
    // Points at each eighth of the width and height, edges left out: 49 in all.
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 8; ++j)
            candidates << QPointF(area.left() + area.width() * i / 8, area.top() + area.height() * j / 8);
    for (const QPointF& world : candidates) {
        // Bounds are in world coordinates, while the hit test takes view coordinates, which are
        // also what the gesture needs.
        const QPointF view = m.matrix.map(world);
        if (m.findVisualAt(view.x(), view.y()).get() == &e)
            return view;
    }
    return std::nullopt;
}

void Circuit::remove(const QString& name)
{
    const auto it = byName_.find(name);
    if (it == byName_.end())
        fail(QStringLiteral("no component named ") + name);
    // Keeps the component alive through the steps below, which drop the table's and the project's
    // references before its own remove runs.
    const std::shared_ptr<Element> e = std::move(it->second);
    byName_.erase(it);
    auto& visuals = project->mVisuals;
    visuals.erase(std::remove(visuals.begin(), visuals.end(), e), visuals.end());
    if (project->mainThread)
        project->mainThread->objectLeftList(*e);
    e->remove();
}

bool Circuit::unwire(const QString& from, int fromTerminal, const QString& to, int toTerminal)
{
    const Node& a = terminal(from, fromTerminal);
    const Node& b = terminal(to, toTerminal);
    for (BaseConnector* k : a.baseConnectorList) {
        // The wire may have been drawn from either end, so both orders count. Connectors of other
        // kinds are passed over.
        if ((k->kinds & Kind::WIRE) && ((k->node1 == &a && k->node2 == &b) || (k->node1 == &b && k->node2 == &a))) {
            // Returning at once matters, as removing a wire may change the list being walked. Of
            // two parallel wires only the first found goes.
            k->remove();
            return true;
        }
    }
    return false;
}

bool Circuit::isSimulating() const { return project->engine && project->engine->IsSimulating; }
