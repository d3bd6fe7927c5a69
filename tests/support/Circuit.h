#pragma once

#include "support/CircuitFixture.h"

#include <QPointF>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

// A circuit built from a compact description and run tick by tick against a
// fake clock, for scenario tests and benchmarks. One line per component or
// wire; blank lines and text after '#' are ignored:
//
//     L1 = SourceL1             name = ClassName [tag [number]]
//     S1 = ButtonNO -S 1
//     L1.1 - S1.1               wire from terminal 1 of L1 to terminal 1 of S1
//
// Terminals are named by their 1-based position in the component, the same
// numbers a circuit file uses. Components are added in description order by
// the editor's add command (class limit, automatic number, identifier,
// selection); a tag and number in the description are set afterwards.
// L1 and L2 joined through one switch: a circuit whose run ends in a short.
inline const QString kShortL1L2ThroughSwitch = QStringLiteral(R"(
    L1 = SourceL1
    L2 = SourceL2
    S = SwitchNO -S 1
    L1.1 - S.1
    S.2 - L2.1
)");

class Circuit : public CircuitFixture {
public:
    explicit Circuit(const QString& description = {}, bool withScreen = false);
    ~Circuit();
    Circuit(const Circuit&) = delete;
    Circuit& operator=(const Circuit&) = delete;

    // Adds more lines to the circuit.
    void build(const QString& description);

    // A component added as the palette adds it; refused ones fail the test.
    Element& add(const QString& name, const QString& className);
    // A component appended as a circuit file brings it: no limit, automatic
    // number or selection, so generated circuits may exceed the limits.
    Element& load(const QString& name, const QString& className);
    using CircuitFixture::wire;
    Connector& wire(const QString& from, int fromTerminal, const QString& to, int toTerminal);

    Element& operator[](const QString& name) const;
    template <class T>
    T& get(const QString& name) const
    {
        T* t = as<T>(&(*this)[name]);
        if (!t)
            throw std::runtime_error("component of another family: " + name.toStdString());
        return *t;
    }
    Node& terminal(const QString& name, int terminal) const;
    VALUE value(const QString& name, int terminal) const;
    bool isOn(const QString& name) const { return (*this)[name].isOn; }

    // The editor's start; the display link is then held, so that only the
    // fixture's own ticks run.
    void start();
    // One tick of the loop, the clock moved on by one display-link period first.
    void tick(int count = 1);
    // Ticks until the clock has moved on by at least the given seconds.
    void run(double seconds);
    // A finger touches the component on the canvas (where nothing lies over
    // it), and stays: during a run a push button is pressed and held (unless
    // one is held already), a switch toggles.
    void press(const QString& name);
    // The finger leaves the canvas: a held button is released on the next tick.
    void release();
    // A view point on the component where no other object lies over it.
    QPointF touchPoint(const QString& name) const;
    // The same, or nothing when other objects cover every point tried.
    std::optional<QPointF> findTouchPoint(const QString& name) const;
    // Deletes a component as the editor's delete command does: out of the
    // project's list, then removed. The fixture lets go of it too, so nothing
    // but what the circuit itself still holds keeps it alive.
    void remove(const QString& name);
    // Deletes the wire between the two terminals as the editor's delete
    // command does; false where none joins them.
    bool unwire(const QString& from, int fromTerminal, const QString& to, int toTerminal);
    bool isSimulating() const;

    // Seconds; well above any delay, as the uptime is.
    double clock = 1000;
    // A hair over the display link's 25 ms, so that a delay of a whole
    // number of ticks elapses on its own tick and never one later through
    // rounding.
    static constexpr double tickSeconds = 0.025000001;

private:
    std::shared_ptr<Element> create(const QString& name, const QString& className);

    std::map<QString, std::shared_ptr<Element>> byName_;
    int placed_ = 0;
    QPointF touchedAt_;
};
