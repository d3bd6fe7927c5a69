/*
 * Checks a single terminal: its geometry, hit area, reset, and links to the engine and to
 * connectors. setRotation() derives the offsets from the direction, and updateBoundsOrigin() turns
 * them and the location into the points where a wire attaches. During a simulation setValue() also
 * raises one engine flag, chosen by the owner's kinds and the terminal's nature. Connectors enter
 * themselves in the lists of both ends, and remove() has to undo that.
 */
#include "support/ModelFixtures.h"

#include "model/BaseConnector.h"
#include "simulation/Engine.h"

#include <gtest/gtest.h>

namespace {

TEST(NodeTest, DirectionTurnsWithTheComponentAndKeepsTheOtherStub)
{
    ProjectFixture f;
    TwoTerminalPart owner(f.project.get(), 0, 0);
    Node n(f.project.get(), &owner, QStringLiteral("1"), DIRECTION::LEFT, 1, NATURE::CONTACT);
    struct Case {
        ROTATION r;
        DIRECTION d;
        double offsetX, offsetY, offsetX2, offsetY2;
    };
    // One terminal runs through the rows in order, and their order matters. Each turn writes the
    // stub offset of its own axis and leaves the other as it was: at R90 offsetY2 becomes -30
    // while offsetX2 keeps the -30 from R0, and at R180 offsetX2 becomes 30 while offsetY2 stays
    // -30.
    const Case cases[] = {
        {ROTATION::R0, DIRECTION::LEFT, 0, 5, -30, 0},
        {ROTATION::R90, DIRECTION::TOP, 5, 0, -30, -30},
        {ROTATION::R180, DIRECTION::RIGHT, 10, 5, 30, -30},
        {ROTATION::R270, DIRECTION::BOTTOM, 5, 10, 30, 30},
    };
    for (const Case& c : cases) {
        n.setRotation(c.r);
        EXPECT_EQ(n.direction, c.d);
        EXPECT_EQ(n.offsetX, c.offsetX);
        EXPECT_EQ(n.offsetY, c.offsetY);
        EXPECT_EQ(n.offsetX2, c.offsetX2);
        EXPECT_EQ(n.offsetY2, c.offsetY2);
    }
}

TEST(NodeTest, EdgePointAndStubEnd)
{
    ProjectFixture f;
    TwoTerminalPart owner(f.project.get(), 0, 0);
    Node left(f.project.get(), &owner, {}, DIRECTION::LEFT, 1, NATURE::CONTACT);
    left.setLocation(100, 200);
    left.updateBoundsOrigin();
    EXPECT_EQ(QPointF(left.connectorX1, left.connectorY1), QPointF(100, 205));
    // The stub starts from the centre, not from the edge: 100 + 5 - 30 = 75. For the bottom
    // terminal below, 200 + 5 + 30 = 235.
    EXPECT_EQ(left.connectorX2, 75);

    Node bottom(f.project.get(), &owner, {}, DIRECTION::BOTTOM, 2, NATURE::CONTACT);
    bottom.setLocation(100, 200);
    bottom.updateBoundsOrigin();
    EXPECT_EQ(QPointF(bottom.connectorX1, bottom.connectorY1), QPointF(105, 210));
    EXPECT_EQ(bottom.connectorY2, 235);
    // The rectangle is the 10 x 10 square widened by one unit on each side.
    EXPECT_EQ(bottom.rect, QRectF(99, 199, 12, 12));
}

TEST(NodeTest, HitSquareReachesTwentyUnitsFromTheCentre)
{
    ProjectFixture f;
    TwoTerminalPart owner(f.project.get(), 0, 0);
    Node n(f.project.get(), &owner, {}, DIRECTION::LEFT, 1, NATURE::CONTACT);
    n.setLocation(100, 100);
    n.updateBoundsOrigin(); // centre (105, 105)
    EXPECT_TRUE(n.hitTest(105 - 19, 105));
    EXPECT_TRUE(n.hitTest(105, 105 + 19));
    EXPECT_FALSE(n.hitTest(105 - 21, 105));
    // The hit square covers 85 up to but not including 125 on each axis.
    EXPECT_FALSE(n.hitTest(105 + 20, 105)) << "right edge is outside";
}

TEST(NodeTest, SetValueRaisesTheFlagOfItsOwnerOnlyWhileSimulating)
{
    ProjectFixture f;
    Engine& e = *f.project->engine;
    TwoTerminalPart owner(f.project.get(), 0, 0);
    Node coilEnd(f.project.get(), &owner, {}, DIRECTION::TOP, 1, NATURE::CONTACT);
    owner.kinds |= Kind::LOAD; // stands for a coil

    coilEnd.setValue(VALUE::NONE);
    EXPECT_FALSE(e.CanUpdateLoads) << "editing: only stored";

    e.IsSimulating = true;
    struct Case {
        std::uint64_t ownerKinds;
        NATURE nature;
        bool Engine::*flag;
    };
    // The first row also carries LOAD, yet only the latch flag may rise, so the coil kinds are
    // decided first. The two C2 rows show that this nature leads to CanUpdateGen whether or not
    // the owner is a power supply.
    const Case cases[] = {
        {Kind::LOAD | Kind::COIL | Kind::COIL_IMPULSE, NATURE::CONTACT, &Engine::CanUpdateCoilLatch},
        {Kind::LOAD, NATURE::CONTACT, &Engine::CanUpdateLoads},
        {Kind::POWER_SUPPLY, NATURE::POWER_SUPPLY, &Engine::CanUpdatePowerSupply},
        {Kind::POWER_SUPPLY, NATURE::C2, &Engine::CanUpdateGen},
        {0, NATURE::C2, &Engine::CanUpdateGen},
    };
    for (const Case& c : cases) {
        // Flags stay raised once set, so they are cleared before each case for the count below to
        // be meaningful.
        e.CanUpdateCoilLatch = e.CanUpdateLoads = e.CanUpdatePowerSupply = e.CanUpdateGen = false;
        TwoTerminalPart part(f.project.get(), 0, 0);
        part.kinds = Kind::ELEMENT | c.ownerKinds;
        Node n(f.project.get(), &part, {}, DIRECTION::TOP, 1, c.nature);
        n.setValue(VALUE::NONE);
        EXPECT_TRUE(e.*c.flag);
        // Bools add up as 0 or 1, so a sum of 1 proves that no second flag rose with the expected
        // one.
        const int raised = e.CanUpdateCoilLatch + e.CanUpdateLoads + e.CanUpdatePowerSupply + e.CanUpdateGen;
        EXPECT_EQ(raised, 1);
    }
}

TEST(NodeTest, ResetKeepsSourceValues)
{
    ProjectFixture f;
    TwoTerminalPart owner(f.project.get(), 0, 0);
    Node source(f.project.get(), &owner, {}, DIRECTION::TOP, 1, NATURE::SOURCE);
    Node contact(f.project.get(), &owner, {}, DIRECTION::TOP, 2, NATURE::CONTACT);
    // Written directly rather than through setValue(), so the engine plays no part here.
    source.value = VALUE::L1;
    contact.value = VALUE::L1;
    source.resetState();
    contact.resetState();
    EXPECT_EQ(source.value, VALUE::L1);
    EXPECT_EQ(contact.value, VALUE::NONE);
}

TEST(NodeTest, RemoveTakesEveryConnectorOffBothEnds)
{
    ProjectFixture f;
    TwoTerminalPart owner(f.project.get(), 0, 0);
    Node a(f.project.get(), &owner, {}, DIRECTION::TOP, 1, NATURE::CONTACT);
    Node b(f.project.get(), &owner, {}, DIRECTION::TOP, 2, NATURE::CONTACT);
    // c2 runs the other way round, so a is its second end and remove() must handle both roles.
    // Three connectors plus the loop, which enters twice, give a list of 5.
    BaseConnector c1(f.project.get(), &a, &b), c2(f.project.get(), &b, &a), c3(f.project.get(), &a, &b);
    BaseConnector loop(f.project.get(), &a, &a);
    EXPECT_EQ(a.baseConnectorList.size(), 5u) << "a self-loop is held twice";
    // The list shrinks while it is being emptied, and the loop takes two entries out of it, so the
    // removal must not rely on a count taken beforehand.
    a.remove();
    EXPECT_TRUE(a.baseConnectorList.empty());
    EXPECT_TRUE(b.baseConnectorList.empty());
    EXPECT_EQ(a.element, nullptr);
    EXPECT_EQ(a.mProject, nullptr);
}

}
