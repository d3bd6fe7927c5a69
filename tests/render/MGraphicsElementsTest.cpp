/*
 * Checks the symbol builders point by point. A built path is turned into a list of moves, lines,
 * arcs, circles and rectangles, and compared in order with a list written out by hand, so the
 * sequence of figures matters as well as their shape. Builders for loads also take an element and
 * a renderer, and while simulating they add filled shapes to the renderer's layers beside
 * returning the outline; those layers are checked in the same way. The last test runs the builders
 * through their states far from (0, 0) and checks that nothing reaches back towards it.
 */
#include "render/RenderFixtures.h"

#include "render/MGraphicsElements.h"
#include "support/RecordingPath.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace {

namespace E = MGraphicsElements;
// Arc angles are in radians, and with y pointing down they grow clockwise on the screen: 0 is
// right, pi / 2 is the bottom, pi is left and 3 * pi / 2 is the top.
constexpr double pi = std::numbers::pi;

std::string same(const QPainterPath& actual, const ExpectedPath& expected)
{
    // Returns an empty text on a match and a description of the mismatch otherwise, so a failed
    // comparison with "" explains itself.
    return compareOps(recordPath(actual), expected.ops);
}

std::vector<PathOp> ops(const QPainterPath& p) { return recordPath(p); }

int count(const std::vector<PathOp>& list, PathOp::Kind kind)
{
    // The cast narrows the signed difference type of count_if to the int the expectations use.
    return int(std::count_if(list.begin(), list.end(), [kind](const PathOp& o) { return o.kind == kind; }));
}

// --- Contacts and glyphs

TEST(MGraphicsElementsTest, OnlyTypesWithAGlyphDrawOne)
{
    // These types are accepted by the builders but add nothing to the contact, so an empty glyph
    // is the right answer for them.
    const CONTACT_TYPE none[] = {CONTACT_TYPE::DEFAULT, CONTACT_TYPE::CONTACTOR, CONTACT_TYPE::FUSE,
                                 CONTACT_TYPE::BREAKER, CONTACT_TYPE::MTBREAKER, CONTACT_TYPE::MBREAKER,
                                 CONTACT_TYPE::SENSOR};
    const CONTACT_TYPE glyph[] = {CONTACT_TYPE::DELAY_ON, CONTACT_TYPE::DELAY_OFF, CONTACT_TYPE::DELAY_ON_OFF,
                                  CONTACT_TYPE::THERMAL,  CONTACT_TYPE::ISOLATOR,  CONTACT_TYPE::SWITCH,
                                  CONTACT_TYPE::BUTTON,   CONTACT_TYPE::EMERGENCY, CONTACT_TYPE::LIMITSWITCH};
    for (CONTACT_TYPE t : none) {
        EXPECT_TRUE(E::pathActuator(0, t, false, true, false, 0, 0).isEmpty()) << int(t);
        // A contact of that type is the bare contact.
        EXPECT_EQ(ops(E::pathContactNO(true, t, 0, 0)).size(), ops(E::pathContactNO(true, CONTACT_TYPE::DEFAULT, 0, 0)).size());
    }
    for (CONTACT_TYPE t : glyph)
        EXPECT_FALSE(E::pathActuator(0, t, false, true, false, 0, 0).isEmpty()) << int(t);
}

TEST(MGraphicsElementsTest, ReleasedAndActuatedNoNcWithAButton)
{
    // An origin away from (0, 0) with different x and y, so an ignored or swapped coordinate
    // shows.
    const double x = 300, y = 600;
    // Released: rod from (14, 60), dashes from 17 to 102, NC blade end at
    // (30, 20), NO blade from (90, 30).
    ExpectedPath released(x, y);
    released.poly({{14, 60}, {-50, 60}}).poly({{-40, 45}, {-50, 45}, {-50, 75}, {-40, 75}});
    // Nine dashes of 5 with gaps of 5: the first runs from 17 to 22 and the ninth from 97 to 102.
    for (int k = 0; k < 9; ++k)
        released.poly({{17.0 + 10 * k, 60}, {22.0 + 10 * k, 60}});
    // The break contact is closed at rest. Its blade from (0, 90) to (30, 20) passes y = 30 at
    // about x = 25.7, within the bar that runs from 0 to 35.
    released.poly({{0, 0}, {0, 30}, {35, 30}}).poly({{30, 20}, {0, 90}, {0, 120}});
    released.poly({{120, 5}, {120, 30}}).poly({{90, 30}, {120, 90}, {120, 120}});
    EXPECT_EQ(same(E::pathContactNONC(false, CONTACT_TYPE::BUTTON, x, y), released), "");

    // Actuated: the glyph moves 12, rod from (26, 60), dashes from 29 to 114.
    ExpectedPath actuated(x, y);
    // Rod and bracket move right by 12, from 14 to 26 and from -50 to -38, and the dashes follow
    // from 17 to 29.
    actuated.poly({{26, 60}, {-38, 60}}).poly({{-28, 45}, {-38, 45}, {-38, 75}, {-28, 75}});
    for (int k = 0; k < 9; ++k)
        actuated.poly({{29.0 + 10 * k, 60}, {34.0 + 10 * k, 60}});
    // The break contact is now open: the blade to (55, 25) passes y = 30 at about x = 50.8, clear
    // of the bar's end at 35.
    actuated.poly({{0, 0}, {0, 30}, {35, 30}}).poly({{55, 25}, {0, 90}, {0, 120}});
    // A closed make contact is one unbroken figure from top to bottom, where the released one
    // needs a second move to start its blade.
    actuated.poly({{120, 5}, {120, 30}, {117, 30}, {120, 90}, {120, 120}});
    EXPECT_EQ(same(E::pathContactNONC(true, CONTACT_TYPE::BUTTON, x, y), actuated), "");
}

TEST(MGraphicsElementsTest, ChangeOverGlyphMovesTwiceAsFar)
{
    // The button's bracket stands at b - 50: 24 for a change-over, 12 otherwise.
    const auto bracketX = [](const QPainterPath& p) {
        // Looks for the first move at y = 45, which is where the button's bracket begins, 10 to
        // the right of its bar.
        for (const PathOp& o : ops(p))
            if (o.kind == PathOp::Kind::Move && o.to.y() == 45)
                return o.to.x();
        // A value no bracket can have, so a missing bracket fails the comparisons instead of
        // matching by chance.
        return 1e9;
    };
    EXPECT_EQ(bracketX(E::pathContactCO(false, CONTACT_TYPE::BUTTON, 0, 0)), -40);
    EXPECT_EQ(bracketX(E::pathContactCO(true, CONTACT_TYPE::BUTTON, 0, 0)), -40 + 24);
    EXPECT_EQ(bracketX(E::pathContactNO(true, CONTACT_TYPE::BUTTON, 0, 0)), -40 + 12);
    EXPECT_EQ(bracketX(E::pathContactNC(true, CONTACT_TYPE::BUTTON, 0, 0)), -40 + 12);

    ExpectedPath co;
    // The blade has swung to the right-hand fixed contact. The bracket's bar is at -50 + 24 = -26
    // and its arms begin at -16.
    co.poly({{0, 5}, {0, 30}, {25, 95}}).poly({{-30, 115}, {-30, 90}, {-15, 90}}).poly({{30, 115}, {30, 90}, {15, 90}});
    co.poly({{13, 60}, {-26, 60}}).poly({{-16, 45}, {-26, 45}, {-26, 75}, {-16, 75}});
    EXPECT_EQ(same(E::pathContactCO(true, CONTACT_TYPE::BUTTON, 0, 0), co), "");
}

TEST(MGraphicsElementsTest, CrossoverButtonReleasedAndActuated)
{
    // The same four corner contacts belong to both states. They are appended last because the
    // builder draws them after the blades and the button, and the comparison follows the drawing
    // order.
    const auto fixedContacts = [](ExpectedPath& e) {
        e.poly({{0, 0}, {0, 30}, {20, 30}}).poly({{0, 120}, {0, 90}, {20, 90}});
        e.poly({{60, 0}, {60, 30}, {40, 30}}).poly({{60, 120}, {60, 90}, {40, 90}});
    };
    ExpectedPath released;
    // At rest the blades cross at (30, 60), linking each upper corner to the opposite lower one;
    // the rod ends just before the crossing, at 28.
    released.poly({{10, 25}, {50, 95}}).poly({{50, 25}, {10, 95}});
    released.poly({{28, 60}, {-50, 60}}).poly({{-40, 45}, {-50, 45}, {-50, 75}, {-40, 75}});
    fixedContacts(released);
    EXPECT_EQ(same(E::pathCrossover2(false, CONTACT_TYPE::BUTTON, 0, 0), released), "");

    ExpectedPath actuated;
    // Actuated, the blades stand upright and link the corners on the same side. The bracket has
    // moved by 12, but the rod's inner end goes back from 28 to 12, next to the left blade at x =
    // 10.
    actuated.poly({{10, 25}, {10, 95}}).poly({{50, 25}, {50, 95}});
    actuated.poly({{12, 60}, {-38, 60}}).poly({{-28, 45}, {-38, 45}, {-38, 75}, {-28, 75}});
    fixedContacts(actuated);
    EXPECT_EQ(same(E::pathCrossover2(true, CONTACT_TYPE::BUTTON, 0, 0), actuated), "");
}

TEST(MGraphicsElementsTest, DelayOnGlyphOnAnActuatedMakeContact)
{
    ExpectedPath e;
    e.poly({{0, 5}, {0, 30}, {-3, 30}, {0, 90}, {0, 120}});
    // A timer has two parallel rods, 4 above and 4 below the contact's middle line at y = 60.
    e.poly({{-2, 56}, {-43, 56}}).poly({{-2, 64}, {-43, 64}});
    // Half circle about (-30, 60) open to the right, through (-45, 60).
    e.move(-30, 75).arc(-30, 60, 15, pi / 2, 3 * pi / 2);
    EXPECT_EQ(same(E::pathContactNO(true, CONTACT_TYPE::DELAY_ON, 0, 0), e), "");
}

TEST(MGraphicsElementsTest, TimerRodsStartByBladeKind)
{
    // Rod starts (y + 56, y + 64) relative to b + offset, per state.
    struct Case {
        bool changeOver, makeBlade, actuated;
        double b, k1, k2;
    };
    // A rod starts at b + offset + k. In the third row, with offset 7, the upper one starts at 12
    // + 7 - 12 = 7 and the lower one at 12 + 7 - 19 = 0. A change-over shifts by 24 when actuated,
    // but by 12 when the make-blade flag is set too.
    const Case cases[] = {
        {false, false, false, 0, -14, -17}, {false, true, false, 0, -16, -14}, {false, false, true, 12, -12, -19},
        {true, false, true, 24, -17, -14},  {true, true, true, 12, -14, -14},
    };
    for (const Case& c : cases) {
        const std::vector<PathOp> o = ops(E::pathDelayOffActuator(7, c.changeOver, c.makeBlade, c.actuated, 0, 0));
        // Guards the fixed indexes below; the first four operations are the two rods, a move and a
        // line for each.
        ASSERT_GE(o.size(), 4u);
        EXPECT_EQ(o[0].to, QPointF(c.b + 7 + c.k1, 56));
        // The outer end depends on the shift alone. The offset of 7 lengthens the rod at the
        // blade's side and leaves the timer symbol where it is.
        EXPECT_EQ(o[1].to, QPointF(c.b - 41, 56));
        EXPECT_EQ(o[2].to, QPointF(c.b + 7 + c.k2, 64));
    }
}

TEST(MGraphicsElementsTest, EmergencyHeadIsAClosedHalfDiscLeftOfTheRod)
{
    ExpectedPath e;
    e.poly({{14, 60}, {-40, 60}});
    // The straight side is drawn downwards first, so it ends at (-40, 75), exactly where the arc
    // begins. Closing the figure makes it a disc that can be filled.
    e.poly({{-40, 45}, {-40, 75}}).arc(-40, 60, 15, pi / 2, 3 * pi / 2).close();
    EXPECT_EQ(same(E::pathEmergencyActuator(29, false, false, 0, 0), e), "");
}

TEST(MGraphicsElementsTest, LinkageWithoutDashes)
{
    // A dash count of zero or less has to give an empty path, not a backwards loop or a stray
    // dash.
    EXPECT_TRUE(E::pathLinkage(0, false, 0, 0, 1, 2, 5).isEmpty());
    EXPECT_TRUE(E::pathLinkage(-3, true, 0, 0, 1, 2, 5).isEmpty());
}

// --- Power devices

void breakerPole(ExpectedPath& e, double p, bool actuated)
{
    // The cross on the fixed contact is centred on (p, 30), 10 wide and 10 high, and stays put
    // when the blade moves.
    e.poly({{p - 5, 25}, {p + 5, 35}}).poly({{p + 5, 25}, {p - 5, 35}});
    if (actuated) {
        // Closed, the pole is one figure; the blade's tip at p - 3 still touches the upper lead.
        e.poly({{p, 5}, {p, 30}, {p - 3, 30}, {p, 90}, {p, 120}});
    } else {
        // Open, the blade's tip stands 30 to the left, which takes a second move and leaves the
        // upper lead as a figure of its own.
        e.poly({{p, 5}, {p, 30}}).poly({{p - 30, 30}, {p, 90}, {p, 120}});
    }
}

TEST(MGraphicsElementsTest, ThreePoleBreakerReleasedAndActuated)
{
    for (bool actuated : {false, true}) {
        ExpectedPath e(50, 70);
        // The linkage is drawn straight after the first pole and before the other two, so the
        // expected list has to interleave them in this order.
        breakerPole(e, 0, actuated);
        // Start of the dashed link between the blades. Twelve dashes of 5 every 10 reach h + 115:
        // from -13 to 102 released, and from 1 to 116 actuated.
        const double h = actuated ? 1 : -13;
        for (int k = 0; k < 12; ++k)
            e.poly({{h + 10 * k, 60}, {h + 10 * k + 5, 60}});
        breakerPole(e, 60, actuated);
        breakerPole(e, 120, actuated);
        EXPECT_EQ(same(E::pathPoles3(actuated, CONTACT_TYPE::BREAKER, false, 50, 70), e), "") << actuated;
    }
}

TEST(MGraphicsElementsTest, NeutralPoleIsAnIsolatorPole)
{
    for (bool actuated : {false, true}) {
        const std::vector<PathOp> device = ops(E::pathPoles4(actuated, CONTACT_TYPE::FUSE, true, 0, 0));
        // Poles stand 60 apart, so the fourth is at 180. Being drawn last, it must equal the tail
        // of the device's operations.
        const std::vector<PathOp> neutral = ops(E::pathPole(actuated, CONTACT_TYPE::ISOLATOR, 180, 0, 120));
        // Makes sure there are enough operations before stepping back from the end by the
        // neutral's length.
        ASSERT_GT(device.size(), neutral.size());
        EXPECT_EQ(compareOps(std::vector<PathOp>(device.end() - long(neutral.size()), device.end()), neutral), "");
        // Three fuse bodies, not four: a body is the figure that starts at
        // (p - 35, 45) released and (p - 13, 36) actuated.
        const QPointF bodyStart = actuated ? QPointF(-13, 36) : QPointF(-35, 45);
        // Matches on y alone, because the bodies share a height and differ in x by the pole's
        // position.
        int bodies = 0;
        for (const PathOp& o : device)
            if (o.kind == PathOp::Kind::Move && o.to.y() == bodyStart.y())
                ++bodies;
        EXPECT_EQ(bodies, 3);
    }
}

TEST(MGraphicsElementsTest, MagneticTripBlockMovesWithTheBladeButNotItsLink)
{
    ExpectedPath e;
    // Actuated, the block has moved right by 12, from -90 to -78, and the link hangs from its
    // middle at -63. The link's far end stays at (-30, 150), because the trip unit it leads to
    // does not move.
    e.rect(-78, 45, 30, 30).poly({{-63, 45}, {-63, 150}, {-30, 150}});
    e.poly({{-3, 60}, {-98, 60}}).poly({{-98, 45}, {-98, 75}});
    EXPECT_EQ(same(E::pathMagneticTrip(true, 0, 0), e), "");

    ExpectedPath t;
    // Released, with two links instead of one. They end at x = -30, the left edge of the trip
    // boxes, at heights 150 and 210, the middles of a box from 120 to 180 and one from 180 to 240.
    t.rect(-90, 45, 30, 30).poly({{-75, 45}, {-75, 150}, {-30, 150}}).poly({{-75, 150}, {-75, 210}, {-30, 210}});
    t.poly({{-15, 60}, {-110, 60}}).poly({{-110, 45}, {-110, 75}});
    EXPECT_EQ(same(E::pathThermalMagneticTrip(false, 0, 0), t), "");
}

TEST(MGraphicsElementsTest, NeutralBreakersEndTheirLastPoleWithoutATripUnit)
{
    const std::vector<PathOp> mb = ops(E::pathMBreaker2(false, true, 0, 0));
    const std::vector<PathOp> mbPlain = ops(E::pathMBreaker2(false, false, 0, 0));
    // back() on an empty list is undefined, so the test stops here if nothing was built.
    ASSERT_FALSE(mb.empty());
    // The neutral pole is drawn last and ends in one straight line from the contact to the bottom
    // terminal, where the other pole has its trip box.
    EXPECT_EQ(mb.back().from, QPointF(60, 120));
    EXPECT_EQ(mb.back().to, QPointF(60, 235));
    // The trip block and one magnetic box, against two boxes.
    EXPECT_EQ(count(mb, PathOp::Kind::Rect), 2);
    // Without a neutral both poles carry a box, which with the trip block makes three.
    EXPECT_EQ(count(mbPlain, PathOp::Kind::Rect), 3);

    const std::vector<PathOp> mt = ops(E::pathMTBreaker2(false, true, 0, 0));
    ASSERT_FALSE(mt.empty());
    EXPECT_EQ(mt.back().from, QPointF(60, 120));
    // Lower than the 235 of the magnetic breaker by the 60 of the second box, so the neutral ends
    // level with the protected pole.
    EXPECT_EQ(mt.back().to, QPointF(60, 295));
    EXPECT_EQ(count(mt, PathOp::Kind::Rect), 3);
    // Two boxes on each of two poles and the block make five; a neutral takes away two.
    EXPECT_EQ(count(ops(E::pathMTBreaker2(false, false, 0, 0)), PathOp::Kind::Rect), 5);
}

TEST(MGraphicsElementsTest, ThermalTripUnitReachesTheBottomTerminal)
{
    // The unit is placed by the top-left corner of its boxes. With that at (-30, 120), the pole
    // line at local x = 30 falls on world x = 0, directly under the contact.
    ExpectedPath e(-30, 120);
    e.rect(0, 0, 60, 60).poly({{10, 10}, {10, 50}}).poly({{20, 10}, {50, 30}, {20, 50}});
    e.rect(0, 60, 60, 60).poly({{30, 60}, {30, 75}, {50, 75}, {50, 105}, {30, 105}, {30, 120}});
    // Drawn as its own figure after the lower box. It ends at local 175, which is 295 in the
    // world, the same height the neutral pole reaches.
    e.poly({{30, 120}, {30, 175}});
    EXPECT_EQ(same(E::pathThermalTrip(-30, 120), e), "");
}

TEST(MGraphicsElementsTest, ContactorPoleLeadEndsInAHalfCircleWithoutAJoin)
{
    ExpectedPath released;
    // The lead runs on to y = 36, the lowest point of a half circle of radius 6 about (0, 30). The
    // arc therefore starts where the line stops, and runs left and up to (0, 24) with no line in
    // between.
    released.poly({{0, 5}, {0, 36}}).arc(0, 30, 6, pi / 2, 3 * pi / 2).poly({{-30, 30}, {0, 90}, {0, 120}});
    EXPECT_EQ(same(E::pathPole(false, CONTACT_TYPE::CONTACTOR, 0, 0, 120), released), "");
    const std::vector<PathOp> o = ops(E::pathPole(true, CONTACT_TYPE::CONTACTOR, 0, 0, 120));
    // Exact, because the indexes below rely on the arc counting as one operation; a joining line
    // would make it seven.
    ASSERT_EQ(o.size(), 6u);
    // The arc ends at its top, and the pole goes on from there to the closed blade's tip at (-3,
    // 28).
    EXPECT_EQ(o[2].to, QPointF(0, 24));
    EXPECT_EQ(o[3].to, QPointF(-3, 28));
}

TEST(MGraphicsElementsTest, SelectorWithZeroPosition)
{
    // The middle contact is a bare bar from 52 to 68: in this variant the centre is the zero
    // position and leads nowhere.
    const auto fixed = [](ExpectedPath& e) {
        e.poly({{0, 115}, {0, 90}, {15, 90}}).poly({{52, 90}, {68, 90}}).poly({{120, 115}, {120, 90}, {105, 90}});
    };
    // The marks for the positions above the handle: one bar, a narrow rectangle for zero, and two
    // bars. They do not depend on the position chosen.
    const auto marks = [](ExpectedPath& e) {
        e.poly({{-50, 20}, {-50, 35}}).rect(-26, 21, 7, 14).poly({{-2, 20}, {-2, 35}}).poly({{3, 20}, {3, 35}});
    };
    ExpectedPath zero;
    // In the zero position the blade hangs straight down to the middle bar, and the handle stands
    // at x = -26 under the zero mark.
    zero.poly({{60, 5}, {60, 95}}).poly({{61, 60}, {-26, 60}}).poly({{-18, 45}, {-26, 45}, {-26, 75}, {-34, 75}});
    marks(zero);
    fixed(zero); // the middle bar has no lead
    EXPECT_EQ(same(E::pathSwitchC_3P(POSITION_SWITCH::O, true, 0, 0), zero), "");

    // III is not a position of this selector: marks and fixed contacts only.
    ExpectedPath none;
    // No blade and no handle are expected. An unsupported position must not fall back to one of
    // the valid ones.
    marks(none);
    fixed(none);
    EXPECT_EQ(same(E::pathSwitchC_3P(POSITION_SWITCH::III, true, 0, 0), none), "");
    EXPECT_EQ(same(E::pathSwitchC_3P(POSITION_SWITCH::I2II, true, 0, 0), none), "");
}

TEST(MGraphicsElementsTest, SelectorPositionsWithoutZero)
{
    struct Case {
        POSITION_SWITCH position;
        QPointF bladeEnd;
        double handle;
    };
    // The handle moves 24 per position. The bar at handle - 50 gives -50, -26 and -2, while the
    // blade's end goes from 5 to 60 to 115.
    const Case cases[] = {{POSITION_SWITCH::I, {5, 95}, 0}, {POSITION_SWITCH::II, {60, 95}, 24},
                          {POSITION_SWITCH::III, {115, 95}, 48}};
    for (const Case& c : cases) {
        const std::vector<PathOp> o = ops(E::pathSwitchC_3P(c.position, false, 0, 0));
        ASSERT_GT(o.size(), 4u);
        // The rod begins with a move at y = 60, and the blade is drawn just before it, so the
        // operation in front of that move ends at the blade's tip.
        const auto bladeEnd = std::find_if(o.begin(), o.end(), [](const PathOp& p) { return p.kind == PathOp::Kind::Move && p.to.y() == 60; });
        ASSERT_NE(bladeEnd, o.end());
        EXPECT_EQ((bladeEnd - 1)->to, c.bladeEnd);
        // The handle's bar stands over the position's mark.
        const auto handle = std::find_if(o.begin(), o.end(), [](const PathOp& p) { return p.kind == PathOp::Kind::Move && p.to.y() == 45; });
        ASSERT_NE(handle, o.end());
        EXPECT_EQ(handle->to.x(), c.handle - 42);
        EXPECT_EQ((handle + 1)->to.x(), c.handle - 50);
        // The middle lead is drawn.
        EXPECT_NE(std::find_if(o.begin(), o.end(), [](const PathOp& p) { return p.kind == PathOp::Kind::Move && p.to == QPointF(60, 115); }),
                  o.end());
    }
}

// --- Loads: live shapes

TEST(MGraphicsElementsTest, LiveShapesOnlyWhileSimulatingAndWithARenderer)
{
    // Starts out simulating, so the flag is switched off by hand for the first half.
    SimulatingFixture f;
    f.project->engine->IsSimulating = false;
    SymbolPart on = f.part(true);
    // Taken with simulation off, this is the plain outline the later calls are compared with.
    const QPainterPath outline = E::pathCoil(on, &f.g(), 0, 0);
    EXPECT_TRUE(f.g().PathCoilOn.isEmpty());
    f.project->engine->IsSimulating = true;
    // Simulating but without a renderer: the outline is still returned, and there is nowhere to
    // put a live shape.
    EXPECT_EQ(compareOps(ops(E::pathCoil(on, nullptr, 0, 0)), ops(outline)), "");
    EXPECT_TRUE(f.g().PathCoilOn.isEmpty());
    // The returned path is the same outline whether or not shapes were added.
    EXPECT_EQ(compareOps(ops(E::pathCoil(on, &f.g(), 0, 0)), ops(outline)), "");
    // With both conditions met and the element on, the body is added to the layer as a side effect
    // of the same call.
    EXPECT_FALSE(f.g().PathCoilOn.isEmpty());
}

TEST(MGraphicsElementsTest, CoilBodiesTurnWithTheCoil)
{
    using Builder = QPainterPath (*)(const Element&, MGraphics*, double, double);
    struct Case {
        Builder builder;
        ROTATION rotation;
        QRectF body;
    };
    // The bodies are centred on (0, 60) and swap width and height on a quarter turn: 60 by 30
    // becomes 30 by 60, and the wider 80 by 30 becomes 30 by 80, from y = 20 to 100. A half turn
    // leaves the box as it is.
    const Case cases[] = {
        {E::pathCoil, ROTATION::R0, {-30, 45, 60, 30}},
        {E::pathCoil, ROTATION::R90, {-15, 30, 30, 60}},
        {E::pathCoilDelayOff, ROTATION::R270, {-15, 30, 30, 60}},
        {E::pathCoilDelayOnOff, ROTATION::R270, {-15, 20, 30, 80}},
        {E::pathCoilDelayOnOff, ROTATION::R180, {-40, 45, 80, 30}},
    };
    for (const Case& c : cases) {
        // A new fixture per case, as the layer gathers shapes and is compared as a whole.
        SimulatingFixture f;
        c.builder(f.part(true, c.rotation), &f.g(), 100, 200);
        ExpectedPath e(100, 200);
        e.rect(c.body.x(), c.body.y(), c.body.width(), c.body.height());
        EXPECT_EQ(compareOps(ops(f.g().PathCoilOn), e.ops), "") << int(c.rotation);
        // Built again switched off into the same layer, which must still hold the one rectangle
        // from before.
        c.builder(f.part(false, c.rotation), &f.g(), 100, 200);
        EXPECT_EQ(ops(f.g().PathCoilOn).size(), 1u);
    }
}

TEST(MGraphicsElementsTest, LitLampsShareTheLayerOfTheirColour)
{
    SimulatingFixture f;
    // The arguments of part are the on state, the rotation and the colour index; the index selects
    // the layer.
    E::pathLamp(f.part(true, ROTATION::R0, 1), &f.g(), 0, 0);
    E::pathFlashingLamp(f.part(true, ROTATION::R90, 1), &f.g(), 300, 0);
    // Lit is what counts, not the colour: this lamp is off, so its layer 2 must stay empty.
    E::pathLamp(f.part(false, ROTATION::R0, 2), &f.g(), 600, 0);
    ExpectedPath green;
    // Discs of diameter 50 centred on (0, 60) and (300, 60). A rotation does not change them, and
    // both lamps add to one layer without replacing each other.
    green.circle(-25, 35, 50).circle(275, 35, 50);
    EXPECT_EQ(compareOps(ops(f.g().pathColors[1]), green.ops), "");
    for (std::size_t i : {0u, 2u, 3u, 4u, 5u})
        EXPECT_TRUE(f.g().pathColors[i].isEmpty()) << i;
}

TEST(MGraphicsElementsTest, LampColourOutsideTheSixAddsNoDisc)
{
    SimulatingFixture f;
    // There are six colour layers, so 6 and 7 lie just past the end and -1 before the start. The
    // last value is 2 to the power 40, whose low 32 bits are zero: narrowing it before the range
    // check would light layer 0.
    for (std::int64_t index : {std::int64_t(6), std::int64_t(7), std::int64_t(-1), std::int64_t(1) << 40}) {
        const QPainterPath outline = E::pathLamp(f.part(true, ROTATION::R0, index), &f.g(), 0, 0);
        // A bad colour costs the lamp its disc, not its symbol.
        EXPECT_FALSE(outline.isEmpty());
    }
    for (const QPainterPath& layer : f.g().pathColors)
        EXPECT_TRUE(layer.isEmpty());
}

TEST(MGraphicsElementsTest, SoundersTurnWithTheAlarm)
{
    SimulatingFixture f;
    E::pathSiren(f.part(true, ROTATION::R180), &f.g(), 0, 0);
    ExpectedPath siren;
    // Live shapes are stored already turned, so the points are those of the R180 position.
    siren.closed({{30, 20}, {-10, 60}, {30, 100}}); // pointing left, apex (-10, 60)
    EXPECT_EQ(compareOps(ops(f.g().PathCoilOn), siren.ops), "");

    // A second renderer, because these shapes share PathCoilOn and the comparison is of the whole
    // layer.
    SimulatingFixture r;
    E::pathRing(r.part(true, ROTATION::R90), &r.g(), 0, 0);
    ExpectedPath ring;
    // From 0 to pi is the lower half: it starts at (71, 70), passes (31, 110) and ends at (-9,
    // 70), and closing draws the flat side along y = 70.
    ring.arc(31, 70, 40, 0, pi).close(); // the half disc below, flat side up
    EXPECT_EQ(compareOps(ops(r.g().PathCoilOn), ring.ops), "");

    SimulatingFixture b;
    E::pathBuzzer(b.part(true, ROTATION::R270), &b.g(), 0, 0);
    ExpectedPath buzzer;
    // At R270 the buzzer's disc also hangs below its flat side, covering x -9 to 71 and y 10 to
    // 50.
    buzzer.arc(31, 10, 40, 0, pi).close();
    EXPECT_EQ(compareOps(ops(b.g().PathCoilOn), buzzer.ops), "");
}

TEST(MGraphicsElementsTest, LiveShapesInASharedLayerAreSeparateFigures)
{
    // A coil and a ring on in the same layer: the ring's half disc must not
    // be joined to the coil's body by a line.
    SimulatingFixture f;
    E::pathCoil(f.part(true), &f.g(), 0, 0);
    E::pathRing(f.part(true), &f.g(), 500, 0);
    E::pathRing(f.part(true), &f.g(), 900, 0);
    ExpectedPath e;
    e.rect(-30, 45, 60, 30);
    ExpectedPath second(500, 0), third(900, 0);
    // -pi / 2 to pi / 2 is the right half, from (539, 20) round to (539, 100). The arc opens its
    // own figure; starting it without a move would draw a line from the coil's body.
    second.arc(39, 60, 40, -pi / 2, pi / 2).close();
    third.arc(39, 60, 40, -pi / 2, pi / 2).close();
    // The appended lists already hold world coordinates, so joining them needs no further offset.
    e.append(second.ops).append(third.ops);
    EXPECT_EQ(compareOps(ops(f.g().PathCoilOn), e.ops), "");
}

TEST(MGraphicsElementsTest, RingOutlineIsAHalfDiscRightOfItsLeads)
{
    ExpectedPath e;
    // Both leads stop on the disc's flat side at x = 39, at heights 35 and 85, inside its span
    // from 20 to 100.
    e.poly({{0, 0}, {0, 35}, {39, 35}}).poly({{0, 120}, {0, 85}, {39, 85}});
    // The arc joins its start from the segment's end.
    e.poly({{39, 20}, {39, 100}}).arc(39, 60, 40, -pi / 2, pi / 2).close();
    EXPECT_EQ(same(E::iconRing(0, 0), e), "");
}

TEST(MGraphicsElementsTest, RelaysShowTripsAndFaults)
{
    SimulatingFixture f;
    E::pathOverloadRelay3(f.part(true, ROTATION::R90), &f.g(), 0, 0);
    ExpectedPath relay;
    // A body 180 wide and 60 high about (60, 60), turned a quarter: x 30 to 90 and y -30 to 150.
    // For an overload relay the on state goes to the fault layer.
    relay.rect(30, -30, 60, 180);
    EXPECT_EQ(compareOps(ops(f.g().PathFoul), relay.ops), "");

    SimulatingFixture p;
    // On and faulted together: the fault takes the shape and the coil layer stays empty.
    E::pathPhaseFailure(p.part(true), &p.g(), true, 0, 0);
    EXPECT_TRUE(p.g().PathCoilOn.isEmpty());
    ExpectedPath box;
    box.rect(-30, 30, 180, 60);
    EXPECT_EQ(compareOps(ops(p.g().PathFoul), box.ops), "");
    // The same relay without the fault puts the same box into the coil layer instead.
    E::pathPhaseFailure(p.part(true), &p.g(), false, 0, 0);
    EXPECT_EQ(compareOps(ops(p.g().PathCoilOn), box.ops), "");
}

TEST(MGraphicsElementsTest, MotorsByRunningModeAndFault)
{
    struct Case {
        const char* name;
        // Wraps builders with different parameter lists behind one signature, leaving the table to
        // fix mode and fault.
        std::function<void(MGraphics&, const Element&)> draw;
        bool on;
        // The layer that gets the circle; null for none.
        QPainterPath MGraphics::*circle;
        MOTOR_RUNNING arrow; // the arrow's glyph while running
    };
    // The mode is captured by copy, as the returned function is called long after this one has
    // ended.
    const auto dahlander = [](MOTOR_RUNNING m) {
        return [m](MGraphics& g, const Element& e) { E::pathMotor3ph_6p(e, &g, false, m, false, 0, 0); };
    };
    const Case cases[] = {
        {"SPEEDI", dahlander(MOTOR_RUNNING::SPEEDI), true, &MGraphics::PathSpeed1, MOTOR_RUNNING::SPEEDI},
        {"SPEEDII", dahlander(MOTOR_RUNNING::SPEEDII), true, &MGraphics::PathCoilOn, MOTOR_RUNNING::SPEEDII},
        {"STAR", dahlander(MOTOR_RUNNING::STAR), true, &MGraphics::PathSpeed1, MOTOR_RUNNING::STAR},
        {"3ph faulted", [](MGraphics& g, const Element& e) { E::pathMotor3ph(e, &g, false, MOTOR_RUNNING::DELTA, true, 0, 0); },
         false, &MGraphics::PathFoul, MOTOR_RUNNING::DEFAULT},
        {"1ph faulted", [](MGraphics& g, const Element& e) { E::pathMotor1ph(e, &g, false, MOTOR_RUNNING::DEFAULT, 0, 0); },
         false, nullptr, MOTOR_RUNNING::DEFAULT},
    };
    for (const Case& c : cases) {
        SimulatingFixture f;
        c.draw(f.g(), f.part(c.on));
        // Goes through the layers that can hold the circle, so a case checks where it is and also
        // where it is not.
        for (QPainterPath MGraphics::*layer : {&MGraphics::PathCoilOn, &MGraphics::PathSpeed1, &MGraphics::PathFoul}) {
            // A null pointer to member equals none of the three, so for such a case each layer has
            // to be empty.
            if (layer == c.circle) {
                ExpectedPath circle;
                // The box at (-20, 40) with diameter 160 gives centre (60, 120) and radius 80,
                // which leaves the arrow of radius 70 inside the circle.
                circle.circle(-20, 40, 160);
                EXPECT_EQ(compareOps(ops(f.g().*layer), circle.ops), "") << c.name;
            } else {
                EXPECT_TRUE((f.g().*layer).isEmpty()) << c.name;
            }
        }
        // The arrow about the circle's centre only while running.
        if (c.on)
            EXPECT_EQ(compareOps(ops(f.g().PathRotation), ops(E::pathRotationArrow(false, c.arrow, 60, 120, 70, 180, 0))), "")
                << c.name;
        else
            EXPECT_TRUE(f.g().PathRotation.isEmpty()) << c.name;
    }
}

TEST(MGraphicsElementsTest, RunningModeGlyphs)
{
    const auto glyph = [](MOTOR_RUNNING m) {
        // Centred on (0, 0), so the glyph's own coordinates can be compared directly.
        std::vector<PathOp> o = ops(E::pathRotationArrow(false, m, 0, 0, 70, 180, 0));
        // After the arc (move, arc) and the closed head (move, three lines).
        return std::vector<PathOp>(o.begin() + std::min<long>(6, long(o.size())), o.end());
    };
    // One bar for the first speed, two bars at -7 and 7 for the second, and three strokes meeting
    // at (0, 50) for star.
    EXPECT_EQ(compareOps(glyph(MOTOR_RUNNING::SPEEDI), ExpectedPath().poly({{0, 70}, {0, 30}}).ops), "");
    EXPECT_EQ(compareOps(glyph(MOTOR_RUNNING::SPEEDII), ExpectedPath().poly({{-7, 70}, {-7, 30}}).poly({{7, 70}, {7, 30}}).ops), "");
    EXPECT_EQ(compareOps(glyph(MOTOR_RUNNING::STAR),
                         ExpectedPath().poly({{0, 30}, {0, 50}}).poly({{20, 70}, {0, 50}, {-20, 70}}).ops),
              "");
    // In the default mode the arrow has no glyph, so nothing may follow the head.
    EXPECT_TRUE(glyph(MOTOR_RUNNING::DEFAULT).empty());
}

TEST(MGraphicsElementsTest, RotationArrowHeadAtEitherEnd)
{
    const double r = 70;
    ExpectedPath left(500, 400);
    // The arc is the upper half, from (-70, 0) over (0, -70) to (70, 0), whichever way the motor
    // turns. The flag just moves the head: here its base runs from -57 to -77 at y = -10 and its
    // tip is at (-67, 5).
    left.arc(0, 0, r, pi, 2 * pi).closed({{-r + 13, -10}, {-r - 7, -10}, {-r + 3, 5}});
    // DELTA is a closed triangle drawn after the head.
    left.closed({{0, 30}, {20, 70}, {-20, 70}});
    EXPECT_EQ(same(E::pathRotationArrow(true, MOTOR_RUNNING::DELTA, 500, 400, r, 180, 0), left), "");

    ExpectedPath right(500, 400);
    // The head at the other end mirrors the first one, with its tip at (67, 5).
    right.arc(0, 0, r, pi, 2 * pi).closed({{r + 7, -10}, {r - 13, -10}, {r - 3, 5}});
    EXPECT_EQ(same(E::pathRotationArrow(false, MOTOR_RUNNING::DEFAULT, 500, 400, r, 180, 0), right), "");
}

TEST(MGraphicsElementsTest, MotorMarkIsConcentricWithTheCircle)
{
    ExpectedPath e;
    // The leads stop at the circle of radius 80 about (60, 120). At x = 0 its edge is about 53
    // above the centre, which gives y = 67; in the middle it is the full 80, which gives 40.
    e.poly({{0, 0}, {0, 67}}).poly({{60, 0}, {60, 40}}).poly({{120, 0}, {120, 67}});
    // The side lead ends at x = 147, which is 60 + 87 and so meets the outer arc at its rightmost
    // point.
    e.poly({{180, 235}, {180, 120}, {147, 120}}).circle(-20, 40, 160);
    // The arc has radius 87, 7 outside the circle, and covers 30 degrees either side of the
    // horizontal. Its start is near (135.3, 76.5), and the rounded move to (135, 76) opens the
    // figure.
    e.move(135, 76).arc(60, 120, 87, -pi / 6, pi / 6);
    e.poly({{0, 235}, {0, 172}}).poly({{60, 235}, {60, 199}}).poly({{120, 235}, {120, 172}});
    EXPECT_EQ(same(E::iconMotor3ph_6p(0, 0), e), "");
}

// --- Palette icons

TEST(MGraphicsElementsTest, IconsAreTheOutlinesOfTheirSymbols)
{
    SimulatingFixture f;
    // An element that is on, built while simulating: the symbols also fill their live layers, and
    // the outlines they return must still match the stateless icons.
    SymbolPart on = f.part(true);
    using Icon = QPainterPath (*)(double, double);
    // The flags and running modes vary on purpose between rows, since an icon must not depend on
    // them.
    const std::pair<Icon, std::function<QPainterPath()>> pairs[] = {
        {E::iconGenerator3, [&] { return E::pathGenerator3(on, &f.g(), 30, 60); }},
        {E::iconPhaseFailure, [&] { return E::pathPhaseFailure(on, &f.g(), true, 30, 60); }},
        {E::iconLamp, [&] { return E::pathLamp(on, &f.g(), 30, 60); }},
        {E::iconFlashingLamp, [&] { return E::pathFlashingLamp(on, &f.g(), 30, 60); }},
        {E::iconRing, [&] { return E::pathRing(on, &f.g(), 30, 60); }},
        {E::iconBuzzer, [&] { return E::pathBuzzer(on, &f.g(), 30, 60); }},
        {E::iconSiren, [&] { return E::pathSiren(on, &f.g(), 30, 60); }},
        {E::iconOverloadRelay1, [&] { return E::pathOverloadRelay1(on, &f.g(), 30, 60); }},
        {E::iconOverloadRelay2, [&] { return E::pathOverloadRelay2(on, &f.g(), 30, 60); }},
        {E::iconOverloadRelay3, [&] { return E::pathOverloadRelay3(on, &f.g(), 30, 60); }},
        {E::iconMotor1ph, [&] { return E::pathMotor1ph(on, &f.g(), false, MOTOR_RUNNING::DELTA, 30, 60); }},
        {E::iconMotor3ph, [&] { return E::pathMotor3ph(on, &f.g(), false, MOTOR_RUNNING::DELTA, false, 30, 60); }},
        {E::iconMotor3ph_6p, [&] { return E::pathMotor3ph_6p(on, &f.g(), true, MOTOR_RUNNING::STAR, false, 30, 60); }},
        {E::iconMotorDC, [&] { return E::pathMotorDC(on, &f.g(), false, MOTOR_RUNNING::DEFAULT, 30, 60); }},
    };
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        const std::vector<PathOp> icon = ops(pairs[i].first(30, 60));
        // Two empty lists would compare as equal, so the icon is checked for content first.
        EXPECT_FALSE(icon.empty()) << i;
        EXPECT_EQ(compareOps(icon, ops(pairs[i].second())), "") << i;
        // Built a second time after the live symbol: the icon must not change with what was drawn
        // in between.
        EXPECT_EQ(compareOps(ops(pairs[i].first(30, 60)), icon), "") << i;
    }
}

TEST(MGraphicsElementsTest, IconsWithTheirOwnGeometry)
{
    ExpectedPath sources;
    // Circles of diameter 60 centred on (k, 90), spaced 60 apart, so neighbours touch without
    // overlapping.
    for (double k : {0.0, 60.0, 120.0, 180.0})
        sources.poly({{k, 0}, {k, 60}}).circle(k - 30, 60, 60);
    EXPECT_EQ(same(E::iconSourceL1L2L3N(0, 0), sources), "");

    ExpectedPath onOff;
    onOff.poly({{-30, 40}, {-10, 80}}).poly({{-10, 40}, {-30, 80}}).poly({{-10, 40}, {-10, 80}});
    // Twenty upright lines one unit apart, from x = -30 to -49, fill the left end of the box,
    // whose edge is at -50.
    for (int i = 30; i <= 49; ++i)
        onOff.poly({{double(-i), 40}, {double(-i), 80}});
    onOff.rect(-50, 40, 100, 40).poly({{0, 0}, {0, 40}}).poly({{0, 80}, {0, 120}});
    EXPECT_EQ(same(E::iconCoilDelayOnOff(0, 0), onOff), "");
}

// --- Every builder

TEST(MGraphicsElementsTest, NoBuilderDrawsFromTheWorldOrigin)
{
    // Built far from (0, 0) in every state: a figure that forgot its own move
    // would start at (0, 0), and a live shape joined to the previous one
    // would reach back towards it.
    SimulatingFixture f;
    // Large compared with the size of a symbol, so a stray point at (0, 0) lies far outside the
    // allowed margin.
    const double x = 5000, y = 5000;
    std::vector<QPainterPath> paths;
    for (bool a : {false, true}) {
        // Steps through the enum by number up to LIMITSWITCH. A type added after it would not be
        // covered until this bound is changed.
        for (int t = 0; t <= int(CONTACT_TYPE::LIMITSWITCH); ++t) {
            const auto type = static_cast<CONTACT_TYPE>(t);
            for (bool c : {false, true})
                for (bool m : {false, true})
                    paths.push_back(E::pathActuator(5, type, c, m, a, x, y));
            paths.push_back(E::pathContactNO(a, type, x, y));
            paths.push_back(E::pathContactNC(a, type, x, y));
            paths.push_back(E::pathContactCO(a, type, x, y));
            paths.push_back(E::pathContactNONC(a, type, x, y));
            paths.push_back(E::pathCrossover2(a, type, x, y));
            paths.push_back(E::pathPole(a, type, x, y, 235));
            for (bool n : {false, true}) {
                paths.push_back(E::pathPoles2(a, type, n, x, y));
                paths.push_back(E::pathPoles3(a, type, n, x, y));
                paths.push_back(E::pathPoles4(a, type, n, x, y));
            }
        }
        for (bool n : {false, true}) {
            paths.push_back(E::pathMBreaker2(a, n, x, y));
            paths.push_back(E::pathMBreaker4(a, n, x, y));
            paths.push_back(E::pathMTBreaker2(a, n, x, y));
            paths.push_back(E::pathMTBreaker4(a, n, x, y));
            paths.push_back(E::pathDBreaker2(a, n, x, y));
            paths.push_back(E::pathDBreaker4(a, n, x, y));
        }
        paths.push_back(E::pathMBreaker1(a, x, y));
        paths.push_back(E::pathMBreaker3(a, x, y));
        paths.push_back(E::pathMTBreaker3(a, x, y));
    }
    // The same kind of loop, bounded by OFF. It includes positions a selector does not have, which
    // must still give a path in the right place.
    for (int p = 0; p <= int(POSITION_SWITCH::OFF); ++p)
        for (bool z : {false, true})
            paths.push_back(E::pathSwitchC_3P(static_cast<POSITION_SWITCH>(p), z, x, y));
    using Builder = QPainterPath (*)(const Element&, MGraphics*, double, double);
    const Builder builders[] = {E::pathCoil,          E::pathSolenoidCoil,   E::pathCoilImpulse,  E::pathCoilFlasher,
                                E::pathCoilDelayOn,   E::pathCoilDelayOff,   E::pathCoilDelayOnOff, E::pathLamp,
                                E::pathFlashingLamp,  E::pathRing,           E::pathBuzzer,       E::pathSiren,
                                E::pathOverloadRelay1, E::pathOverloadRelay2, E::pathOverloadRelay3, E::pathGenerator3};
    for (int r = 0; r < 4; ++r)
        for (bool on : {false, true}) {
            // The rotation number doubles as the colour index, so the lit lamps are spread over
            // the colour layers 0 to 3.
            const SymbolPart part = f.part(on, static_cast<ROTATION>(r), r);
            for (Builder b : builders)
                paths.push_back(b(part, &f.g(), x, y));
            // One flag serves as the fault and as the direction of rotation, which covers both
            // values of each without another loop.
            for (bool foul : {false, true}) {
                paths.push_back(E::pathPhaseFailure(part, &f.g(), foul, x, y));
                for (int m = 0; m <= int(MOTOR_RUNNING::SPEEDII); ++m) {
                    const auto running = static_cast<MOTOR_RUNNING>(m);
                    paths.push_back(E::pathMotor1ph(part, &f.g(), foul, running, x, y));
                    paths.push_back(E::pathMotor3ph(part, &f.g(), foul, running, foul, x, y));
                    paths.push_back(E::pathMotor3ph_6p(part, &f.g(), foul, running, foul, x, y));
                    paths.push_back(E::pathMotorDC(part, &f.g(), foul, running, x, y));
                }
            }
        }
    using Plain = QPainterPath (*)(double, double);
    for (Plain b : {E::pathPowerSupply, E::pathSourceL1L2L3, E::pathSourceL1L2L3N, E::pathBattery, E::pathGround,
                    E::pathDiode, E::pathThermalTrip, E::pathSelectorMarks, E::pathSelectorMarksWithZero,
                    E::iconGenerator3, E::iconPhaseFailure, E::iconLamp, E::iconFlashingLamp, E::iconRing,
                    E::iconBuzzer, E::iconSiren, E::iconOverloadRelay1, E::iconOverloadRelay2, E::iconOverloadRelay3,
                    E::iconMotor1ph, E::iconMotor3ph, E::iconMotor3ph_6p, E::iconMotorDC, E::iconSourceL1L2L3,
                    E::iconSourceL1L2L3N, E::iconSolenoidCoil, E::iconCoilImpulse, E::iconCoilFlasher,
                    E::iconCoilDelayOn, E::iconCoilDelayOff, E::iconCoilDelayOnOff})
        paths.push_back(b(x, y));
    MGraphics& g = f.g();
    // Taken after the builders have run, so these layers hold the live shapes of many calls, and a
    // line between two figures or from (0, 0) would widen their boxes.
    for (const QPainterPath* layer : {&g.PathCoilOn, &g.PathSpeed1, &g.PathFoul, &g.PathRotation, &g.pathColors[0],
                                      &g.pathColors[1], &g.pathColors[2], &g.pathColors[3]})
        paths.push_back(*layer);
    // If nothing had been drawn live, the layer checks below would pass on empty paths.
    ASSERT_FALSE(g.PathCoilOn.isEmpty());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Covers the control points as well as the curve, so it is at least as large as the drawn
        // shape.
        const QRectF box = paths[i].controlPointRect();
        // Empty paths are allowed because some contact types have no glyph. The margin of 200
        // leaves room for parts left of or above the origin, such as a trip handle at x - 110. The
        // printed index follows the order in which the paths were added.
        EXPECT_TRUE(paths[i].isEmpty() || (box.left() > x - 200 && box.top() > y - 200)) << i;
    }
}

} // namespace
