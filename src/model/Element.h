#pragma once

#include "model/LabelInside.h"
#include "model/MVisual.h"
#include "model/Node.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A circuit component: its terminals, inside labels, on state and selector
// position, and what all components share (drawing sequence, reset,
// deletion with the wires at its terminals, rotation with its terminals).
class IDelayed;

class Element : public MView {
public:
    static constexpr std::uint64_t kKind = Kind::ELEMENT;

    Element(MProject* project, double x, double y);
    ~Element() override;

    // Creates a component the one way every caller must: construct, build
    // its shape, and place its terminals.
    template <class T>
    static std::shared_ptr<T> create(MProject* project, double x, double y)
    {
        auto e = std::make_shared<T>(project, x, y);
        e->setupShape();
        e->placeNodes();
        return e;
    }

    std::vector<std::shared_ptr<Node>> nodeList;
    bool isJunction = false;
    bool isOn = false;
    std::vector<std::unique_ptr<LabelInside>> labelInsides;
    std::optional<POSITION_SWITCH> positionSwitch;
    std::optional<POSITION_SWITCH> defaultPos;

    // The shape set-up of the concrete class (one call into ElementsSetup).
    virtual void setupShape() {}

    // Where the symbol is drawn from, upright: the centre of bounds less (pX, pY).
    QPointF symbolOrigin() const { return bounds.center() - QPointF(pX, pY); }

    QPainterPath rotatedPath(const QPainterPath& path, double degrees);
    void flushSymbolPath();
    virtual void setOn(bool on);
    virtual void setPosition(POSITION_SWITCH p);

    void queueInsideLabels();
    void queueTag();
    void queueComment();

    // Puts every terminal at the component's location plus its local offset.
    void placeNodes();

    // The component's timing protocol, for the time-driven ones (see IDelayed).
    virtual IDelayed* delayed() { return nullptr; }
    // The power-supply pass calls this on every component of kind POWER_SUPPLY.
    virtual void updateSupply() {}
    // The generator pass calls this on every component of kind GENERATOR.
    virtual void updateGenerator() {}

    Node* node(std::size_t i) const { return i < nodeList.size() ? nodeList[i].get() : nullptr; }

    void drawInContext(QPainter* context, const QRectF& visible) override;
    void resetState() override;
    void remove() override;
    void refreshTexts() override;
    void setRotationIndex(std::int64_t index) override;
    QString toSaveLine() override;
    void setSelected(bool b) override;
    void setRotation(ROTATION r) override;
    void detachProject() override;

protected:
    // Puts potentials of the component's own making on its terminals (index,
    // value), in order, each flooding on from there. Only while the engine
    // simulates: a write that meets a short circuit stops the run, and the
    // writes after it would otherwise stay on the reset circuit.
    void driveTerminals(std::initializer_list<std::pair<std::size_t, VALUE>> outputs);
    // A supply's switch: off asks the engine for a rest, which clears what it
    // fed; on floods every output again (also one that already carries its
    // potential). A supply missing an output writes none of them.
    void switchSupply(bool on, std::initializer_list<std::pair<std::size_t, VALUE>> outputs);

    void locationChanged() override;
    // Sets every non-source terminal to NONE.
    void clearNodeValues();
};
