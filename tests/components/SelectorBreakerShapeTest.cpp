/*
 * Pins the geometry, terminal names and starting poles of the three-position selectors and the
 * breaker family. Table rows name a component, Catalogue::create builds it, and the result is
 * viewed through its family's base class and compared with the row, with expectPoles handling the
 * poles. Positions are in the component's own frame, given either as terminal centres or as the
 * stored corners. Further tests set engine flags before building a component, because its poles
 * report to the engine while they are being made.
 */
#include "support/CircuitFixture.h"

#include "components/Breakers.h"
#include "components/Catalogue.h"
#include "components/Selectors.h"
#include "components/setup/ElementsSetup.h"

#include <gtest/gtest.h>

namespace {

// Converts the stored corner to the terminal's centre, so a localLocation of (115, 115) means a
// centre of (120, 120).
QPointF centre(const Node* n) { return n->localLocation + QPointF(5, 5); }

// Terminals are counted from 1, as they are named on the component; expectPoles subtracts one to
// reach the node. The closed flag is the state straight after creation.
struct PoleRow {
    int first, second;
    bool closed;
};

// Order matters twice: row i is held against connector i, and first and second must match node1
// and node2 without swapping. A wrong pole count leaves only this helper, so the caller carries on
// with its own checks.
void expectPoles(const BaseContact& c, const std::vector<PoleRow>& rows, ELEMENT_TYPE kind, const QString& name)
{
    ASSERT_EQ(c.baseConnectors.size(), rows.size()) << name.toStdString();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& p = c.baseConnectors[i];
        EXPECT_EQ(p->node1, c.node(rows[i].first - 1)) << name.toStdString() << " pole " << i + 1;
        EXPECT_EQ(p->node2, c.node(rows[i].second - 1)) << name.toStdString() << " pole " << i + 1;
        EXPECT_EQ(p->isEnabled, rows[i].closed) << name.toStdString() << " pole " << i + 1;
        EXPECT_EQ(p->elementType, kind) << name.toStdString() << " pole " << i + 1;
    }
}

TEST(SelectorShapeTest, ThreePositionsStartAtIAndTheZeroSelectorAtO)
{
    struct Case {
        const char* name;
        std::vector<QPointF> centres; // of terminals "1", "2", ...
        std::vector<PoleRow> poles;
        POSITION_SWITCH start;
    };
    const Case cases[] = {
        {"SwitchC_3P", {{120, 0}, {60, 120}, {120, 120}, {180, 120}}, {{1, 2, true}, {1, 3, false}, {1, 4, false}},
         POSITION_SWITCH::I},
        {"SwitchC_3P_O", {{120, 0}, {60, 120}, {180, 120}}, {{1, 2, false}, {1, 3, false}}, POSITION_SWITCH::O},
    };
    for (const Case& c : cases) {
        CircuitFixture f;
        auto e = Catalogue::create(c.name, f.project.get(), 0, 0);
        // A borrowed pointer into the component that e holds, so e has to outlive it. A failed
        // cast ends the whole test, not just this row.
        auto* s = as<BaseSwitchC_3P>(e.get());
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(QSizeF(s->width, s->height), QSizeF(240, 120)) << c.name;
        // The bounds are 30 larger than the component in each direction: 240 by 120 becomes 270 by
        // 150.
        EXPECT_EQ(s->bounds.size(), QSizeF(270, 150)) << c.name;
        EXPECT_EQ(QPointF(s->pX, s->pY), QPointF(60, 60)) << c.name;
        EXPECT_EQ(QPointF(s->tag0X, s->tag0Y), QPointF(0, 60)) << c.name;
        EXPECT_EQ(QPointF(s->tag90X, s->tag90Y), QPointF(60, 0)) << c.name;
        ASSERT_EQ(s->nodeList.size(), c.centres.size()) << c.name;
        for (std::size_t k = 0; k < c.centres.size(); ++k) {
            EXPECT_EQ(centre(s->node(k)), c.centres[k]) << c.name << " terminal " << k + 1;
            EXPECT_EQ(s->node(k)->tagNumber, QString::number(k + 1)) << c.name;
            // Terminal 1 is the common one at the top edge; the position terminals leave at the
            // bottom.
            EXPECT_EQ(s->node(k)->initDirection, k == 0 ? DIRECTION::TOP : DIRECTION::BOTTOM) << c.name;
            EXPECT_EQ(s->node(k)->nature, NATURE::CONTACT) << c.name;
        }
        expectPoles(*s, c.poles, ELEMENT_TYPE::SELECTOR, c.name);
        EXPECT_EQ(s->positionSwitch, c.start) << c.name;
        EXPECT_EQ(s->defaultPos, c.start) << c.name;
        EXPECT_TRUE(s->terminals.empty()) << c.name;
        EXPECT_EQ(s->contactTerminals, CONTACT_TERMINALS::NO) << c.name;
        EXPECT_TRUE(s->isMake) << c.name;

        // Turned a quarter, the common terminal sits half-way down the right
        // edge, the position terminals on the left edge.
        s->setRotation(ROTATION::R90);
        // A clockwise quarter turn of a component 120 high takes (x, y) to (120 - y, x). The
        // common centre (120, 0) lands on (120, 120), whose corner is (115, 115).
        EXPECT_EQ(s->node(0)->localLocation, QPointF(115, 115)) << c.name;
        // Starts at 1 to pass over the common terminal. The others sat at y = 120, so their new x
        // is 120 - 120 = 0.
        for (std::size_t k = 1; k < s->nodeList.size(); ++k)
            EXPECT_EQ(centre(s->node(k)).x(), 0) << c.name;
    }
}

TEST(SelectorShapeTest, MadeDuringARunTheyReportTheirPoles)
{
    for (const char* name : {"SwitchC_3P", "SwitchC_3P_O"}) {
        CircuitFixture f;
        // Must be set before the component is created, since the poles look at the running state
        // as they are made. Only CanUpdateGen is cleared by hand; the test counts on the other
        // flags being false in a new fixture.
        f.engine().IsSimulating = true;
        f.engine().CanUpdateGen = false;
        Catalogue::create(name, f.project.get(), 0, 0);
        // The closed pole 1 of I-II-III announces itself; every open pole
        // asks for a rest.
        const bool hasClosedPole = QString(name) == "SwitchC_3P";
        EXPECT_EQ(f.engine().CanUpdateLoads, hasClosedPole) << name;
        EXPECT_EQ(f.engine().CanUpdateGen, hasClosedPole) << name;
        EXPECT_TRUE(f.engine().CanRest) << name;
    }
}

TEST(BreakerShapeTest, TheFamilyRule)
{
    struct Case {
        const char* name;
        int poles;
        double height;
    };
    const Case cases[] = {
        {"MTBreaker1", 1, 300}, {"MTBreaker2", 2, 300}, {"MTBreaker2N", 2, 300}, {"MTBreaker3", 3, 300},
        {"MTBreaker4", 4, 300}, {"MTBreaker4N", 4, 300}, {"DBreaker1", 1, 240},  {"MBreaker1", 1, 240},
        {"DBreaker2", 2, 240},  {"MBreaker2", 2, 240},  {"MBreaker2N", 2, 240}, {"MBreaker3", 3, 240},
        {"DBreaker4", 4, 240},  {"MBreaker4", 4, 240},  {"MBreaker4N", 4, 240},
    };
    for (const Case& c : cases) {
        CircuitFixture f;
        auto e = Catalogue::create(c.name, f.project.get(), 0, 0);
        auto* b = as<BaseBreaker>(e.get());
        ASSERT_TRUE(b) << c.name;
        // Each pole adds 60 to a base of 120, so one pole gives 180 and four give 360.
        const double width = 120 + 60 * c.poles;
        EXPECT_EQ(QSizeF(b->width, b->height), QSizeF(width, c.height)) << c.name;
        EXPECT_EQ(b->bounds.size(), QSizeF(width + 30, c.height + 30)) << c.name;
        // The offset goes negative for narrow breakers: one pole gives 90 - 120 = -30, two give 0
        // and four give 60.
        EXPECT_EQ(b->pX, width / 2 - 120) << c.name;
        EXPECT_EQ(b->pY, c.height / 2) << c.name;
        EXPECT_EQ(QPointF(b->tag0X, b->tag0Y), QPointF(0, c.height / 2)) << c.name;
        EXPECT_EQ(QPointF(b->tag270X, b->tag270Y), QPointF(c.height / 2, 0)) << c.name;
        EXPECT_EQ(b->tag, "-Q") << c.name;
        EXPECT_EQ(b->buildType, BUILD_TYPE::NUMBER) << c.name;
        ASSERT_EQ(b->nodeList.size(), static_cast<std::size_t>(2 * c.poles)) << c.name;
        std::vector<PoleRow> poles;
        for (int p = 1; p <= c.poles; ++p) {
            // Nodes alternate top and bottom, pole by pole. Pole 2 owns nodes 2 and 3, which are
            // named "3" and "4".
            const Node* top = b->node(static_cast<std::size_t>(2 * p - 2));
            const Node* bottom = b->node(static_cast<std::size_t>(2 * p - 1));
            EXPECT_EQ(centre(top), QPointF(60 + 60 * p, 0)) << c.name << " pole " << p;
            EXPECT_EQ(centre(bottom), QPointF(60 + 60 * p, c.height)) << c.name << " pole " << p;
            EXPECT_EQ(top->initDirection, DIRECTION::TOP) << c.name;
            EXPECT_EQ(bottom->initDirection, DIRECTION::BOTTOM) << c.name;
            EXPECT_EQ(top->tagNumber, QString::number(2 * p - 1)) << c.name;
            EXPECT_EQ(bottom->tagNumber, QString::number(2 * p)) << c.name;
            // Collects the expected rows with terminal numbers counted from 1; every breaker pole
            // starts open.
            poles.push_back({2 * p - 1, 2 * p, false});
        }
        expectPoles(*b, poles, ELEMENT_TYPE::NO, c.name);
        EXPECT_TRUE(b->isMake) << c.name;
        EXPECT_EQ(b->element_type, ELEMENT_TYPE::NO) << c.name;
    }
}

TEST(BreakerShapeTest, WorkedRotationsAndNeutralTwins)
{
    CircuitFixture f;
    auto mt3 = f.place<MTBreaker3>();
    const Node* first = mt3->node(0);
    // The corners for each rotation are stored up front and can be read without turning the
    // breaker. In this 300 by 300 frame the first centre (120, 0) goes to (300, 120) at 90
    // degrees, (180, 300) at 180 and (0, 180) at 270; subtracting 5 from each coordinate gives the
    // values here.
    EXPECT_EQ(QPointF(first->x90, first->y90), QPointF(295, 115));
    EXPECT_EQ(QPointF(first->x180, first->y180), QPointF(175, 295));
    EXPECT_EQ(QPointF(first->x270, first->y270), QPointF(-5, 175));

    auto d1 = f.place<DBreaker1>();
    d1->setRotation(ROTATION::R90);
    // The turn swaps the sides of the 180 by 240 breaker. Its terminals, at (120, 0) and (120,
    // 240) when upright, move to (240, 120) and (0, 120).
    EXPECT_EQ(QSizeF(d1->width, d1->height), QSizeF(240, 180));
    EXPECT_EQ(d1->node(0)->localLocation, QPointF(235, 115));
    EXPECT_EQ(d1->node(1)->localLocation, QPointF(-5, 115));

    // A variant with a neutral pole is its twin's shape.
    for (const auto& [plain, neutral] : {std::pair{"MBreaker2", "MBreaker2N"}, std::pair{"MTBreaker4", "MTBreaker4N"}}) {
        auto a = Catalogue::create(plain, f.project.get(), 0, 0);
        auto b = Catalogue::create(neutral, f.project.get(), 0, 0);
        EXPECT_EQ(QSizeF(a->width, a->height), QSizeF(b->width, b->height)) << neutral;
        EXPECT_EQ(a->pX, b->pX) << neutral;
        ASSERT_EQ(a->nodeList.size(), b->nodeList.size()) << neutral;
        for (std::size_t k = 0; k < a->nodeList.size(); ++k)
            EXPECT_EQ(a->node(k)->localLocation, b->node(k)->localLocation) << neutral;
    }
}

TEST(BreakerShapeTest, MadeDuringARunTheyAskForARestOnly)
{
    // The idle round shows that the rest request depends on a running engine. In the running round
    // the other two flags stay down because no breaker pole starts closed.
    for (const bool running : {false, true}) {
        CircuitFixture f;
        f.engine().IsSimulating = running;
        f.engine().CanUpdateGen = false;
        f.place<MTBreaker2>();
        EXPECT_EQ(f.engine().CanRest, running);
        EXPECT_FALSE(f.engine().CanUpdateLoads);
        EXPECT_FALSE(f.engine().CanUpdateGen);
    }
}

TEST(BreakerShapeTest, ATerminalTableNumbersTheFirstPole)
{
    // No catalogue class passes one; the shape still honours it.
    CircuitFixture f;
    auto b = std::make_shared<MBreaker1>(f.project.get(), 0, 0);
    // Runs the setup by hand on a finished breaker, as this is the way to hand it a terminal
    // table.
    f.project->elementsSetup->setupBreaker1(b.get(), BUILD_TYPE::NUMBER, &MResource::terminalsNO(), MResource::tagsBreaker());
    EXPECT_EQ(b->terminals, MResource::terminalsNO());
    EXPECT_EQ(b->node(0)->number, "13");
    EXPECT_EQ(b->node(1)->number, "14");
}

} // namespace
