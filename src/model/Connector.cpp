#include "model/Connector.h"

#include "files/IO.h"
#include "model/ConnectorManager.h"
#include "model/MArray.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "platform/Geometry.h"
#include "render/MColors.h"
#include "render/MGraphics.h"
#include "simulation/Engine.h"
#include "simulation/MainThread.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

using CT = CONNECTOR_TYPE;
using ST = SEGMENT_TYPE;

enum class Axis { X, Y };
enum class Limit { None, AtLeastZero, AtMostZero };

// Which route offset a drag of a segment changes. A rule lists the routes it
// serves (unused places NONE); segment NONE stands for any draggable segment
// of those routes.
struct DragRule {
    std::array<CT, 4> routes;
    ST segment;
    Axis axis;
    double Connector::*offset;
    Limit limit;
};

constexpr DragRule dragRules[] = {
    // The same-side runs stay at or beyond the outer stub end.
    {{CT::BottomBottom}, ST::NONE, Axis::Y, &Connector::A1, Limit::AtLeastZero},
    {{CT::TopTop}, ST::NONE, Axis::Y, &Connector::A1, Limit::AtMostZero},
    {{CT::LeftLeft}, ST::NONE, Axis::X, &Connector::A1, Limit::AtMostZero},
    {{CT::RightRight}, ST::NONE, Axis::X, &Connector::A1, Limit::AtLeastZero},
    {{CT::BottomTop}, ST::NONE, Axis::Y, &Connector::A3, Limit::None},
    {{CT::RightLeft}, ST::NONE, Axis::X, &Connector::A3, Limit::None},
    {{CT::TopBottom}, ST::HORIZONTAL_TOP, Axis::Y, &Connector::B1, Limit::None},
    {{CT::TopBottom}, ST::VERTICAL, Axis::X, &Connector::B3, Limit::None},
    {{CT::TopBottom}, ST::HORIZONTAL_BOTTOM, Axis::Y, &Connector::B2, Limit::None},
    {{CT::LeftRight}, ST::VERTICAL_LEFT, Axis::X, &Connector::B1, Limit::None},
    {{CT::LeftRight}, ST::HORIZONTAL, Axis::Y, &Connector::B3, Limit::None},
    {{CT::LeftRight}, ST::VERTICAL_RIGHT, Axis::X, &Connector::B2, Limit::None},
    {{CT::RightTop2, CT::LeftTop2, CT::RightBottom2, CT::LeftBottom2}, ST::VERTICAL, Axis::X, &Connector::A3, Limit::None},
    {{CT::RightTop2, CT::LeftTop2, CT::RightBottom2, CT::LeftBottom2}, ST::HORIZONTAL_TOP, Axis::Y, &Connector::A2, Limit::None},
    {{CT::RightTop3, CT::LeftTop3, CT::RightBottom3, CT::LeftBottom3}, ST::VERTICAL, Axis::X, &Connector::A2, Limit::None},
    {{CT::RightTop3, CT::LeftTop3, CT::RightBottom3, CT::LeftBottom3}, ST::HORIZONTAL_TOP, Axis::Y, &Connector::A3, Limit::None},
    {{CT::RightTop4, CT::LeftTop4, CT::RightBottom4, CT::LeftBottom4}, ST::VERTICAL, Axis::X, &Connector::A1, Limit::None},
    {{CT::RightTop4, CT::LeftTop4, CT::RightBottom4, CT::LeftBottom4}, ST::HORIZONTAL_TOP, Axis::Y, &Connector::A2, Limit::None},
};

// The rule for dragging a segment of this type on this route, or null when
// the segment cannot be dragged there.
const DragRule* dragRule(CT route, ST segment)
{
    if (route == CT::NONE || segment == ST::NONE)
        return nullptr;
    for (const DragRule& r : dragRules) {
        const bool serves = std::find(r.routes.begin(), r.routes.end(), route) != r.routes.end();
        if (serves && (r.segment == ST::NONE || r.segment == segment))
            return &r;
    }
    return nullptr;
}

} // namespace

// --- Segment

void Segment::dragSegment(Connector& connector, double x, double y)
{
    const DragRule* rule = dragRule(connector.connectorType, segmentType);
    if (!rule)
        return;
    double v = rule->axis == Axis::X ? x - connector.moveX : y - connector.moveY;
    if (rule->limit == Limit::AtLeastZero)
        v = std::max(v, 0.0);
    else if (rule->limit == Limit::AtMostZero)
        v = std::min(v, 0.0);
    connector.*(rule->offset) = v;
}

// --- Connector

Connector::Connector(MProject* project, Node* n1, Node* n2)
    : BaseConnector(project, n1, n2)
{
    kinds |= kKind;
    elementType = ELEMENT_TYPE::NONE;
    buildType = BUILD_TYPE::NONE;
    updateRoute();
    if (isSimulating())
        connectorStateChanged(true);
    className = QStringLiteral("Connector");
    gridOffset = 30;
}

Connector::~Connector() = default;

void Connector::dropSegments()
{
    selectedSegment = nullptr;
    segments.clear();
    hitArea = QRectF();
}

Connector::Offsets Connector::offsets() const { return {A1, A2, A3, A4, A5, A6, A7, B1, B2, B3, B4}; }

void Connector::updateRoute()
{
    if (!mProject || !mProject->connectorManager)
        return;
    // Routing is a function of the ends and the offsets alone, so unchanged
    // inputs give the same route: routing again would change nothing.
    if (!isRouteStale && routedOffsets == offsets())
        return;
    mProject->connectorManager->routeConnector(*this);
    isRouteStale = false;
    routedOffsets = offsets();
}

void Connector::drawInContext(QPainter* context, const QRectF&)
{
    // A wire is drawn wherever it lies, the manager's visible rectangle
    // aside; only one that cannot change a pixel of the picture is left out,
    // before its path is built. Its route lies inside its hit area.
    updateRoute();
    MGraphics* g = graphics();
    if (!g || !g->canReachDevice(hitArea))
        return;
    if (!segments.empty()) {
        // Pieces laid out from a terminal towards the route run out and back
        // along the same line, which shows as one line.
        QPainterPath path;
        path.moveTo(segments.front()->x1, segments.front()->y1);
        path.lineTo(segments.front()->x2, segments.front()->y2);
        for (std::size_t i = 1; i < segments.size(); ++i) {
            path.lineTo(segments[i]->x1, segments[i]->y1);
            path.lineTo(segments[i]->x2, segments[i]->y2);
        }
        g->MPath = path;
    }
    const Engine* e = engine();
    if (!e) {
        g->MPath = QPainterPath();
        return;
    }
    if (e->IsSimulating) {
        QPainterPath* layer = g->layerForValue(value);
        (layer ? *layer : g->pathGlobal).addPath(g->MPath);
        g->MPath = QPainterPath();
        return;
    }
    (isSelected ? g->pathSelected : g->pathGlobal).addPath(g->MPath);
    g->MPath = QPainterPath();
    if (!isSelected || !context)
        return;
    context->save();
    context->setPen(QPen(MColors::colorSegmentSelected.toQColor(), 5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    context->setBrush(Qt::NoBrush);
    // A piece one grid step long has no hit band and cannot be picked up:
    // it gets no outline either.
    for (const auto& s : segments)
        if (s->segmentType != SEGMENT_TYPE::NONE && !s->bound.isEmpty())
            context->drawRect(s->bound);
    context->restore();
}

bool Connector::hitTest(double x, double y)
{
    updateRoute();
    if (!platform::rectContains(hitArea, x, y)) {
        selectedSegment = nullptr;
        return false;
    }
    for (const auto& s : segments) {
        if (!platform::rectContains(s->bound, x, y))
            continue;
        if (s->segmentType != SEGMENT_TYPE::NONE)
            selectedSegment = s.get();
        return true;
    }
    selectedSegment = nullptr;
    return false;
}

void Connector::beginMoveX(double x)
{
    updateRoute();
    moveX = x;
    if (!selectedSegment)
        return;
    const DragRule* rule = dragRule(connectorType, selectedSegment->segmentType);
    if (rule && rule->axis == Axis::X)
        moveX = x - this->*(rule->offset);
}

void Connector::beginMoveY(double y)
{
    updateRoute();
    if (!selectedSegment)
        return;
    const DragRule* rule = dragRule(connectorType, selectedSegment->segmentType);
    if (!rule)
        return;
    moveY = rule->axis == Axis::Y ? y - this->*(rule->offset) : y;
}

void Connector::moveTo(double x, double y)
{
    updateRoute();
    if (selectedSegment)
        selectedSegment->dragSegment(*this, x, y);
}

void Connector::remove()
{
    // Taking the wire out of the list may drop the last owner: keep it alive
    // until this call returns.
    auto self = weak_from_this().lock();
    if (mProject) {
        // Hidden arrow links are never in the list; a stop removes hundreds
        // of them, so do not search for them.
        const int i = isArrow ? -1 : MArray::indexOfObject(this, mProject->mVisuals);
        if (i >= 0) {
            mProject->mVisuals.erase(mProject->mVisuals.begin() + i);
            if (mProject->mainThread)
                mProject->mainThread->objectLeftList(*this);
        }
        // A link removed with one of its arrows (a deletion during a run)
        // leaves the engine too, which would otherwise detach it again, from
        // a terminal freed meanwhile, at the stop.
        if (isArrow) {
            if (Engine* e = engine())
                e->releaseHiddenLink(this);
        }
        dropSegments();
    }
    BaseConnector::remove();
    selectedSegment = nullptr;
}

QString Connector::toSaveLine()
{
    if (!mProject || !mProject->elementsSetup)
        return {};
    updateRoute();
    return IO::connectorLine(*this);
}
