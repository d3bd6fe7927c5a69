/*
 * Carries a component's position, rotation, selection and values over to its terminals, and files
 * its picture into the graphics object's shared layers and lists. A draw refreshes the bounds, has
 * buildPath leave the unrotated symbol in the shared MPath, then turns and files that path before
 * the texts are queued and the terminals drawn. During a run, outputs reach the circuit through
 * the terminals' setValue. Removal takes the attached connections apart before it lets the
 * terminals go.
 */
#include "model/Element.h"

#include "components/setup/ElementsSetup.h"
#include "files/IO.h"
#include "model/BaseConnector.h"
#include "model/MProject.h"
#include "platform/Geometry.h"
#include "render/MGraphics.h"
#include "simulation/Engine.h"

#include <algorithm>

Element::Element(MProject* project, double x, double y)
    : MView(project, x, y)
{
    kinds |= kKind;
    positionSwitch = POSITION_SWITCH::NONE;
    comment.clear();
    sizeTag = 28;
}

Element::~Element() = default;

void Element::locationChanged() { placeNodes(); }

void Element::placeNodes()
{
    for (const auto& n : nodeList)
        n->place(location());
}

// The angle is cut to whole quarter turns: 270 gives 3, 100 gives 1. The pivot is the centre of
// bounds, so bounds must be current before this is called.
QPainterPath Element::rotatedPath(const QPainterPath& path, double degrees)
{
    const QTransform t = platform::rotationAbout(bounds.center(), static_cast<int>(degrees / 90));
    return t.map(path);
}

void Element::flushSymbolPath()
{
    MGraphics* g = graphics();
    const Engine* e = engine();
    if (!g || !e)
        return;
    // The turn comes before the reach test, which has to judge the path where it will really lie.
    if (rotation != ROTATION::R0)
        g->MPath = rotatedPath(g->MPath, 90.0 * rotationIndex(rotation));
    // A symbol off the picture is not added: painting the layers would
    // leave it out anyway.
    if (!g->canReachDevice(g->MPath.controlPointRect())) {
        g->MPath = QPainterPath();
        return;
    }
    // Selection wins over potential. Only an unselected junction in a run takes the layer of its
    // first terminal's value, and it stays in the global layer when that value has none.
    QPainterPath* layer = &g->pathGlobal;
    if (isSelected) {
        layer = &g->pathSelected;
    } else if (e->IsSimulating && isJunction && !nodeList.empty()) {
        if (QPainterPath* potential = g->layerForValue(nodeList.front()->value))
            layer = potential;
    }
    layer->addPath(g->MPath);
    g->MPath = QPainterPath();
}

void Element::setOn(bool on) { isOn = on; }

void Element::setPosition(POSITION_SWITCH p) { positionSwitch = p; }

void Element::driveTerminals(std::initializer_list<std::pair<std::size_t, VALUE>> outputs)
{
    // The run is checked again for each output, because setting one terminal may stop it. Outputs
    // already set stay set.
    for (const auto& [index, value] : outputs) {
        Node* terminal = node(index);
        if (!terminal || !isSimulating())
            return;
        terminal->setValue(value);
    }
}

void Element::switchSupply(bool on, std::initializer_list<std::pair<std::size_t, VALUE>> outputs)
{
    isOn = on;
    if (!on) {
        if (Engine* e = engine())
            e->CanRest = true;
        return;
    }
    // All terminals are looked up before any is driven: if the second of two is missing, the first
    // gets no value either, though isOn is already true.
    for (const auto& output : outputs)
        if (!node(output.first))
            return;
    driveTerminals(outputs);
}

void Element::queueInsideLabels()
{
    MGraphics* g = graphics();
    if (!g)
        return;
    const QPointF& p = location();
    for (const auto& l : labelInsides) {
        if (!l->nsLabel)
            continue;
        switch (rotation) {
        case ROTATION::R0: l->nsLabel->x = p.x() + l->x0; l->nsLabel->y = p.y() + l->y0; break;
        case ROTATION::R90: l->nsLabel->x = p.x() + l->x90; l->nsLabel->y = p.y() + l->y90; break;
        case ROTATION::R180: l->nsLabel->x = p.x() + l->x180; l->nsLabel->y = p.y() + l->y180; break;
        case ROTATION::R270: l->nsLabel->x = p.x() + l->x270; l->nsLabel->y = p.y() + l->y270; break;
        }
        // The list gets a plain pointer; the label still belongs to this element and must outlive
        // the list's use of it.
        g->allLabelInside.push_back(l->nsLabel.get());
    }
}

namespace {
QPointF tagAnchor(const MVisual& v, ROTATION r)
{
    const QPointF& p = v.location();
    switch (r) {
    case ROTATION::R0: return {p.x() + v.tag0X, p.y() + v.tag0Y};
    case ROTATION::R90: return {p.x() + v.tag90X, p.y() + v.tag90Y};
    case ROTATION::R180: return {p.x() + v.tag180X, p.y() + v.tag180Y};
    case ROTATION::R270: return {p.x() + v.tag270X, p.y() + v.tag270Y};
    }
    return p;
}

bool readsAlong(ROTATION r) { return r == ROTATION::R0 || r == ROTATION::R180; }
}

void Element::queueTag()
{
    MGraphics* g = graphics();
    if (!g || tagNumber.isEmpty() || !nsTagNumbet)
        return;
    const QPointF a = tagAnchor(*this, rotation);
    nsTagNumbet->x = a.x();
    nsTagNumbet->y = a.y();
    (readsAlong(rotation) ? g->allTags90 : g->allTags0).push_back(nsTagNumbet.get());
}

void Element::queueComment()
{
    MGraphics* g = graphics();
    if (!g || comment.isEmpty() || !nsComment)
        return;
    QPointF a = tagAnchor(*this, rotation);
    // The comment sits beside the tag, shifted across the reading direction. With the anchor at
    // (100, 50) and an offset of 12, R0 gives (88, 50) and R90 gives (100, 38).
    if (readsAlong(rotation))
        a.rx() -= ofsComment;
    else
        a.ry() -= ofsComment;
    nsComment->x = a.x();
    nsComment->y = a.y();
    (readsAlong(rotation) ? g->allComments90 : g->allComments0).push_back(nsComment.get());
}

void Element::drawInContext(QPainter* context, const QRectF& visible)
{
    updateBoundsOrigin();
    if (!bounds.intersects(visible)) {
        isDrawable = false;
        return;
    }
    isDrawable = true;
    buildPath(context);
    flushSymbolPath();
    queueInsideLabels();
    for (const auto& n : nodeList) {
        n->place(location());
        n->drawNode(context);
    }
    queueTag();
    queueComment();
}

void Element::clearNodeValues()
{
    // Source terminals keep their value.
    for (const auto& n : nodeList)
        if (n->nature != NATURE::SOURCE)
            n->setValue(VALUE::NONE);
}

void Element::resetState()
{
    if (isSelected)
        Element::setSelected(false);
    clearNodeValues();
    setOn(false);
}

void Element::remove()
{
    mProject = nullptr;
    for (const auto& n : nodeList) {
        n->mProject = nullptr;
        n->element = nullptr;
        // Removing a connection takes it out of this very list, so the loop works from the back
        // instead of iterating. A connection removed earlier has null ends and cannot detach
        // itself; popping it keeps the loop from running forever.
        while (!n->baseConnectorList.empty()) {
            const std::size_t before = n->baseConnectorList.size();
            n->baseConnectorList.back()->remove();
            if (n->baseConnectorList.size() == before)
                n->baseConnectorList.pop_back();
        }
    }
    nodeList.clear();
    labelInsides.clear();
}

void Element::refreshTexts()
{
    setTagNumber(tagNumber);
    setComment(comment);
    for (const auto& n : nodeList)
        n->setTagNumber(n->tagNumber);
}

void Element::setRotationIndex(std::int64_t index)
{
    // Out-of-range indexes are clamped: -1 becomes 0, 7 becomes 3. The setup's list, where it has
    // an entry, decides which rotation the index means.
    const std::int64_t i = std::clamp<std::int64_t>(index, 0, 3);
    index4Rotation = i;
    ROTATION r = static_cast<ROTATION>(i);
    if (mProject && mProject->elementsSetup) {
        const auto& list = mProject->elementsSetup->rotationList;
        if (static_cast<std::size_t>(i) < list.size())
            r = list[static_cast<std::size_t>(i)];
    }
    setRotation(r);
}

QString Element::toSaveLine() { return IO::elementLine(*this); }

void Element::setSelected(bool b)
{
    MView::setSelected(b);
    for (const auto& n : nodeList)
        n->setSelected(b);
}

void Element::setRotation(ROTATION r)
{
    MView::setRotation(r);
    for (const auto& n : nodeList)
        n->setRotation(r);
    placeNodes();
}

void Element::detachProject()
{
    MView::detachProject();
    for (const auto& n : nodeList)
        n->detachProject();
}
