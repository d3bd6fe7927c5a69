/*
 * Pins the shapes ElementsSetup gives to components and the way their terminals move when a
 * component is turned. Shapes with a class here are placed through the fixture; the others are
 * built on a bare device or a plain Element by calling the setup function directly. One test turns
 * every shape from allShapes and compares it with an independently computed transform, while table
 * tests compare sizes, names, directions and poles. Tests on engine flags set the running state
 * before building, because poles report as they are made.
 */
#include "support/CircuitFixture.h"

#include "components/Arrows.h"
#include "components/Breakers.h"
#include "components/Buttons.h"
#include "components/Coils.h"
#include "components/Contacts.h"
#include "components/Junctions.h"
#include "components/Motors.h"
#include "components/Selectors.h"
#include "components/Sources.h"
#include "components/setup/ElementsSetup.h"

#include <QTransform>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A switching device with no shape of its own, for the shapes whose users
// come with later families (contactors, isolators, overload relays, ...).
class BareContact : public BaseContactController {
public:
    using BaseContactController::BaseContactController;
};

using ShapeSetup = std::function<void(ElementsSetup&, BaseContact*)>;

// Builds a device from nothing but a setup function. The setup gets a raw pointer and fills in
// terminals and poles, then placeNodes puts the terminals in position, so callers receive a
// finished component they can measure or turn.
std::shared_ptr<BareContact> bare(MProject* p, const ShapeSetup& setup)
{
    auto c = std::make_shared<BareContact>(p, 0, 0);
    setup(*p->elementsSetup, c.get());
    c->placeNodes();
    return c;
}

// Shared by the contact tables below, where it yields the tag "-KM" and the number "1" that
// ContactShapes expects.
const TagList& tags() { return MResource::tagsContactor(); }

// A named recipe instead of a finished component, because each component has to be built inside
// the project of the fixture that the test creates for it. The name serves failure messages only.
struct Shape {
    const char* name;
    std::function<std::shared_ptr<Element>(CircuitFixture&)> make;
};

std::vector<Shape> allShapes()
{
    // Turns a setup function into a recipe. The inner lambda captures the setup by value: the
    // recipes outlive this function, so a reference to the parameter would dangle by the time a
    // test calls them.
    const auto contact = [](ShapeSetup s) {
        return [s](CircuitFixture& f) -> std::shared_ptr<Element> { return bare(f.project.get(), s); };
    };
    using B = BUILD_TYPE;
    return {
        {"ContactNO", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<ContactNO>(); }},
        {"ContactNC", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<ContactNC>(); }},
        {"ContactC_CO", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<ContactC_CO>(); }},
        {"ContactNONC", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<ContactNONC>(); }},
        {"crossover", contact([](ElementsSetup& s, BaseContact* c) {
             // The crossover is given a table object, while the two-, three- and four-pole setups
             // take a pointer that may be null to mean no table.
             s.setupCrossover(c, B::NUMBER, MResource::terminalsControlNONC(), tags());
         })},
        {"two-pole", contact([](ElementsSetup& s, BaseContact* c) { s.setupTwoPole(c, B::NUMBER, nullptr, tags()); })},
        {"overload two-pole",
         contact([](ElementsSetup& s, BaseContact* c) { s.setupOverloadTwoPole(c, B::NUMBER, nullptr, tags()); })},
        {"three-pole", contact([](ElementsSetup& s, BaseContact* c) { s.setupThreePole(c, B::NUMBER, nullptr, tags()); })},
        {"overload three-pole",
         contact([](ElementsSetup& s, BaseContact* c) { s.setupOverloadThreePole(c, B::NUMBER, nullptr, tags()); })},
        {"four-pole", contact([](ElementsSetup& s, BaseContact* c) { s.setupFourPole(c, B::NUMBER, nullptr, tags()); })},
        {"Junction", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<Junction>(); }},
        {"Junction90", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<Junction90>(); }},
        {"Junction3", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<Junction3>(); }},
        {"Junction4", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<Junction4>(); }},
        {"Diode", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<Diode>(); }},
        {"CoilKM", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<CoilKM>(); }},
        {"SwitchC_3P", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<SwitchC_3P>(); }},
        {"SwitchC_3P_O", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<SwitchC_3P_O>(); }},
        {"DBreaker1", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<DBreaker1>(); }},
        {"MTBreaker3", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<MTBreaker3>(); }},
        {"MBreaker4N", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<MBreaker4N>(); }},
        {"sounder",
         [](CircuitFixture& f) -> std::shared_ptr<Element> {
             // A plain Element is enough, since a sounder has no poles to hold. Unlike bare,
             // nothing calls placeNodes here, so the setup itself has to leave localLocation valid
             // for the turning test.
             auto e = std::make_shared<Element>(f.project.get(), 0, 0);
             f.project->elementsSetup->setupSounder(e.get(), "-H", BUILD_TYPE::NUMBER, "X1", "X2");
             return e;
         }},
        // Arrows and supplies.
        {"ArrowSource", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<ArrowSource>(); }},
        {"SourceN", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<SourceN>(); }},
        {"SourceL1L2L3", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<SourceL1L2L3>(); }},
        {"SourceL1L2L3N", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<SourceL1L2L3N>(); }},
        {"generator",
         [](CircuitFixture& f) -> std::shared_ptr<Element> {
             // Built like the sounder: a plain Element that gets its whole shape from the setup
             // call.
             auto e = std::make_shared<Element>(f.project.get(), 0, 0);
             f.project->elementsSetup->setupGenerator(e.get(), BUILD_TYPE::NUMBER, MResource::tagsGenerator());
             return e;
         }},
        {"power supply",
         [](CircuitFixture& f) -> std::shared_ptr<Element> {
             // The null argument means no terminal table is passed.
             auto e = std::make_shared<Element>(f.project.get(), 0, 0);
             f.project->elementsSetup->setupPowerSupply(e.get(), BUILD_TYPE::NUMBER, nullptr,
                                                        MResource::tagsPowerSupply());
             return e;
         }},
        {"MotorDC", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<MotorDC>(); }},
        {"Motor1ph", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<Motor1ph>(); }},
        {"Motor3ph", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<Motor3ph>(); }},
        {"Motor3ph_6p", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<Motor3ph_6p>(); }},
        {"PhaseFailure", [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<PhaseFailure>(); }},
    };
}

// Checks the stored positions of each rotation against Qt's own matrix arithmetic instead of a
// second hand-written table, so a slip in one terminal of one shape shows up with its name,
// terminal and angle.
TEST(ShapeTest, EveryTerminalTurnsClockwiseWithItsComponent)
{
    for (const Shape& s : allShapes()) {
        CircuitFixture f;
        auto e = s.make(f);
        // The unturned size, which the expected frame is built from. The current width and height
        // would not do, because they swap on a quarter turn.
        const double w = e->initWidth, h = e->initHeight;
        // Recorded before the first setRotation, which overwrites localLocation. Each later angle
        // is computed from these upright centres, not from the previous turn.
        std::vector<QPointF> centres;
        for (const auto& n : e->nodeList)
            centres.push_back(n->localLocation + QPointF(5, 5));
        // Rotations are absolute: 2 means half a turn from upright, not two steps from the last
        // position. The cast relies on the ROTATION values 1, 2 and 3 being 90, 180 and 270
        // degrees.
        for (int quarter = 1; quarter < 4; ++quarter) {
            e->setRotation(static_cast<ROTATION>(quarter));
            // Turn the frame about its origin, then move it back into the
            // first quadrant: the component's new top-left corner.
            QTransform turn;
            // With y pointing down, a positive angle turns clockwise, so 90 degrees takes (x, y)
            // to (-y, x).
            turn.rotate(90 * quarter);
            // For a 120 by 120 contact at 90 degrees the turned frame spans x from -120 to 0, so
            // the corner is (-120, 0).
            const QPointF corner = turn.mapRect(QRectF(0, 0, w, h)).topLeft();
            for (std::size_t k = 0; k < centres.size(); ++k) {
                // Following that contact's lower terminal: (60, 120) turns into (-120, 60), and
                // taking away the corner (-120, 0) leaves (0, 60).
                const QPointF expected = turn.map(centres[k]) - corner;
                EXPECT_EQ(e->node(k)->localLocation + QPointF(5, 5), expected)
                    << s.name << " terminal " << k + 1 << " at " << 90 * quarter;
            }
        }
    }
}

TEST(ShapeTest, WorkedRotationExamples)
{
    CircuitFixture f;
    auto make = f.place<ContactNO>();
    Node* second = make->node(1);
    // All four stored corners can be read while the contact is still upright. The centre (60, 120)
    // moves to (0, 60), (60, 0) and (120, 60) in turn, and each corner lies 5 less in both
    // coordinates.
    EXPECT_EQ(QPointF(second->x0, second->y0), QPointF(55, 115));
    EXPECT_EQ(QPointF(second->x90, second->y90), QPointF(-5, 55));
    EXPECT_EQ(QPointF(second->x180, second->y180), QPointF(55, -5));
    EXPECT_EQ(QPointF(second->x270, second->y270), QPointF(115, 55));

    auto co = f.place<ContactC_CO>();
    co->setRotation(ROTATION::R90);
    // The common terminal moves from the top edge to the right edge. The two outputs, 60 apart
    // along the bottom, end up 60 apart down the left edge in the same order.
    EXPECT_EQ(co->node(0)->localLocation + QPointF(5, 5), QPointF(120, 60));
    EXPECT_EQ(co->node(1)->localLocation + QPointF(5, 5), QPointF(0, 30));
    EXPECT_EQ(co->node(2)->localLocation + QPointF(5, 5), QPointF(0, 90));

    auto j = f.place<Junction>();
    EXPECT_EQ(j->node(0)->localLocation + QPointF(5, 5), QPointF(0, 0));
    EXPECT_EQ(j->node(1)->localLocation + QPointF(5, 5), QPointF(0, 120));
    j->setRotation(ROTATION::R90);
    // The junction has no width, so turned it lies flat along y = 0. Its first terminal goes to
    // the right end, centre (120, 0), and the second to the origin.
    EXPECT_EQ(j->node(0)->localLocation, QPointF(115, -5));
    EXPECT_EQ(j->node(1)->localLocation, QPointF(-5, -5));
}

// The kind is stored per pole because one contact can mix them: a changeover has a break pole and
// a make pole. Terminal numbers count from 1.
struct PoleRow {
    int first, second;
    bool closed;
    ELEMENT_TYPE kind;
};

// Takes the pole list and the element separately, so the same check serves contacts and junctions,
// which are different classes that both keep a connector list. Poles must come in the order of the
// rows, with their ends the same way round.
void expectPoles(const std::vector<std::shared_ptr<BaseConnector>>& poles, const Element& e,
                 const std::vector<PoleRow>& rows, const char* name)
{
    ASSERT_EQ(poles.size(), rows.size()) << name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(poles[i]->node1, e.node(rows[i].first - 1)) << name << " pole " << i + 1;
        EXPECT_EQ(poles[i]->node2, e.node(rows[i].second - 1)) << name << " pole " << i + 1;
        EXPECT_EQ(poles[i]->isEnabled, rows[i].closed) << name << " pole " << i + 1;
        EXPECT_EQ(poles[i]->elementType, rows[i].kind) << name << " pole " << i + 1;
        // Holds for every pole checked here whatever its kind, including the closed poles of
        // junctions and the diode.
        EXPECT_TRUE(poles[i]->allowRest);
    }
}

TEST(ShapeTest, ContactShapes)
{
    constexpr auto NO = ELEMENT_TYPE::NO;
    constexpr auto NC = ELEMENT_TYPE::NC;
    // Holds only what differs between contact shapes. Height, tag positions, bounds margin, tag
    // and number are the same for all rows and are checked as constants in the loop.
    struct Case {
        const char* name;
        ShapeSetup setup;
        // The two go together: pX is half of what the width has beyond 120, so 180 gives 30 and
        // 300 gives 90.
        double width, pX;
        std::vector<const char*> names;
        std::vector<DIRECTION> directions;
        std::vector<PoleRow> poles;
        // Not a summary of the poles: the overload shapes have break poles throughout and isMake
        // false, yet carry NO here. Code that needs the kind of a pole has to ask the pole or
        // element_type.
        CONTACT_TERMINALS terminals;
        bool isMake;
        ELEMENT_TYPE elementType;
    };
    using B = BUILD_TYPE;
    const auto T = DIRECTION::TOP, D = DIRECTION::BOTTOM;
    // The names of the changeover and the NONC contact come from their tables and start at "11".
    // The crossover is given a table too but begins with "1" and "2", which is that table's first
    // entry.
    const Case cases[] = {
        {"NC", [](ElementsSetup& s, BaseContact* c) { s.setupContactNC(c, B::NUMBER, nullptr, tags()); }, 120, 0,
         {"1", "2"}, {T, D}, {{1, 2, true, NC}}, CONTACT_TERMINALS::NC, false, NC},
        {"NO", [](ElementsSetup& s, BaseContact* c) { s.setupContactNO(c, B::NUMBER, nullptr, tags()); }, 120, 0,
         {"1", "2"}, {T, D}, {{1, 2, false, NO}}, CONTACT_TERMINALS::NO, true, NO},
        {"CO", [](ElementsSetup& s, BaseContact* c) { s.setupContactCO(c, B::NUMBER, MResource::terminalsCO(), tags()); },
         120, 0, {"11", "12", "14"}, {T, D, D}, {{1, 2, true, NC}, {1, 3, false, NO}}, CONTACT_TERMINALS::CON, true, NO},
        {"NONC",
         [](ElementsSetup& s, BaseContact* c) { s.setupContactNONC(c, B::NUMBER, MResource::terminalsNONC(), tags()); },
         240, 60, {"11", "12", "13", "14"}, {T, D, T, D}, {{1, 2, true, NC}, {3, 4, false, NO}}, CONTACT_TERMINALS::NCNO,
         true, NO},
        {"crossover",
         [](ElementsSetup& s, BaseContact* c) {
             s.setupCrossover(c, B::NUMBER, MResource::terminalsControlNONC(), tags());
         },
         180, 30, {"1", "2", "3", "4"}, {T, D, T, D},
         {{1, 2, false, NO}, {1, 4, true, NC}, {3, 2, true, NC}, {3, 4, false, NO}}, CONTACT_TERMINALS::NO, true, NO},
        {"two-pole", [](ElementsSetup& s, BaseContact* c) { s.setupTwoPole(c, B::NUMBER, nullptr, tags()); }, 180, 30,
         {"1", "2", "3", "4"}, {T, D, T, D}, {{1, 2, false, NO}, {3, 4, false, NO}}, CONTACT_TERMINALS::NO, true, NO},
        {"overload two-pole",
         [](ElementsSetup& s, BaseContact* c) { s.setupOverloadTwoPole(c, B::NUMBER, nullptr, tags()); }, 180, 30,
         {"1", "2", "3", "4"}, {T, D, T, D}, {{1, 2, true, NC}, {3, 4, true, NC}}, CONTACT_TERMINALS::NO, false, NC},
        {"three-pole", [](ElementsSetup& s, BaseContact* c) { s.setupThreePole(c, B::NUMBER, nullptr, tags()); }, 240, 60,
         {"1", "2", "3", "4", "5", "6"}, {T, D, T, D, T, D},
         {{1, 2, false, NO}, {3, 4, false, NO}, {5, 6, false, NO}}, CONTACT_TERMINALS::NO, true, NO},
        {"overload three-pole",
         [](ElementsSetup& s, BaseContact* c) { s.setupOverloadThreePole(c, B::NUMBER, nullptr, tags()); }, 240, 60,
         {"1", "2", "3", "4", "5", "6"}, {T, D, T, D, T, D}, {{1, 2, true, NC}, {3, 4, true, NC}, {5, 6, true, NC}},
         CONTACT_TERMINALS::NO, false, NC},
        {"four-pole", [](ElementsSetup& s, BaseContact* c) { s.setupFourPole(c, B::NUMBER, nullptr, tags()); }, 300, 90,
         {"1", "2", "3", "4", "5", "6", "7", "8"}, {T, D, T, D, T, D, T, D},
         {{1, 2, false, NO}, {3, 4, false, NO}, {5, 6, false, NO}, {7, 8, false, NO}}, CONTACT_TERMINALS::NO, true, NO},
    };
    for (const Case& c : cases) {
        CircuitFixture f;
        // A new fixture per row keeps the automatic number at "1"; devices sharing a project could
        // be numbered onwards.
        auto e = bare(f.project.get(), c.setup);
        EXPECT_EQ(e->width, c.width) << c.name;
        EXPECT_EQ(e->height, 120) << c.name;
        // Equal to the current width because nothing has turned the device yet.
        EXPECT_EQ(e->initWidth, c.width) << c.name;
        EXPECT_EQ(e->bounds.size(), QSizeF(c.width + 30, 150)) << c.name;
        EXPECT_EQ(e->pX, c.pX) << c.name;
        EXPECT_EQ(e->pY, 60) << c.name;
        EXPECT_EQ(QPointF(e->tag0X, e->tag0Y), QPointF(0, 60)) << c.name;
        EXPECT_EQ(QPointF(e->tag90X, e->tag90Y), QPointF(60, 0)) << c.name;
        EXPECT_EQ(e->buildType, BUILD_TYPE::NUMBER) << c.name;
        EXPECT_EQ(e->tag, "-KM") << c.name;
        EXPECT_EQ(e->number, "1") << c.name;
        ASSERT_EQ(e->nodeList.size(), c.names.size()) << c.name;
        for (std::size_t k = 0; k < c.names.size(); ++k) {
            const Node* n = e->node(k);
            EXPECT_EQ(n->tagNumber, QString::fromLatin1(c.names[k])) << c.name << " terminal " << k + 1;
            // Terminal ids count from 1 in list order, one ahead of the node index.
            EXPECT_EQ(n->iD, static_cast<std::int64_t>(k + 1)) << c.name;
            EXPECT_EQ(n->initDirection, c.directions[k]) << c.name << " terminal " << k + 1;
            EXPECT_EQ(n->nature, NATURE::CONTACT) << c.name;
        }
        // The device is passed as well as its poles so that the terminal numbers in the rows can
        // be turned into node pointers.
        expectPoles(e->baseConnectors, *e, c.poles, c.name);
        EXPECT_EQ(e->contactTerminals, c.terminals) << c.name;
        EXPECT_EQ(e->isMake, c.isMake) << c.name;
        EXPECT_EQ(e->element_type, c.elementType) << c.name;
    }
}

TEST(ShapeTest, ANewCrossoverConductsCrosswise)
{
    CircuitFixture f;
    auto x = bare(f.project.get(), [](ElementsSetup& s, BaseContact* c) {
        s.setupCrossover(c, BUILD_TYPE::NUMBER, MResource::terminalsControlNONC(), tags());
    });
    // Looks for a single closed pole between two terminals, in either direction, since the
    // crossover lists one pole as 3 to 2. It does not follow paths over several poles.
    const auto conducts = [&](int a, int b) {
        for (const auto& p : x->baseConnectors)
            if (p->isEnabled && ((p->node1 == x->node(a - 1) && p->node2 == x->node(b - 1))
                                 || (p->node1 == x->node(b - 1) && p->node2 == x->node(a - 1))))
                return true;
        return false;
    };
    // The crossed poles start closed and the straight ones open, so at rest 1 meets 4 and 3 meets
    // 2.
    EXPECT_TRUE(conducts(1, 4));
    EXPECT_TRUE(conducts(3, 2));
    EXPECT_FALSE(conducts(1, 2));
    EXPECT_FALSE(conducts(3, 4));
    // Only the first two terminals take numbers from a table.
    x->setTerminalIndex(1);
    // Index 1 selects the table entry after the default one, changing "1" and "2" to "11" and
    // "12".
    EXPECT_EQ(x->node(0)->tagNumber, "11");
    EXPECT_EQ(x->node(1)->tagNumber, "12");
    EXPECT_EQ(x->node(2)->tagNumber, "3");
    EXPECT_EQ(x->node(3)->tagNumber, "4");
}

TEST(ShapeTest, MakeAndBreakContactsAreNumberedWithOrWithoutATable)
{
    using B = BUILD_TYPE;
    // The first and second strings are the numbers expected on the first pole; further poles of a
    // row are not looked at.
    struct Case {
        const char* name;
        ShapeSetup setup;
        const char* first;
        const char* second;
    };
    // Make and break contacts get "1" and "2" even with a null table, so a missing table does not
    // mean missing numbers for them.
    const Case cases[] = {
        {"make, no table", [](ElementsSetup& s, BaseContact* c) { s.setupContactNO(c, B::NUMBER, nullptr, tags()); }, "1", "2"},
        {"break, no table", [](ElementsSetup& s, BaseContact* c) { s.setupContactNC(c, B::NUMBER, nullptr, tags()); }, "1", "2"},
        {"make, plain table",
         [](ElementsSetup& s, BaseContact* c) { s.setupContactNO(c, B::NUMBER, &MResource::terminalsNO(), tags()); }, "13", "14"},
        {"break, control table",
         [](ElementsSetup& s, BaseContact* c) { s.setupContactNC(c, B::NUMBER, &MResource::terminalsControlNC(), tags()); },
         "1", "2"},
        {"overload, plain table",
         [](ElementsSetup& s, BaseContact* c) { s.setupOverloadThreePole(c, B::NUMBER, &MResource::terminalsNC(), tags()); },
         "11", "12"},
    };
    for (const Case& c : cases) {
        CircuitFixture f;
        auto e = bare(f.project.get(), c.setup);
        // The number is what the table supplies and tagNumber is the name shown. They agree when a
        // numbering applies; the two-pole device below has names but empty numbers.
        EXPECT_EQ(e->node(0)->number, c.first) << c.name;
        EXPECT_EQ(e->node(1)->number, c.second) << c.name;
        EXPECT_EQ(e->node(0)->tagNumber, c.first) << c.name;
        // Numbering begins at the first table entry, whichever table is in use.
        EXPECT_EQ(e->index0Terminals, 0) << c.name;
    }
    CircuitFixture f;
    // With a null table this shape stores no terminal list at all, unlike the make and break
    // contacts above.
    auto twoPole = bare(f.project.get(), [](ElementsSetup& s, BaseContact* c) { s.setupTwoPole(c, B::NUMBER, nullptr, tags()); });
    EXPECT_TRUE(twoPole->terminals.empty());
    EXPECT_TRUE(twoPole->node(0)->number.isEmpty()); // the names "1" to "4" stay
}

TEST(ShapeTest, PolesMadeDuringARunReportTheirRestState)
{
    using B = BUILD_TYPE;
    struct Case {
        const char* name;
        ShapeSetup setup;
        // What a new device asks of a running engine: open poles ask for a rest, closed ones for
        // the load and generator passes. The poles of each row are all alike, so exactly one of
        // the two is true.
        bool rest, loads;
    };
    const Case cases[] = {
        {"make", [](ElementsSetup& s, BaseContact* c) { s.setupContactNO(c, B::NUMBER, nullptr, tags()); }, true, false},
        {"break", [](ElementsSetup& s, BaseContact* c) { s.setupContactNC(c, B::NUMBER, nullptr, tags()); }, false, true},
        {"four-pole", [](ElementsSetup& s, BaseContact* c) { s.setupFourPole(c, B::NUMBER, nullptr, tags()); }, true, false},
        {"overload",
         [](ElementsSetup& s, BaseContact* c) { s.setupOverloadTwoPole(c, B::NUMBER, nullptr, tags()); }, false, true},
    };
    // The idle round must leave every flag down, which shows that the reports depend on the engine
    // running and not merely on poles being created.
    for (const bool running : {false, true}) {
        for (const Case& c : cases) {
            CircuitFixture f;
            Engine& e = f.engine();
            e.IsSimulating = running;
            // Cleared by hand so that a true afterwards comes from the new poles. The other two
            // flags are left alone, and the idle round confirms they are false without help.
            e.CanUpdateGen = false;
            auto made = bare(f.project.get(), c.setup);
            EXPECT_EQ(e.CanRest, running && c.rest) << c.name;
            EXPECT_EQ(e.CanUpdateLoads, running && c.loads) << c.name;
            // Moves together with CanUpdateLoads: a closed pole raises both.
            EXPECT_EQ(e.CanUpdateGen, running && c.loads) << c.name;
            // Even a closed pole made during a run carries nothing yet; it has to wait for the
            // engine to bring it a value.
            for (const auto& p : made->baseConnectors)
                EXPECT_EQ(p->value, VALUE::NONE) << c.name;
        }
    }
}

// Junction and diode poles are closed from the start, as the next test shows, yet they stay silent
// where a closed break contact would raise the load and generator flags.
TEST(ShapeTest, JunctionsAndDiodeMadeDuringARunRaiseNoFlag)
{
    CircuitFixture f;
    Engine& e = f.engine();
    e.IsSimulating = true;
    e.CanUpdateGen = false;
    f.place<Junction>();
    f.place<Junction4>();
    f.place<Diode>();
    EXPECT_FALSE(e.CanRest);
    EXPECT_FALSE(e.CanUpdateLoads);
    EXPECT_FALSE(e.CanUpdateGen);
}

TEST(ShapeTest, JunctionAndDiodeShapes)
{
    constexpr auto NONE = ELEMENT_TYPE::NONE;
    const auto T = DIRECTION::TOP, D = DIRECTION::BOTTOM, R = DIRECTION::RIGHT, L = DIRECTION::LEFT;
    // The recipe returns the common base BaseJunction, so the loop can reach the pole list and
    // isJunction for junctions and the diode alike.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<BaseJunction>(CircuitFixture&)> make;
        double width, height, pX;
        std::vector<DIRECTION> directions;
        // Stored corners, not centres: {-5, -5} is a terminal centred on the origin.
        std::vector<QPointF> positions;
        // Every pole starts at terminal 1, which acts as the hub. In Junction4, terminals 3 and 4
        // are joined through it by two poles, not directly.
        std::vector<PoleRow> poles;
    };
    const Case cases[] = {
        {"Junction", [](CircuitFixture& f) -> std::shared_ptr<BaseJunction> { return f.place<Junction>(); }, 0, 120, 0,
         {T, D}, {{-5, -5}, {-5, 115}}, {{1, 2, true, NONE}}},
        {"Junction90", [](CircuitFixture& f) -> std::shared_ptr<BaseJunction> { return f.place<Junction90>(); }, 60, 60, 30,
         {T, R}, {{-5, -5}, {55, 55}}, {{1, 2, true, NONE}}},
        {"Junction3", [](CircuitFixture& f) -> std::shared_ptr<BaseJunction> { return f.place<Junction3>(); }, 120, 120, 0,
         {T, D, R}, {{55, -5}, {55, 115}, {115, 55}}, {{1, 2, true, NONE}, {1, 3, true, NONE}}},
        {"Junction4", [](CircuitFixture& f) -> std::shared_ptr<BaseJunction> { return f.place<Junction4>(); }, 120, 120, 0,
         {T, D, R, L}, {{55, -5}, {55, 115}, {115, 55}, {-5, 55}},
         {{1, 2, true, NONE}, {1, 3, true, NONE}, {1, 4, true, NONE}}},
        {"Diode", [](CircuitFixture& f) -> std::shared_ptr<BaseJunction> { return f.place<Diode>(); }, 60, 120, 0, {T, D},
         {{25, -5}, {25, 115}}, {{1, 2, true, ELEMENT_TYPE::DIODE}}},
    };
    for (const Case& c : cases) {
        CircuitFixture f;
        auto j = c.make(f);
        // Converted to std::string so that the text is compared; comparing the pointers would test
        // addresses. The result switches the expectations below between a tagged, numbered
        // component and a bare piece of wire.
        const bool diode = std::string(c.name) == "Diode";
        EXPECT_EQ(j->width, c.width) << c.name;
        EXPECT_EQ(j->height, c.height) << c.name;
        EXPECT_EQ(j->pX, c.pX) << c.name;
        // Half the height: 30 for the 60-high Junction90 and 60 for the others.
        EXPECT_EQ(j->pY, c.height / 2) << c.name;
        ASSERT_EQ(j->nodeList.size(), c.directions.size()) << c.name;
        for (std::size_t k = 0; k < c.directions.size(); ++k) {
            const Node* n = j->node(k);
            EXPECT_EQ(n->initDirection, c.directions[k]) << c.name << " terminal " << k + 1;
            EXPECT_EQ(QPointF(n->x0, n->y0), c.positions[k]) << c.name << " terminal " << k + 1;
            EXPECT_TRUE(n->tagNumber.isEmpty()) << c.name;
            // The diode has a direction: its first terminal is the P side and its second the N
            // side. Swapping the two nodes would reverse it.
            EXPECT_EQ(n->nature, diode ? (k == 0 ? NATURE::DIODE_P : NATURE::DIODE_N) : NATURE::JUNCTION) << c.name;
        }
        expectPoles(j->baseConnectors, *j, c.poles, c.name);
        EXPECT_EQ(j->isJunction, !diode) << c.name;
        // A junction has no tag, number or build type, and its tag is hidden, so it takes up no
        // number in the project.
        EXPECT_EQ(j->tag, diode ? "-D" : "") << c.name;
        EXPECT_EQ(j->number, diode ? "1" : "") << c.name;
        EXPECT_EQ(j->buildType, diode ? BUILD_TYPE::NUMBER : BUILD_TYPE::NONE) << c.name;
        EXPECT_EQ(j->isTagVisible, diode) << c.name;
        EXPECT_EQ(j->isComment, diode) << c.name;
        EXPECT_EQ(j->isMultiTags, diode) << c.name;
    }
}

TEST(ShapeTest, TwoTerminalLoadAndSounderShapes)
{
    // Both shapes are built in one project, and each still gets number 1, since the coil is tagged
    // "-KM" and the sounder "-H".
    CircuitFixture f;
    auto coil = f.place<CoilKM>();
    EXPECT_EQ(coil->width, 120);
    EXPECT_EQ(coil->height, 120);
    EXPECT_EQ(coil->pX, 0);
    EXPECT_EQ(coil->tag, "-KM");
    // The displayed name is the tag followed by the number: "-KM" and "1".
    EXPECT_EQ(coil->tagNumber, "-KM1");
    EXPECT_TRUE(coil->isTagVisible);
    EXPECT_EQ(coil->buildType, BUILD_TYPE::NUMBER);
    ASSERT_EQ(coil->nodeList.size(), 2u);
    EXPECT_EQ(coil->node(0)->tagNumber, "A1");
    EXPECT_EQ(coil->node(0)->initDirection, DIRECTION::TOP);
    EXPECT_EQ(coil->node(0)->nature, NATURE::LIGHT_X1);
    // The upright corner of a terminal centred at (60, 0), the middle of the top edge; the second
    // one lies straight below it at (60, 120).
    EXPECT_EQ(QPointF(coil->node(0)->x0, coil->node(0)->y0), QPointF(55, -5));
    EXPECT_EQ(coil->node(1)->tagNumber, "A2");
    EXPECT_EQ(coil->node(1)->initDirection, DIRECTION::BOTTOM);
    EXPECT_EQ(coil->node(1)->nature, NATURE::LIGHT_X2);
    EXPECT_EQ(QPointF(coil->node(1)->x0, coil->node(1)->y0), QPointF(55, 115));
    EXPECT_EQ(QPointF(coil->tag90X, coil->tag90Y), QPointF(60, 0));

    auto ring = std::make_shared<Element>(f.project.get(), 0, 0);
    // Turned off before the setup so that a setup which switched it on would be noticed; the coil
    // above ends up with a visible tag.
    ring->isTagVisible = false;
    f.project->elementsSetup->setupSounder(ring.get(), "-H", BUILD_TYPE::NUMBER, "X1", "X2");
    EXPECT_EQ(ring->width, 180);
    // Follows the same rule as the contacts: (180 - 120) / 2 = 30.
    EXPECT_EQ(ring->pX, 30);
    EXPECT_EQ(ring->tagNumber, "-H1");
    EXPECT_FALSE(ring->isTagVisible); // the sounder shape leaves it alone
    // Both terminals sit at x = 60, left of the middle of the 180-wide shape, which would be 90.
    EXPECT_EQ(ring->node(0)->localLocation + QPointF(5, 5), QPointF(60, 0));
    EXPECT_EQ(ring->node(1)->localLocation + QPointF(5, 5), QPointF(60, 120));
    EXPECT_EQ(ring->node(0)->tagNumber, "X1");
}

} // namespace
