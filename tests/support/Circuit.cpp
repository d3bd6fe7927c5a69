#include "support/Circuit.h"

#include "components/BaseButton.h"
#include "components/BaseSwitch.h"
#include "components/Catalogue.h"
#include "platform/Clock.h"
#include "platform/DisplayLink.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {
[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }
}

Circuit::Circuit(const QString& description, bool withScreen)
    : CircuitFixture(withScreen)
{
    platform::setClockForTesting([this] { return clock; });
    build(description);
}

Circuit::~Circuit() { platform::setClockForTesting({}); }

void Circuit::build(const QString& description)
{
    static const QRegularExpression wireLine(QStringLiteral(R"(^(\S+)\.(\d+)\s*-\s*(\S+)\.(\d+)$)"));
    for (QString line : description.split(QLatin1Char('\n'))) {
        if (const int hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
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
        wire(m.captured(1), m.captured(2).toInt(), m.captured(3), m.captured(4).toInt());
    }
}

Element& Circuit::add(const QString& name, const QString& className)
{
    if (byName_.count(name))
        fail(QStringLiteral("name used twice: ") + name);
    // Spread on a grid, so that wires have room to route.
    const double x = 360.0 * (placed_ % 12);
    const double y = 360.0 * (placed_ / 12);
    std::shared_ptr<Element> e = Catalogue::create(className, project.get(), x, y);
    if (!e)
        fail(QStringLiteral("unknown class: ") + className);
    adopt(e);
    byName_[name] = e;
    ++placed_;
    return *e;
}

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
    Node* n = terminal > 0 ? (*this)[name].node(static_cast<std::size_t>(terminal - 1)) : nullptr;
    if (!n)
        fail(QStringLiteral("no terminal %1 on %2").arg(terminal).arg(name));
    return *n;
}

VALUE Circuit::value(const QString& name, int t) const { return terminal(name, t).value; }

void Circuit::start()
{
    CircuitFixture::start();
    if (const auto& link = project->mainThread->cgTimer)
        link->pause();
}

void Circuit::tick(int count)
{
    for (int i = 0; i < count; ++i) {
        clock += tickSeconds;
        project->mainThread->update();
    }
}

void Circuit::run(double seconds)
{
    const double end = clock + seconds - 1e-9;
    while (clock < end)
        tick();
}

void Circuit::press(const QString& name)
{
    Element& e = (*this)[name];
    Manager& m = *project->manager;
    if (is<BaseButton>(&e)) {
        if (m.clickable.lock())
            return;
        m.clickable = e.shared_from_this();
        e.setOn(true);
    } else if (is<BaseSwitch>(&e)) {
        e.setOn(!e.isOn);
    } else {
        fail(QStringLiteral("cannot press ") + name);
    }
}

void Circuit::release() { project->engine->CanButton = true; }

void Circuit::remove(const QString& name)
{
    const auto it = byName_.find(name);
    if (it == byName_.end())
        fail(QStringLiteral("no component named ") + name);
    const std::shared_ptr<Element> e = std::move(it->second);
    byName_.erase(it);
    auto& visuals = project->mVisuals;
    visuals.erase(std::remove(visuals.begin(), visuals.end(), e), visuals.end());
    e->remove();
}

bool Circuit::isSimulating() const { return project->engine && project->engine->IsSimulating; }
