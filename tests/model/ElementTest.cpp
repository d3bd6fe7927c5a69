/*
 * Exercises a two-terminal component inside a project from ProjectFixture: its geometry, what it
 * queues for drawing, its reset and its removal. Turning or moving the component repositions its
 * terminals at once, and the wires' attachment points are derived from those. The drawing tests
 * look at the project's MGraphics, whose paths and text lists fill up as the component is flushed
 * or drawn. The removal tests use wire() and weak pointers to show that the project's list owns
 * the wires, while terminals merely refer to them.
 */
#include "support/ModelFixtures.h"

#include "model/Connector.h"
#include "render/MGraphics.h"
#include "simulation/Engine.h"

#include <gtest/gtest.h>

namespace {

// The project's list takes a share of the wire. A caller that ignores the result, or stores it in
// a weak_ptr, leaves the project as sole owner.
std::shared_ptr<Connector> wire(MProject& p, Node* a, Node* b)
{
    auto w = std::make_shared<Connector>(&p, a, b);
    p.mVisuals.push_back(w);
    return w;
}

TEST(ElementTest, TerminalsTurnWithTheComponentInAllFourRotations)
{
    // 120 x 60 part at (300, 600): terminal 1 at R0 (-5, 25) on the left edge,
    // terminal 2 at (115, 25) on the right edge.
    struct Case {
        ROTATION r;
        QPointF local1, local2;
        DIRECTION d1, d2;
    };
    // A quarter turn swaps width and height about the fixed centre. Terminal 1 is a 10 x 10 square
    // whose centre at R0 is (0, 30), that is 60 left of the part's centre. At R90 it lies 60 above
    // the centre of a 60 x 120 box, at (30, 0), so its corner is (25, -5).
    const Case cases[] = {
        {ROTATION::R0, {-5, 25}, {115, 25}, DIRECTION::LEFT, DIRECTION::RIGHT},
        {ROTATION::R90, {25, -5}, {25, 115}, DIRECTION::TOP, DIRECTION::BOTTOM},
        {ROTATION::R180, {115, 25}, {-5, 25}, DIRECTION::RIGHT, DIRECTION::LEFT},
        {ROTATION::R270, {25, 115}, {25, -5}, DIRECTION::BOTTOM, DIRECTION::TOP},
    };
    ProjectFixture f;
    auto e = f.add(300, 600);
    // The centre is (360, 630). At R90 the corner therefore has to shift from (300, 600) to (330,
    // 570).
    const QPointF centre = e->location() + QPointF(60, 30);
    for (const Case& c : cases) {
        e->setRotation(c.r);
        EXPECT_EQ(e->location() + QPointF(e->width / 2, e->height / 2), centre);
        EXPECT_EQ(e->node(0)->localLocation, c.local1);
        EXPECT_EQ(e->node(1)->localLocation, c.local2);
        EXPECT_EQ(e->node(0)->direction, c.d1);
        EXPECT_EQ(e->node(1)->direction, c.d2);
        // Placed at once, not only when drawn.
        EXPECT_EQ(e->node(0)->location(), e->location() + c.local1);
        EXPECT_EQ(e->node(1)->connectorX1, e->node(1)->location().x() + e->node(1)->offsetX);
    }
}

TEST(ElementTest, TerminalsFollowAMoveWithoutADrawing)
{
    ProjectFixture f;
    auto e = f.add(0, 0);
    // The anchor is (0, 0), so the pointer position passed to moveTo is also the distance moved.
    e->beginMoveX(0);
    e->beginMoveY(0);
    e->moveTo(90, 30);
    EXPECT_EQ(e->node(1)->location(), QPointF(90 + 115, 30 + 25));
    // The stub is measured from the terminal's centre: 205 for its corner, 5 to the centre and 30
    // outwards give 240.
    EXPECT_EQ(e->node(1)->connectorX2, 90 + 115 + 5 + 30);
}

TEST(ElementTest, RotationIndexFromOutsideIsClamped)
{
    ProjectFixture f;
    auto e = f.add();
    e->setRotationIndex(2);
    EXPECT_EQ(e->rotation, ROTATION::R180);
    e->setRotationIndex(7);
    EXPECT_EQ(e->rotation, ROTATION::R270);
    // The stored index is the corrected 3, not the 7 that was passed in.
    EXPECT_EQ(e->index4Rotation, 3);
    e->setRotationIndex(-4);
    EXPECT_EQ(e->rotation, ROTATION::R0);
}

TEST(ElementTest, TagAndCommentAnchorsByRotation)
{
    ProjectFixture f;
    auto e = f.add(100, 200);
    MGraphics& g = *f.project->mGraphics;
    e->setRotation(ROTATION::R90);
    // Turning about the centre has shifted the corner, so it is put back to keep the expected
    // anchors simple: 100 + 40 and 200 + 20 for the tag.
    e->setLocation(100, 200);
    e->tag90X = 40;
    e->tag90Y = 20;
    e->setTag(QStringLiteral("-K"));
    e->setComment(QStringLiteral("main"));
    e->queueTag();
    e->queueComment();
    // An ASSERT is needed here, because the next line would index an empty list.
    ASSERT_EQ(g.allTags0.size(), 1u);
    EXPECT_EQ(QPointF(g.allTags0[0]->x, g.allTags0[0]->y), QPointF(140, 220));
    ASSERT_EQ(g.allComments0.size(), 1u);
    EXPECT_EQ(QPointF(g.allComments0[0]->x, g.allComments0[0]->y), QPointF(140, 190));

    e->setRotation(ROTATION::R0);
    e->queueTag();
    EXPECT_EQ(g.allTags90.size(), 1u) << "at R0 the tag reads along the component";

    auto untagged = f.add();
    // Visibility is forced on, so the empty text is the sole reason left for not queueing. The
    // total of 2 is the R90 tag plus the R0 tag, which are both still queued.
    untagged->isTagVisible = true;
    untagged->queueTag();
    EXPECT_EQ(g.allTags0.size() + g.allTags90.size(), 2u) << "an empty tag is not queued";
}

TEST(ElementTest, SymbolLayerFollowsSelectionAndJunctionPotential)
{
    ProjectFixture f;
    auto e = f.add();
    MGraphics& g = *f.project->mGraphics;
    // Each run starts from cleared paths and a fresh rectangle, so a filled layer can come from
    // this flush alone. The empty MPath afterwards shows that the symbol was handed over.
    auto flush = [&] {
        g.resetPaths();
        g.MPath.addRect(0, 0, 10, 10);
        e->flushSymbolPath();
        EXPECT_TRUE(g.MPath.isEmpty());
    };
    e->isJunction = true;
    f.project->engine->IsSimulating = true;
    e->node(0)->value = VALUE::L2;
    flush();
    EXPECT_FALSE(g.PathL2.isEmpty());
    EXPECT_TRUE(g.pathGlobal.isEmpty());

    // These values have no layer of their own here, so the symbol falls back to the general path.
    for (VALUE v : {VALUE::ZERO, VALUE::MOTOR, VALUE::NONE}) {
        e->node(0)->value = v;
        flush();
        EXPECT_FALSE(g.pathGlobal.isEmpty());
    }

    e->node(0)->value = VALUE::L2;
    // The simulation still runs and the terminal still carries L2, so this shows that selection
    // takes precedence over potential.
    e->isSelected = true;
    flush();
    EXPECT_FALSE(g.pathSelected.isEmpty());
    EXPECT_TRUE(g.PathL2.isEmpty());
}

TEST(ElementTest, ComponentOutsideTheViewIsNotBuilt)
{
    ProjectFixture f;
    auto e = f.add(3000, 3000);
    e->setTag(QStringLiteral("-K"));
    MGraphics& g = *f.project->mGraphics;
    // The part at 3000 lies far outside this view, and the second view spans 2900 to 3400 and
    // contains it. No painter is needed, as the checks concern collected paths and texts.
    e->drawInContext(nullptr, QRectF(0, 0, 500, 500));
    EXPECT_FALSE(e->isDrawable);
    EXPECT_TRUE(g.allTags90.empty());
    EXPECT_TRUE(g.pathNodeGlobal.isEmpty());
    e->drawInContext(nullptr, QRectF(2900, 2900, 500, 500));
    EXPECT_TRUE(e->isDrawable);
    EXPECT_EQ(g.allTags90.size(), 1u);
    EXPECT_FALSE(g.pathNodeGlobal.isEmpty());
}

TEST(ElementTest, ResetDeselectsClearsValuesAndSwitchesOff)
{
    ProjectFixture f;
    auto e = f.add();
    e->setSelected(true);
    EXPECT_TRUE(e->node(1)->isSelected);
    e->isOn = true;
    e->node(0)->value = VALUE::L1;
    e->resetState();
    EXPECT_FALSE(e->isSelected);
    EXPECT_FALSE(e->node(1)->isSelected);
    EXPECT_FALSE(e->isOn);
    EXPECT_EQ(e->node(0)->value, VALUE::NONE);

    auto other = f.add();
    // The terminal is selected behind the component's back. resetState() deselects terminals only
    // when the component itself was selected.
    other->node(0)->isSelected = true;
    other->resetState();
    EXPECT_TRUE(other->node(0)->isSelected) << "an unselected component leaves its terminals alone";
}

TEST(ElementTest, DeletingAComponentTakesItsWiresWithIt)
{
    ProjectFixture f;
    MProject& p = *f.project;
    auto a = f.add(0, 0);
    auto b = f.add(300, 0);
    auto c = f.add(600, 0);
    // Only a weak pointer is kept, so expiry proves that the project has let go of the wire and
    // nobody else holds it.
    std::weak_ptr<Connector> w1 = wire(p, a->node(1), b->node(0));
    std::weak_ptr<Connector> w2 = wire(p, b->node(1), c->node(0));
    std::weak_ptr<Connector> w3 = wire(p, b->node(0), b->node(1)); // both ends on b
    std::weak_ptr<Connector> w4 = wire(p, a->node(0), c->node(1));
    std::weak_ptr<Node> bNode = b->nodeList[0];

    const auto it = std::find(p.mVisuals.begin(), p.mVisuals.end(), b);
    // The component leaves the list first, and the local b keeps it alive while remove() takes its
    // wires out of the same list.
    p.mVisuals.erase(it);
    b->remove();

    EXPECT_TRUE(w1.expired());
    EXPECT_TRUE(w2.expired());
    EXPECT_TRUE(w3.expired());
    EXPECT_FALSE(w4.expired());
    EXPECT_TRUE(b->nodeList.empty());
    EXPECT_EQ(b->mProject, nullptr);
    b.reset();
    EXPECT_TRUE(bNode.expired());
    // Seven objects were listed, three parts and four wires. Taking off b and its three wires
    // leaves three.
    EXPECT_EQ(p.mVisuals.size(), 3u); // a, c and the wire between them
    EXPECT_EQ(a->node(1)->baseConnectorList.size(), 0u);
    EXPECT_EQ(c->node(0)->baseConnectorList.size(), 0u);
    ASSERT_EQ(a->node(0)->baseConnectorList.size(), 1u);
    EXPECT_EQ(a->node(0)->baseConnectorList[0], w4.lock().get());
}

TEST(ElementTest, WireBetweenTwoTerminalsOfOneComponentIsRemovedOnce)
{
    ProjectFixture f;
    auto a = f.add();
    // The one wire is reachable from both terminals, so remove() meets it twice but must take it
    // out once. The component itself stays listed, hence the final size of 1.
    wire(*f.project, a->node(0), a->node(1));
    EXPECT_EQ(f.project->mVisuals.size(), 2u);
    a->remove();
    EXPECT_EQ(f.project->mVisuals.size(), 1u);
}

}
