/*
 * Places a component's terminal, turns it with the component, hands its values to the engine and
 * queues its picture. setOffsets() and setRotation() choose the local offset and the facing side;
 * place() then adds the component's location, and updateBoundsOrigin() derives the edge points and
 * hit area from the sum. Wires ending here are told only when the side or an edge point really
 * changes. Drawing mostly adds squares and tags to collections in MGraphics.
 */
#include "model/Node.h"

#include "model/BaseConnector.h"
#include "model/Connector.h"
#include "model/Element.h"
#include "model/MProject.h"
#include "editor/Manager.h"
#include "render/MColors.h"
#include "render/MGraphics.h"
#include "simulation/Engine.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

Node::Node(MProject* project, Element* owner, const QString& name, DIRECTION dir, std::int64_t id, NATURE n)
    : MVisual(project, Texts::TagOnly)
{
    kinds |= kKind;
    sizeTag = 18;
    marginHitTest = 15;
    element = owner;
    direction = dir;
    initDirection = dir;
    // direction already equals dir here, so this call fills the edge offsets without telling any
    // wires.
    setDirection(dir);
    setTagNumber(name);
    iD = id;
    IsPressed = false;
    isSelected = false;
    tag0X = 25;
    tag0Y = 10;
    tag90X = 5;
    tag90Y = -8;
    tag180X = 25;
    tag180Y = 10;
    tag270X = 5;
    tag270Y = -8;
    nature = n;
    width = initWidth = 10;
    height = initHeight = 10;
    cX = cY = 5;
    updateBoundsSize();
    // localLocation is still (0, 0), so the terminal sits on the component's corner until offsets
    // are set and it is placed again.
    place(owner ? owner->location() : QPointF());
}

Node::~Node() = default;

// Starts again at R0, so a turned component has to call setRotation() afterwards. Neither call
// moves the terminal; the new offset counts from the next place().
void Node::setOffsets(double ax0, double ay0, double ax90, double ay90, double ax180, double ay180, double ax270, double ay270)
{
    x0 = ax0;
    y0 = ay0;
    x90 = ax90;
    y90 = ay90;
    x180 = ax180;
    y180 = ay180;
    x270 = ax270;
    y270 = ay270;
    rotation = ROTATION::R0;
    updateDirection();
    localLocation = QPointF(x0, y0);
    updateBoundsSize();
}

void Node::setDirection(DIRECTION d)
{
    if (d != direction)
        routeInputsChanged();
    direction = d;
    switch (d) {
    case DIRECTION::LEFT:
        offsetX = 0;
        offsetY = 5;
        offsetX2 = -gridStep;
        break;
    case DIRECTION::TOP:
        offsetX = 5;
        offsetY = 0;
        offsetY2 = -gridStep;
        break;
    case DIRECTION::RIGHT:
        offsetX = 10;
        offsetY = 5;
        offsetX2 = gridStep;
        break;
    case DIRECTION::BOTTOM:
        offsetX = 5;
        offsetY = 10;
        offsetY2 = gridStep;
        break;
    }
}

void Node::setRotation(ROTATION r)
{
    rotation = r;
    updateDirection();
    switch (r) {
    case ROTATION::R0: localLocation = QPointF(x0, y0); break;
    case ROTATION::R90: localLocation = QPointF(x90, y90); break;
    case ROTATION::R180: localLocation = QPointF(x180, y180); break;
    case ROTATION::R270: localLocation = QPointF(x270, y270); break;
    }
    updateBoundsSize();
}

void Node::updateDirection()
{
    // Counted from initDirection, not from the current side, so repeated calls do not add up:
    // initial side 3 and rotation index 2 give 5 % 4 = 1.
    const int turned = (static_cast<int>(initDirection) + rotationIndex(rotation)) % 4;
    setDirection(static_cast<DIRECTION>(turned));
}

void Node::place(const QPointF& componentLocation)
{
    setLocation(componentLocation + localLocation);
    updateBoundsOrigin();
}

// The value is stored even when nothing is simulating. In a run NONE still raises the requests but
// is not propagated.
void Node::setValue(VALUE v)
{
    value = v;
    Engine* e = engine();
    if (!e || !e->IsSimulating)
        return;
    e->raiseRequests(requestOnValue());
    if (v != VALUE::NONE)
        e->propagate(this);
}

std::uint8_t Node::requestOnValue() const { return requestOnValue(element ? element->kinds : 0, nature); }

// The first match wins: a component with both the COIL_IMPULSE and LOAD bits raises RequestLatch
// alone. A power supply's terminal of another nature falls through to the C2 test.
std::uint8_t Node::requestOnValue(std::uint64_t componentKinds, NATURE nature)
{
    if (componentKinds & Kind::COIL_IMPULSE)
        return Engine::RequestLatch;
    if (componentKinds & Kind::LOAD)
        return Engine::RequestLoads;
    if ((componentKinds & Kind::POWER_SUPPLY) && nature == NATURE::POWER_SUPPLY)
        return Engine::RequestSupply;
    if (nature == NATURE::C2)
        return Engine::RequestGen;
    return 0;
}

// Unlike setValue(), leaves the value alone outside a run, and raises no request.
void Node::retractValue()
{
    Engine* e = engine();
    if (!e || !e->IsSimulating)
        return;
    value = VALUE::NONE;
    e->retractMotorProbe(this);
}

void Node::resetState()
{
    // A SOURCE terminal keeps its value.
    if (nature != NATURE::SOURCE)
        setValue(VALUE::NONE);
}

void Node::remove()
{
    mProject = nullptr;
    element = nullptr;
    // Each removal takes the connector out of this list, so take them from the end.
    while (!baseConnectorList.empty()) {
        // The size shows whether remove() took the connector out; without this check one that
        // stayed would keep the loop running forever.
        const std::size_t before = baseConnectorList.size();
        baseConnectorList.back()->remove();
        if (baseConnectorList.size() == before)
            baseConnectorList.pop_back(); // a connector that no longer knew us
    }
    baseConnectorList.clear();
}

void Node::refreshTexts() { setTagNumber(tagNumber); }

void Node::routeInputsChanged()
{
    for (BaseConnector* c : baseConnectorList)
        if (Connector* wire = as<Connector>(c))
            wire->endMoved();
}

void Node::updateBoundsOrigin()
{
    const QPointF& p = location();
    const double x1 = p.x() + offsetX;
    const double y1 = p.y() + offsetY;
    const double x2 = p.x() + offsetX2 + width / 2;
    const double y2 = p.y() + offsetY2 + width / 2;
    // Placed again on every frame, mostly where it was.
    if (x1 != connectorX1 || y1 != connectorY1 || x2 != connectorX2 || y2 != connectorY2) {
        connectorX1 = x1;
        connectorY1 = y1;
        connectorX2 = x2;
        connectorY2 = y2;
        routeInputsChanged();
    }
    // Only the corners move here; the sizes come from updateBoundsSize() and use the same margins,
    // which keeps both centred. At (100, 50), with s = 1 and a margin of 15, rect is 12 x 12 from
    // (99, 49) and bounds 40 x 40 from (85, 35).
    rect.moveTopLeft(p - QPointF(s, s));
    bounds.moveTopLeft(p - QPointF(marginHitTest, marginHitTest));
}

void Node::updateBoundsSize()
{
    bounds.setSize(QSizeF(width + 2 * marginHitTest, height + 2 * marginHitTest));
    rect.setSize(QSizeF(width + 2 * s, height + 2 * s));
}

void Node::drawInContext(QPainter* context, const QRectF&) { drawNode(context); }

bool Node::isHiddenJunctionEnd() const
{
    if (nature != NATURE::JUNCTION)
        return false;
    const Manager* m = manager();
    // node1 is locked only to see whether it still refers to something; without a manager the wire
    // test decides.
    if (m && m->node1.lock())
        return false;
    return hasWire();
}

bool Node::hasWire() const
{
    return std::any_of(baseConnectorList.begin(), baseConnectorList.end(),
                       [](const BaseConnector* c) { return (c->kinds & Kind::WIRE) != 0; });
}

void Node::drawNode(QPainter* context)
{
    // Must come first: the fill, the reach test and the squares below use the rectangles it moves.
    updateBoundsOrigin();
    MGraphics* g = graphics();
    if (IsPressed && g && context)
        context->fillRect(bounds, (isHold ? MColors::colorNodeHold : MColors::colorNodePressed).toQColor());
    const Engine* e = engine();
    // engine() is null without a project, so mProject can be used unchecked below.
    if (!e || !g)
        return;
    // A terminal off the picture adds no square: painting the layers would
    // leave it out anyway.
    const double grown = std::abs(ofv);
    if (g->canReachDevice(rect.normalized().adjusted(-grown, -grown, grown, grown))) {
        const bool hidden = isHiddenJunctionEnd();
        if (e->IsSimulating && !hidden) {
            if (QPainterPath* layer = g->layerForValue(value))
                layer->addRect(rect.adjusted(-ofv, -ofv, ofv, ofv));
        }
        // Selection wins over hiding: a selected junction end is still drawn.
        if (isSelected)
            g->pathNodeSelected.addRect(rect);
        else if (!hidden)
            g->pathNodeGlobal.addRect(rect);
    }
    if (isSelected && mProject->isAlignmentVisible && context)
        g->drawAlignmentGuides(*context, *this);
    // Outside the reach test, because the tag stands away from the square and may show when the
    // square does not.
    if (mProject->isTerminalsVisible && isTagVisible)
        addNodeTag();
}

void Node::addNodeTag()
{
    MGraphics* g = graphics();
    if (!g || !nsTagNumbet)
        return;
    const bool upright = rotation == ROTATION::R90 || rotation == ROTATION::R270;
    // Half turns share a position: at (100, 50) the constructor's values give (125, 60) for R0 and
    // R180, and (105, 42) for R90 and R270.
    nsTagNumbet->x = location().x() + (upright ? tag90X : tag0X);
    nsTagNumbet->y = location().y() + (upright ? tag90Y : tag0Y);
    // The list gets a bare pointer, so the text must stay alive until the list has been used.
    g->allNodeTags.push_back(nsTagNumbet.get());
}
