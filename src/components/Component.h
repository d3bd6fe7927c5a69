#pragma once

#include "model/Element.h"
#include "render/MGraphics.h"

#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>

// The row of a class whose family needs nothing of it but the name.
struct NameRow {
    const char* className;
};

// A concrete component class: a family made into one class by a row of data
// (its class name, shape, symbol and whatever else tells it from its
// siblings). The row is the one place that spells the class name: the object's
// className and the catalogue's registry both read it. Concrete classes derive
// from it and add only behaviour of their own, e.g.
//     class ButtonNO : public Component<BaseButton, rows::ButtonNO> { using Component::Component; };
// A class that others must tell apart from its siblings (the impulse coil,
// the source arrow) names its own kind bit.
template <class Family, const auto& R, std::uint64_t OwnKind = 0>
class Component : public Family {
public:
    static constexpr std::uint64_t kKind = OwnKind ? OwnKind : Family::kKind;
    static constexpr const auto& kRow = R;

    Component(MProject* project, double x, double y)
        : Family(project, x, y)
    {
        this->kinds |= OwnKind;
        this->className = QString::fromLatin1(R.className);
        // A family whose rows carry more than the name keeps its row.
        if constexpr (requires { this->useRow(R); })
            this->useRow(R);
        else
            static_assert(std::is_same_v<std::remove_cvref_t<decltype(R)>, NameRow>,
                          "the family takes no row of this type");
    }
};

// A symbol of the library that adds the component's live parts (a lit lamp,
// an energised coil body) straight to their layers.
using LiveSymbol = QPainterPath (*)(const Element& e, MGraphics* live, double x, double y);

// How many of a class one adding may place, and how many a circuit may hold,
// where a class differs from its family.
struct Limits {
    std::int64_t maxAdd;
    std::int64_t max;
};

inline void applyLimits(MVisual& v, const Limits& l)
{
    v.maxAdd = l.maxAdd;
    v.max = l.max;
}

// The class's own limits, where it has them.
inline void applyLimits(MVisual& v, const std::optional<Limits>& l)
{
    if (l)
        applyLimits(v, *l);
}

// Puts the symbol that `build` (MGraphics* live, double x, double y) makes
// from the component's symbol origin into the renderer's scratch path; the
// builder adds the live parts (a lit lamp, an energised coil body) straight
// to their layers. Nothing without a renderer.
template <class Build>
void buildSymbol(Element& e, Build build)
{
    MGraphics* g = e.graphics();
    if (!g)
        return;
    const QPointF origin = e.symbolOrigin();
    g->MPath = build(g, origin.x(), origin.y());
}

inline void buildSymbol(Element& e, LiveSymbol symbol)
{
    buildSymbol(e, [&e, symbol](MGraphics* live, double x, double y) { return symbol(e, live, x, y); });
}

// Lines through the given points, moved by `origin`; each list of points is
// a figure of its own. Empty lists add nothing.
inline QPainterPath polylines(std::initializer_list<std::span<const QPointF>> figures, QPointF origin)
{
    QPainterPath path;
    for (std::span<const QPointF> figure : figures) {
        if (figure.empty())
            continue;
        path.moveTo(origin + figure.front());
        for (const QPointF& p : figure.subspan(1))
            path.lineTo(origin + p);
    }
    return path;
}
