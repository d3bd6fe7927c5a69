#pragma once

#include "model/MVisual.h"

#include <cstdint>
#include <vector>

class Element;
class BaseConnector;

// A terminal of a component: a 10 x 10 square on its outline where wires,
// hidden arrow links and internal poles meet. Owned by its component.
class Node : public MVisual {
public:
    static constexpr std::uint64_t kKind = Kind::NODE;

    Node(MProject* project, Element* element, const QString& name, DIRECTION direction, std::int64_t iD, NATURE nature);
    ~Node() override;

    bool isHold = false;
    double ofv = 0.5;
    QPointF localLocation;
    double s = 1;
    double x90 = 0, y90 = 0;
    double x0 = 0, y0 = 0;
    double x180 = 0, y180 = 0;
    double x270 = 0, y270 = 0;
    double offsetX = 0, offsetY = 0;
    double offsetY2 = 0;
    double offsetX2 = 0;
    // The side and edge points wires are routed from; written only by
    // setDirection and updateBoundsOrigin, which tell the wires.
    double connectorX1 = 0;
    double connectorX2 = 0;
    double connectorY1 = 0;
    double connectorY2 = 0;
    NATURE nature = NATURE::CONTACT;
    DIRECTION direction = DIRECTION::LEFT;
    DIRECTION initDirection = DIRECTION::LEFT;
    // The owning component (it always outlives its terminals); cleared by remove().
    Element* element = nullptr;
    VALUE value = VALUE::NONE;
    ROTATION rotation = ROTATION::R0;
    // Every connector ending here, in creation order; not owned.
    std::vector<BaseConnector*> baseConnectorList;
    bool IsPressed = false;
    QRectF rect;

    void setOffsets(double x0, double y0, double x90, double y90, double x180, double y180, double x270, double y270);
    void setDirection(DIRECTION d);
    void setRotation(ROTATION r);
    void updateDirection();
    // Stores a value, raises the engine flag the component asks for, and
    // floods a potential on from here.
    void setValue(VALUE v);
    // The engine requests (Engine::Request) that this terminal raises when
    // it takes a value, while simulating: they follow from its component's
    // family and its nature.
    std::uint8_t requestOnValue() const;
    static std::uint8_t requestOnValue(std::uint64_t componentKinds, NATURE nature);
    void retractValue();

    // Puts the terminal at its component's location plus its local offset.
    void place(const QPointF& componentLocation);

    void resetState() override;
    void remove() override;
    void refreshTexts() override;
    void updateBoundsOrigin() override;
    void updateBoundsSize() override;
    void drawInContext(QPainter* context, const QRectF& visible) override;
    void drawNode(QPainter* context);
    void addNodeTag();

    // A junction terminal with a wire on it is hidden while no wire is being started.
    bool isHiddenJunctionEnd() const;

    // Whether a wire (or a hidden arrow link) ends here.
    bool hasWire() const;

private:
    // The side or an edge point changed: the wires ending here route again.
    void routeInputsChanged();
};
