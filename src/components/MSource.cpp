#include "components/MSource.h"

#include "components/setup/ElementsSetup.h"

namespace {
constexpr double kLabelSize = 24;
}

MSource::MSource(MProject* project, double x, double y)
    : Element(project, x, y)
{
    kinds |= kKind;
    buildType = BUILD_TYPE::COMMENT_ONLY;
    maxAdd = 40;
    max = 400;
    isTagVisible = false;
}

void MSource::useRow(const SourceRow& r)
{
    row = &r;
    isMultiTags = isMultiTags || r.isMultiTags;
    applyLimits(*this, r.limits);
}

void MSource::setupShape()
{
    ElementsSetup* s = elementsSetup();
    if (!row || !s)
        return;
    switch (row->shape) {
    case SourceShape::Single: s->setupSingleSource(this, QString::fromLatin1(row->label), row->value, kLabelSize); break;
    case SourceShape::Ground: s->setupGroundSource(this, row->value); break;
    case SourceShape::ThreePhase: s->setupThreePhaseSource(this); break;
    case SourceShape::ThreePhaseN: s->setupThreePhaseNSource(this); break;
    case SourceShape::Battery: setupBattery(*s); break;
    }
}

void MSource::setupBattery(ElementsSetup& s)
{
    // The load shape gives it NUMBER and a shown tag, replacing the supply
    // family's; its terminals then become the two poles of the supply. Set
    // directly: nothing floods before a run.
    s.setupTwoTerminalLoad(this, QStringLiteral("-V"), BUILD_TYPE::NUMBER, QStringLiteral("+"), QStringLiteral("-"));
    if (Node* plus = node(0)) {
        plus->nature = NATURE::SOURCE;
        plus->value = VALUE::PLUS;
    }
    if (Node* minus = node(1)) {
        minus->nature = NATURE::SOURCE;
        minus->value = VALUE::NEGATIVE;
    }
}

void MSource::buildPath(QPainter*)
{
    if (!row)
        return;
    buildSymbol(*this, [this](MGraphics*, double x, double y) {
        if (row->symbol)
            return row->symbol(x, y);
        // A lead and a circle, in which the inside label names the supply.
        QPainterPath path;
        path.moveTo(x, y);
        path.lineTo(x, y + 80);
        path.addEllipse(QRectF(x - 20, y + 80, 40, 40));
        return path;
    });
}
