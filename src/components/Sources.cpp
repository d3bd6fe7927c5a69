#include "components/Sources.h"

#include "components/setup/ElementsSetup.h"
#include "model/MProject.h"
#include "render/MGraphics.h"
#include "render/MGraphicsElements.h"

namespace {
ElementsSetup* setupOf(const Element& e) { return e.mProject ? e.mProject->elementsSetup.get() : nullptr; }
constexpr double kLabelSize = 24;

// A symbol of the library drawn from the symbol origin into the renderer's
// scratch path; supplies have no live state.
void buildSymbol(Element& e, QPainterPath (*symbol)(double, double))
{
    MGraphics* g = e.graphics();
    if (!g)
        return;
    const QPointF o = e.symbolOrigin();
    g->MPath = symbol(o.x(), o.y());
}
} // namespace

SingleSource::SingleSource(MProject* project, double x, double y, const char* name, const char* label, VALUE value)
    : MSource(project, x, y)
    , m_label(QString::fromLatin1(label))
    , m_value(value)
{
    className = QString::fromLatin1(name);
}

void SingleSource::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupSingleSource(this, m_label, m_value, kLabelSize);
}

// A lead and a circle, in which the inside label names the supply.
void SingleSource::buildPath(QPainter*)
{
    MGraphics* g = graphics();
    if (!g)
        return;
    const QPointF o = symbolOrigin();
    QPainterPath path;
    path.moveTo(o);
    path.lineTo(o + QPointF(0, 80));
    path.addEllipse(QRectF(o.x() - 20, o.y() + 80, 40, 40));
    g->MPath = path;
}

SourceL1::SourceL1(MProject* project, double x, double y)
    : SingleSource(project, x, y, "SourceL1", "L1", VALUE::L1)
{
}

SourceL2::SourceL2(MProject* project, double x, double y)
    : SingleSource(project, x, y, "SourceL2", "L2", VALUE::L2)
{
}

SourceL3::SourceL3(MProject* project, double x, double y)
    : SingleSource(project, x, y, "SourceL3", "L3", VALUE::L3)
{
}

SourceN::SourceN(MProject* project, double x, double y)
    : SingleSource(project, x, y, "SourceN", "N", VALUE::N)
{
}

SourcePE::SourcePE(MProject* project, double x, double y)
    : SingleSource(project, x, y, "SourcePE", "PE", VALUE::PE)
{
}

SourcePositive::SourcePositive(MProject* project, double x, double y)
    : SingleSource(project, x, y, "SourcePositive", "+", VALUE::PLUS)
{
}

SourceNegative::SourceNegative(MProject* project, double x, double y)
    : SingleSource(project, x, y, "SourceNegative", "-", VALUE::NEGATIVE)
{
}

SourceGND::SourceGND(MProject* project, double x, double y)
    : MSource(project, x, y)
{
    className = QStringLiteral("SourceGND");
}

void SourceGND::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupGroundSource(this, VALUE::PE);
}

void SourceGND::buildPath(QPainter*) { buildSymbol(*this, MGraphicsElements::pathGround); }

SourceL1L2L3::SourceL1L2L3(MProject* project, double x, double y)
    : MSource(project, x, y)
{
    className = QStringLiteral("SourceL1L2L3");
}

void SourceL1L2L3::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupThreePhaseSource(this);
}

void SourceL1L2L3::buildPath(QPainter*) { buildSymbol(*this, MGraphicsElements::pathSourceL1L2L3); }

SourceL1L2L3N::SourceL1L2L3N(MProject* project, double x, double y)
    : MSource(project, x, y)
{
    className = QStringLiteral("SourceL1L2L3N");
}

void SourceL1L2L3N::setupShape()
{
    if (ElementsSetup* s = setupOf(*this))
        s->setupThreePhaseNSource(this);
}

void SourceL1L2L3N::buildPath(QPainter*) { buildSymbol(*this, MGraphicsElements::pathSourceL1L2L3N); }

Battery::Battery(MProject* project, double x, double y)
    : MSource(project, x, y)
{
    isMultiTags = true;
    max = 40;
    maxAdd = 20;
    className = QStringLiteral("Battery");
}

void Battery::setupShape()
{
    ElementsSetup* s = setupOf(*this);
    if (!s)
        return;
    // The load shape gives it NUMBER and a shown tag, replacing the supply
    // family's; its terminals then become the two poles of the supply. Set
    // directly: nothing floods before a run.
    s->setupTwoTerminalLoad(this, QStringLiteral("-V"), BUILD_TYPE::NUMBER, QStringLiteral("+"), QStringLiteral("-"));
    if (Node* plus = node(0)) {
        plus->nature = NATURE::SOURCE;
        plus->value = VALUE::PLUS;
    }
    if (Node* minus = node(1)) {
        minus->nature = NATURE::SOURCE;
        minus->value = VALUE::NEGATIVE;
    }
}

void Battery::buildPath(QPainter*) { buildSymbol(*this, MGraphicsElements::pathBattery); }
