/*
 * Checks the size, terminals, tags and inside labels of sources, arrows, a battery, a generator, a
 * phase-failure relay and a power supply once they are set up. The first test is driven by a
 * table: each row holds a factory, run against a circuit of its own, and the values to compare.
 * The other tests work through rotated terminal positions, the generator's starting position,
 * arrow text sizes, and what set-up does to terminals or an index already there. The generator,
 * relay and power supply get their shape from ElementsSetup calls on a plain element, the others
 * through place.
 */
#include "support/CircuitFixture.h"

#include "components/Arrows.h"
#include "components/Sources.h"
#include "components/setup/ElementsSetup.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using Make = std::function<std::shared_ptr<Element>(CircuitFixture&)>;

// Puts off creation until a circuit exists: the table is built before any fixture, so a row can
// only hold a recipe. The stated return type turns the shared_ptr<T> into a shared_ptr<Element>.
template <class T>
Make placed()
{
    return [](CircuitFixture& f) -> std::shared_ptr<Element> { return f.place<T>(); };
}

// A bare component given one of the shapes whose classes come with other
// families (generator, phase-failure relay, power supply).
Make bare(std::function<void(ElementsSetup&, Element*)> setup)
{
    // The callback is captured by copy, because the parameter is gone by the time the returned
    // function runs.
    return [setup](CircuitFixture& f) {
        auto e = std::make_shared<Element>(f.project.get(), 0, 0);
        setup(*f.project->elementsSetup, e.get());
        e->placeNodes();
        return e;
    };
}

// One expected terminal. Rows are matched to nodeList by index, not by name, since names repeat:
// the power supply has two "+" and two "-".
struct TerminalRow {
    const char* name;
    DIRECTION direction;
    NATURE nature;
    // Unrotated corner of the terminal, 5 short of its centre on both axes: (25, -5) means a
    // centre at (30, 0).
    double x0, y0;
    VALUE value;
};

struct LabelRow {
    const char* text;
    double size;
    // One pair for each quarter turn, as a label holds a separate position for each rotation.
    double x0, y0, x90, y90, x180, y180, x270, y270;
};

TEST(SupplyShapeTest, TerminalsLabelsAndFrames)
{
    const auto T = DIRECTION::TOP, D = DIRECTION::BOTTOM;
    using NA = NATURE;
    using V = VALUE;
    using B = BUILD_TYPE;
    struct Case {
        const char* name;
        Make make;
        double width, height, pX;
        B buildType;
        const char* tagNumber;
        std::vector<TerminalRow> terminals;
        // An empty list asserts that there are no inside labels; it does not skip the check.
        std::vector<LabelRow> labels;
    };
    // In the three- and four-pole sources the terminals run L3, L2, L1 from the left, 60 apart, so
    // iD 1 is L3. Half a turn mirrors the labels: on the 180 wide one L3 goes from x 31 to 151 and
    // L1 from 151 to 31, while L2 stays at 91.
    const Case cases[] = {
        {"ArrowSource", placed<ArrowSource>(), 60, 120, 0, B::NUMBER, "-REF1", {{"", T, NA::CONTACT, 25, -5, V::NONE}}, {}},
        {"SourceL2", placed<SourceL2>(), 60, 120, 0, B::COMMENT_ONLY, "", {{"L2", T, NA::SOURCE, 25, -5, V::L2}},
         {{"L2", 24, 30, 109, 21, 38, 31, 28, 101, 38}}},
        {"SourcePositive", placed<SourcePositive>(), 60, 120, 0, B::COMMENT_ONLY, "",
         {{"+", T, NA::SOURCE, 25, -5, V::PLUS}}, {{"+", 24, 30, 109, 21, 38, 31, 28, 101, 38}}},
        {"SourceGND", placed<SourceGND>(), 60, 120, 0, B::COMMENT_ONLY, "", {{"", T, NA::SOURCE, 25, -5, V::PE}}, {}},
        {"SourceL1L2L3", placed<SourceL1L2L3>(), 180, 120, 60, B::COMMENT_ONLY, "",
         {{"L3", T, NA::SOURCE, 25, -5, V::L3}, {"L2", T, NA::SOURCE, 85, -5, V::L2}, {"L1", T, NA::SOURCE, 145, -5, V::L1}},
         {{"L3", 24, 31, 109, 21, 39, 151, 28, 101, 159},
          {"L2", 24, 91, 109, 21, 99, 91, 28, 101, 99},
          {"L1", 24, 151, 109, 21, 159, 31, 28, 101, 39}}},
        {"SourceL1L2L3N", placed<SourceL1L2L3N>(), 240, 120, 0, B::COMMENT_ONLY, "",
         {{"L3", T, NA::SOURCE, 25, -5, V::L3},
          {"L2", T, NA::SOURCE, 85, -5, V::L2},
          {"L1", T, NA::SOURCE, 145, -5, V::L1},
          {"N", T, NA::SOURCE, 205, -5, V::N}},
         {{"L3", 24, 31, 109, 21, 39, 211, 28, 101, 219},
          {"L2", 24, 91, 109, 21, 99, 151, 28, 101, 159},
          {"L1", 24, 151, 109, 21, 159, 91, 28, 101, 99},
          {"N", 24, 211, 109, 21, 219, 31, 28, 101, 39}}},
        {"Battery", placed<Battery>(), 120, 120, 0, B::NUMBER, "-V1",
         {{"+", T, NA::SOURCE, 55, -5, V::PLUS}, {"-", D, NA::SOURCE, 55, 115, V::NEGATIVE}}, {}},
        {"generator",
         bare([](ElementsSetup& s, Element* e) { s.setupGenerator(e, B::NUMBER, MResource::tagsGenerator()); }), 240, 240,
         60, B::NUMBER, "-G1",
         {{"L3", T, NA::CONTACT, 55, -5, V::NONE},
          {"L2", T, NA::CONTACT, 115, -5, V::NONE},
          {"L1", T, NA::CONTACT, 175, -5, V::NONE},
          {"N", T, NA::CONTACT, 235, -5, V::NONE},
          {"C1", D, NA::SOURCE, 55, 235, V::NONE},
          {"C2", D, NA::C2, 115, 235, V::NONE},
          {"PE", D, NA::CONTACT, 175, 235, V::NONE}},
         {{"GS3~", 30, 122, 130, 122, 130, 122, 130, 122, 130}}},
        {"phase-failure relay",
         bare([](ElementsSetup& s, Element* e) { s.setupPhaseFailure(e, B::NUMBER, MResource::tagsPhaseFailure()); }),
         240, 120, 60, B::NUMBER, "-U1",
         {{"L1", T, NA::MOTOR_L1, 55, -5, V::NONE},
          {"L2", T, NA::MOTOR_L2, 115, -5, V::NONE},
          {"L3", T, NA::MOTOR_L3, 175, -5, V::NONE}},
         {}},
        {"power supply",
         bare([](ElementsSetup& s, Element* e) {
             // The null argument is the optional terminal table. Terminals alternate top and
             // bottom, column by column, so index 1 is the "+" below "LV".
             s.setupPowerSupply(e, B::NUMBER, nullptr, MResource::tagsPowerSupply());
         }),
         300, 240, 90, B::NUMBER, "-V1",
         {{"LV", T, NA::POWER_SUPPLY, 55, -5, V::NONE},
          {"+", D, NA::CONTACT, 55, 235, V::NONE},
          {"C", T, NA::POWER_SUPPLY, 115, -5, V::NONE},
          {"+", D, NA::CONTACT, 115, 235, V::NONE},
          {"HV", T, NA::POWER_SUPPLY, 175, -5, V::NONE},
          {"-", D, NA::CONTACT, 175, 235, V::NONE},
          {"PE", T, NA::CONTACT, 235, -5, V::NONE},
          {"-", D, NA::CONTACT, 235, 235, V::NONE}},
         {{"~", 80, 90, 120, 150, 120, 210, 170, 90, 240}, {"=", 80, 210, 170, 90, 240, 90, 120, 150, 120}}},
    };
    for (const Case& c : cases) {
        // No row sees elements of an earlier one; Battery and the power supply both expect -V1. As
        // f is declared before e, the element is destroyed before the project it was given.
        CircuitFixture f;
        auto e = c.make(f);
        EXPECT_EQ(e->width, c.width) << c.name;
        EXPECT_EQ(e->height, c.height) << c.name;
        EXPECT_EQ(e->bounds.size(), QSizeF(c.width + 30, c.height + 30)) << c.name;
        EXPECT_EQ(e->pX, c.pX) << c.name;
        // pY follows from the height (120 gives 60, 240 gives 120), while pX has to be listed for
        // each row.
        EXPECT_EQ(e->pY, c.height / 2) << c.name;
        EXPECT_EQ(e->buildType, c.buildType) << c.name;
        EXPECT_EQ(e->tagNumber, c.tagNumber) << c.name;
        // This has to stop the test on a mismatch: the loop below indexes nodes by the table's
        // count and would run past the end of a shorter nodeList.
        ASSERT_EQ(e->nodeList.size(), c.terminals.size()) << c.name;
        for (std::size_t k = 0; k < c.terminals.size(); ++k) {
            const TerminalRow& t = c.terminals[k];
            const Node* n = e->node(k);
            EXPECT_EQ(n->tagNumber, t.name) << c.name << " terminal " << k + 1;
            EXPECT_EQ(n->iD, static_cast<std::int64_t>(k + 1)) << c.name;
            EXPECT_EQ(n->initDirection, t.direction) << c.name << " terminal " << k + 1;
            EXPECT_EQ(n->nature, t.nature) << c.name << " terminal " << k + 1;
            EXPECT_EQ(QPointF(n->x0, n->y0), QPointF(t.x0, t.y0)) << c.name << " terminal " << k + 1;
            EXPECT_EQ(n->value, t.value) << c.name << " terminal " << k + 1;
        }
        ASSERT_EQ(e->labelInsides.size(), c.labels.size()) << c.name;
        for (std::size_t k = 0; k < c.labels.size(); ++k) {
            const LabelRow& l = c.labels[k];
            const LabelInside& got = *e->labelInsides[k];
            EXPECT_EQ(got.label, l.text) << c.name;
            EXPECT_EQ(got.size, l.size) << c.name;
            // The size is held twice, by the label and by the text it draws, and both must agree.
            EXPECT_EQ(got.nsLabel->nsString.pixelSize, l.size) << c.name;
            EXPECT_EQ((std::vector<double>{got.x0, got.y0, got.x90, got.y90, got.x180, got.y180, got.x270, got.y270}),
                      (std::vector<double>{l.x0, l.y0, l.x90, l.y90, l.x180, l.y180, l.x270, l.y270}))
                << c.name << " label " << k + 1;
        }
    }
}

QPointF centre(const Element& e, std::size_t k) { return e.node(k)->localLocation + QPointF(5, 5); }

// A turn takes a centre (x, y) in a w x h frame to (h - y, x) at 90, (w - x, h - y) at 180 and (y,
// w - x) at 270 degrees. In the 180 x 120 frame, (30, 0) becomes (120 - 0, 30) at 90.
TEST(SupplyShapeTest, WorkedTerminalPositions)
{
    CircuitFixture f;
    auto bar = f.place<SourceL1L2L3>();
    EXPECT_EQ(centre(*bar, 0), QPointF(30, 0));
    EXPECT_EQ(centre(*bar, 1), QPointF(90, 0));
    EXPECT_EQ(centre(*bar, 2), QPointF(150, 0));
    bar->setRotation(ROTATION::R90);
    EXPECT_EQ(centre(*bar, 0), QPointF(120, 30));
    EXPECT_EQ(centre(*bar, 1), QPointF(120, 90));
    EXPECT_EQ(centre(*bar, 2), QPointF(120, 150));

    auto withN = f.place<SourceL1L2L3N>();
    // In the 240 x 120 frame, half a turn gives (240 - 210, 120 - 0) = (30, 120), and 270 degrees
    // gives (0, 240 - 210) = (0, 30).
    const QPointF neutral[] = {{210, 0}, {120, 210}, {30, 120}, {0, 30}};
    for (int r = 0; r < 4; ++r) {
        // The cast relies on ROTATION running from 0 to 3 in quarter turns. The angle set is
        // absolute, so the passes do not add up.
        withN->setRotation(static_cast<ROTATION>(r));
        EXPECT_EQ(centre(*withN, 3), neutral[r]) << 90 * r;
    }

    auto gen = std::make_shared<Element>(f.project.get(), 0, 0);
    f.project->elementsSetup->setupGenerator(gen.get(), BUILD_TYPE::NUMBER, MResource::tagsGenerator());
    EXPECT_EQ(centre(*gen, 3), QPointF(240, 0));
    EXPECT_EQ(centre(*gen, 6), QPointF(180, 240));
    gen->setRotation(ROTATION::R270);
    // N lies on the right edge of the 240 x 240 frame, so 270 degrees takes it to (0, 240 - 240).
    EXPECT_EQ(centre(*gen, 3), QPointF(0, 0));
}

TEST(SupplyShapeTest, GeneratorStartsSwitchedOn)
{
    // The set-up goes through the component's own setPosition.
    class Recorder : public Element {
    public:
        using Element::Element;
        // Keeps the calls in order, so a repeated call or a passing other position would show, not
        // just the final state.
        std::vector<POSITION_SWITCH> positions;
        void setPosition(POSITION_SWITCH p) override
        {
            positions.push_back(p);
            Element::setPosition(p);
        }
    };
    CircuitFixture f;
    auto gen = std::make_shared<Recorder>(f.project.get(), 0, 0);
    f.project->elementsSetup->setupGenerator(gen.get(), BUILD_TYPE::NUMBER, MResource::tagsGenerator());
    EXPECT_EQ(gen->positions, std::vector<POSITION_SWITCH>{POSITION_SWITCH::ON});
    EXPECT_EQ(gen->positionSwitch, POSITION_SWITCH::ON);
    EXPECT_EQ(gen->defaultPos, POSITION_SWITCH::ON);
}

TEST(SupplyShapeTest, ArrowShowsItsTagSmallAndNoTerminalText)
{
    CircuitFixture f;
    auto arrow = f.place<ArrowDestination>();
    EXPECT_FALSE(arrow->node(0)->isTagVisible);
    EXPECT_EQ(arrow->sizeTag, 16);
    EXPECT_EQ(arrow->sizeComment, 16);
    EXPECT_EQ(arrow->ofsComment, 18);
    EXPECT_EQ(arrow->nsTagNumbet->nsString.pixelSize, 16);
    EXPECT_EQ(arrow->nsTagNumbet->nsString.text, "-REF1");
    EXPECT_EQ(QPointF(arrow->tag180X, arrow->tag180Y), QPointF(25, 75));
    EXPECT_EQ(QPointF(arrow->tag270X, arrow->tag270Y), QPointF(45, 25));
}

TEST(SupplyShapeTest, PhaseFailureRelayHasExactlyThreeTerminals)
{
    // Terminals made before the shape are dropped, and wires leave them.
    CircuitFixture f;
    auto relay = std::make_shared<Element>(f.project.get(), 0, 0);
    auto old = std::make_shared<Node>(f.project.get(), relay.get(), "x", DIRECTION::TOP, 1, NATURE::CONTACT);
    relay->nodeList.push_back(old);
    auto lamp = f.place<SourceL1>();
    f.wire(old.get(), lamp->node(0));
    f.project->elementsSetup->setupPhaseFailure(relay.get(), BUILD_TYPE::NUMBER, MResource::tagsPhaseFailure());
    ASSERT_EQ(relay->nodeList.size(), 3u);
    EXPECT_EQ(relay->node(0)->iD, 1);
    // The test still holds old, so the wire must have been taken off by the set-up and not by the
    // node's destruction.
    EXPECT_TRUE(lamp->node(0)->baseConnectorList.empty());
    EXPECT_TRUE(relay->isMultiTags);
}

TEST(SupplyShapeTest, ATableOnlyResetsThePowerSupplysTerminalIndex)
{
    CircuitFixture f;
    auto supply = std::make_shared<Element>(f.project.get(), 0, 0);
    // A start other than 0 makes the reset visible.
    supply->index0Terminals = 3;
    f.project->elementsSetup->setupPowerSupply(supply.get(), BUILD_TYPE::NUMBER, &MResource::terminalsNO(),
                                               MResource::tagsPowerSupply());
    EXPECT_EQ(supply->index0Terminals, 0);
    // The name at index 1 is the same as in the row without a table, so passing one does not
    // rename this terminal.
    EXPECT_EQ(supply->node(1)->tagNumber, "+");
}

} // namespace
