/*
 * Provides the building steps for an element: size, tag anchors, terminals, labels, poles and
 * symbol origin. Call setSize first, since the terminal offsets, default tag anchors and symbol
 * origin are worked out from the size it stores. Terminals come before poles, which join two
 * existing nodes.
 */
#include "components/setup/ElementsSetup.h"

#include "model/BaseConnector.h"
#include "model/Element.h"
#include "model/LabelInside.h"
#include "model/Node.h"

ElementsSetup::ElementsSetup(MProject* project)
    : mProject(project)
    , rotationList{ROTATION::R0, ROTATION::R90, ROTATION::R180, ROTATION::R270}
{
}

// Turns a terminal's upright corner into its corner at all four rotations by rotating the point 5
// units in from it. With size 60 by 100 and corner (10, 20), the results are (70, 10) at 90
// degrees, (40, 70) at 180 and (20, 40) at 270.
ElementsSetup::Offsets ElementsSetup::rotatedOffsets(double x0, double y0, double width, double height)
{
    const double cx = x0 + 5;
    const double cy = y0 + 5;
    return {x0, y0, height - cy - 5, cx - 5, width - cx - 5, height - cy - 5, cy - 5, width - cx - 5};
}

void ElementsSetup::setSize(Element* e, double width, double height)
{
    e->width = e->initWidth = width;
    e->height = e->initHeight = height;
    e->cX = width / 2;
    e->cY = height / 2;
    // Comes last so that the bounds are refreshed from the new size.
    e->updateBoundsSize();
}

void ElementsSetup::setTagAnchors(Element* e, const TagAnchors& a)
{
    e->tag0X = a.x0;
    e->tag0Y = a.y0;
    e->tag90X = a.x90;
    e->tag90Y = a.y90;
    e->tag180X = a.x180;
    e->tag180Y = a.y180;
    e->tag270X = a.x270;
    e->tag270Y = a.y270;
}

void ElementsSetup::setDefaultTagAnchors(Element* e)
{
    const double half = e->height / 2;
    setTagAnchors(e, {0, half, half, 0, 0, half, half, 0});
}

Node* ElementsSetup::addTerminal(Element* e, const QString& name, DIRECTION direction, NATURE nature, double x0, double y0)
{
    // Ids start at 1 and follow the order of the calls, so reordering terminals renumbers them.
    const auto id = static_cast<std::int64_t>(e->nodeList.size() + 1);
    auto node = std::make_shared<Node>(mProject, e, name, direction, id, nature);
    const Offsets o = rotatedOffsets(x0, y0, e->initWidth, e->initHeight);
    node->setOffsets(o.x0, o.y0, o.x90, o.y90, o.x180, o.y180, o.x270, o.y270);
    e->nodeList.push_back(node);
    // The element's nodeList shares ownership; the caller gets a plain pointer and must not delete
    // it.
    return node.get();
}

void ElementsSetup::addTerminals(Element* e, std::span<const TerminalSpot> spots)
{
    for (const TerminalSpot& t : spots)
        addTerminal(e, QString::fromLatin1(t.name), t.direction, t.nature, t.x0, t.y0)->value = t.value;
}

// Uses only the positions in the spot; text and size come from the separate arguments.
void ElementsSetup::addLabel(Element* e, const QString& text, double size, const LabelSpot& at)
{
    e->labelInsides.push_back(
        LabelInside::initWithPositions(text, at.x0, at.y0, at.x90, at.y90, at.x180, at.y180, at.x270, at.y270, size));
}

void ElementsSetup::addLabels(Element* e, std::span<const LabelSpot> labels)
{
    for (const LabelSpot& l : labels)
        addLabel(e, QString::fromLatin1(l.text), l.size, l);
}

BaseConnector* ElementsSetup::addPole(std::vector<std::shared_ptr<BaseConnector>>& poles, Node* node1, Node* node2)
{
    poles.push_back(std::make_shared<BaseConnector>(mProject, node1, node2));
    return poles.back().get();
}

void ElementsSetup::setRestState(BaseConnector* pole, bool closed, ELEMENT_TYPE kind)
{
    // Reported even when unchanged (a break pole is created closed), so a
    // device made during a run asks for the passes its poles need.
    pole->setEnabledReporting(closed);
    // Set after the report, so code run by setEnabledReporting still sees the previous kind.
    pole->elementType = kind;
}

void ElementsSetup::setSymbolOrigin(Element* e, double pX)
{
    e->pX = pX;
    e->pY = e->height * 0.5;
}

void ElementsSetup::setDefaultTag(Element* e, const TagList& tags)
{
    // An empty list leaves the tag as it was.
    if (!tags.empty())
        e->setTag(tags.front());
}
