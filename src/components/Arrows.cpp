#include "components/Arrows.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
#include "render/MGraphics.h"

#include <initializer_list>

namespace {

// An arrow draws its own symbol: the lead from its terminal and a triangle,
// as one polyline from the symbol origin.
void buildArrow(Element& a, std::initializer_list<QPointF> points)
{
    MGraphics* g = a.graphics();
    if (!g)
        return;
    const QPointF o = a.symbolOrigin();
    QPainterPath path;
    bool first = true;
    for (const QPointF& p : points) {
        if (first)
            path.moveTo(o + p);
        else
            path.lineTo(o + p);
        first = false;
    }
    g->MPath = path;
}

} // namespace

ArrowSource::ArrowSource(MProject* project, double x, double y)
    : BaseArrow(project, x, y)
{
    kinds |= kKind;
    isMultiTags = true;
    maxAdd = 100;
    max = 100;
    className = QStringLiteral("ArrowSource");
}

void ArrowSource::setupShape()
{
    if (mProject && mProject->elementsSetup)
        mProject->elementsSetup->setupArrow(this);
}

// A triangle pointing down, hanging from the lead.
void ArrowSource::buildPath(QPainter*) { buildArrow(*this, {{0, 0}, {0, 80}, {20, 80}, {0, 120}, {-20, 80}, {0, 80}}); }

ArrowDestination::ArrowDestination(MProject* project, double x, double y)
    : BaseArrow(project, x, y)
{
    kinds |= kKind;
    maxAdd = 400;
    max = 100;
    className = QStringLiteral("ArrowDestination");
}

void ArrowDestination::setupShape()
{
    if (mProject && mProject->elementsSetup)
        mProject->elementsSetup->setupArrow(this);
}

// A triangle pointing up, its apex on the lead.
void ArrowDestination::buildPath(QPainter*) { buildArrow(*this, {{0, 0}, {0, 80}, {20, 120}, {-20, 120}, {0, 80}}); }
