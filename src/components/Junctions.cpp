#include "components/Junctions.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
#include "render/MGraphics.h"
#include "render/MGraphicsElements.h"

#include <initializer_list>

namespace {
ElementsSetup* setupOf(const Element& e) { return e.mProject ? e.mProject->elementsSetup.get() : nullptr; }

using Polyline = std::initializer_list<QPointF>;

// A junction draws its own lines from the symbol origin, each polyline a
// figure of its own. They run 5 units past the terminal points, so that
// they meet the terminal squares.
void buildLines(Element& j, std::initializer_list<Polyline> lines)
{
    MGraphics* g = j.graphics();
    if (!g)
        return;
    const QPointF o = j.symbolOrigin();
    QPainterPath path;
    for (const Polyline& line : lines) {
        bool first = true;
        for (const QPointF& p : line) {
            if (first)
                path.moveTo(o + p);
            else
                path.lineTo(o + p);
            first = false;
        }
    }
    g->MPath = path;
}
}

Junction::Junction(MProject* project, double x, double y)
    : BaseJunction(project, x, y)
{
    className = QStringLiteral("Junction");
}

void Junction::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupJunction(this);
}

void Junction::buildPath(QPainter*) { buildLines(*this, {{{0, -5}, {0, 125}}}); }

Junction90::Junction90(MProject* project, double x, double y)
    : BaseJunction(project, x, y)
{
    className = QStringLiteral("Junction90");
}

void Junction90::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupJunction90(this);
}

void Junction90::buildPath(QPainter*) { buildLines(*this, {{{0, -5}, {0, 60}, {65, 60}}}); }

Junction3::Junction3(MProject* project, double x, double y)
    : BaseJunction(project, x, y)
{
    className = QStringLiteral("Junction3");
}

void Junction3::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupJunction3(this);
}

void Junction3::buildPath(QPainter*) { buildLines(*this, {{{0, -5}, {0, 125}}, {{0, 60}, {65, 60}}}); }

Junction4::Junction4(MProject* project, double x, double y)
    : BaseJunction(project, x, y)
{
    className = QStringLiteral("Junction4");
}

void Junction4::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupJunction4(this);
}

void Junction4::buildPath(QPainter*) { buildLines(*this, {{{0, -5}, {0, 125}}, {{-65, 60}, {65, 60}}}); }

Diode::Diode(MProject* project, double x, double y)
    : BaseJunction(project, x, y)
{
    className = QStringLiteral("Diode");
}

void Diode::setupShape()
{
    ElementsSetup* s = setupOf(*this);
    if (!s)
        return;
    s->setupDiode(this);
    // Drawn like any other component, not in the colour of its potential.
    isJunction = false;
}

void Diode::buildPath(QPainter*)
{
    if (MGraphics* g = graphics()) {
        const QPointF o = symbolOrigin();
        g->MPath = MGraphicsElements::pathDiode(o.x(), o.y());
    }
}
