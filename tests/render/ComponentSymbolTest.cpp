// Components drawing themselves: which symbol each class builds from which
// origin and state, that the symbol meets its terminals in every rotation,
// and that the live shapes turn with the outline.

#include "support/CircuitFixture.h"
#include "support/RecordingPath.h"

#include "components/BaseMotor.h"
#include "components/Catalogue.h"
#include "components/Coils.h"
#include "render/MGraphics.h"
#include "render/MGraphicsElements.h"
#include "platform/Geometry.h"

#include <QPainterPathStroker>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

namespace G = MGraphicsElements;

// The symbol a component files into its layer, unrotated and unfiled.
QPainterPath built(Element& e)
{
    // Works on the project's shared renderer, so a caller sees the side effects too: live shapes
    // added to its layers stay there after the return, which the live-state tests read.
    MGraphics& g = *e.mProject->mGraphics;
    // buildPath leaves its result in MPath, so the path is emptied first. Without this the
    // returned symbol would also hold whatever an earlier build left there.
    g.MPath = QPainterPath();
    // Has to come before buildPath: the symbol is placed from the origin, and a rotation or a move
    // since the last call would otherwise leave it stale.
    e.updateBoundsOrigin();
    e.buildPath(nullptr);
    return g.MPath;
}

// Creates an element by its catalogue name and hands it to the fixture, ready to have its origin
// read. The default position is an arbitrary spot away from (0, 0).
std::shared_ptr<Element> make(CircuitFixture& f, const QString& name, double x = 90, double y = 150)
{
    // An unknown name gives a null pointer here. It is turned into an exception because gtest's
    // ASSERT macros need a function returning void, and a thrown exception still fails the calling
    // test.
    auto e = Catalogue::create(name, f.project.get(), x, y);
    if (!e)
        throw std::runtime_error("no class named " + name.toStdString());
    // Drawing places the bounds; the origin is read from them.
    e->updateBoundsOrigin();
    return f.adopt(e);
}

// Builds a component through its own class and again by calling the library function directly at
// the component's origin, then compares the two paths. A class wired to the wrong symbol, or
// passing the wrong origin, fails under its name.
TEST(ComponentSymbolTest, EachClassBuildsItsLibrarySymbolFromItsOrigin)
{
    using Expected = std::function<QPainterPath(const Element&, double x, double y)>;
    // Dereferences the cast without a check, so it may be used just in rows whose class derives
    // from BaseMotor.
    const auto state = [](const Element& e) -> const BaseMotor& { return *as<BaseMotor>(&e); };
    const std::map<QString, Expected> expected = {
        {"CoilK", [](const Element& e, double x, double y) { return G::pathCoil(e, nullptr, x, y); }},
        {"CoilKM", [](const Element& e, double x, double y) { return G::pathCoil(e, nullptr, x, y); }},
        {"SolenoidCoil", [](const Element& e, double x, double y) { return G::pathSolenoidCoil(e, nullptr, x, y); }},
        {"CoilImpulse", [](const Element& e, double x, double y) { return G::pathCoilImpulse(e, nullptr, x, y); }},
        {"PhaseFailure",
         [](const Element& e, double x, double y) { return G::pathPhaseFailure(e, nullptr, false, x, y); }},
        {"Lamp", [](const Element& e, double x, double y) { return G::pathLamp(e, nullptr, x, y); }},
        {"FlashingLamp", [](const Element& e, double x, double y) { return G::pathFlashingLamp(e, nullptr, x, y); }},
        {"Ring", [](const Element& e, double x, double y) { return G::pathRing(e, nullptr, x, y); }},
        {"Siren", [](const Element& e, double x, double y) { return G::pathSiren(e, nullptr, x, y); }},
        {"Buzzer", [](const Element& e, double x, double y) { return G::pathBuzzer(e, nullptr, x, y); }},
        {"MotorDC",
         [&](const Element& e, double x, double y) {
             // Direction and running mode are read from the element itself when the row is
             // evaluated, so the row does not assume what a new motor starts with.
             return G::pathMotorDC(e, nullptr, state(e).isToLeft, state(e).motorRunning, x, y);
         }},
        {"Motor1ph",
         [&](const Element& e, double x, double y) {
             return G::pathMotor1ph(e, nullptr, state(e).isToLeft, state(e).motorRunning, x, y);
         }},
        {"Motor3ph",
         [&](const Element& e, double x, double y) {
             // The extra false is the fault flag that this builder takes and the one for Motor1ph
             // does not. No renderer is passed, so only the outline comes back.
             return G::pathMotor3ph(e, nullptr, state(e).isToLeft, state(e).motorRunning, false, x, y);
         }},
        {"Generator3", [](const Element& e, double x, double y) { return G::pathGenerator3(e, nullptr, x, y); }},
        {"PowerSupply", [](const Element&, double x, double y) { return G::pathPowerSupply(x, y); }},
        {"SourceGND", [](const Element&, double x, double y) { return G::pathGround(x, y); }},
        {"SourceL1L2L3", [](const Element&, double x, double y) { return G::pathSourceL1L2L3(x, y); }},
        {"SourceL1L2L3N", [](const Element&, double x, double y) { return G::pathSourceL1L2L3N(x, y); }},
        {"Battery", [](const Element&, double x, double y) { return G::pathBattery(x, y); }},
        {"Diode", [](const Element&, double x, double y) { return G::pathDiode(x, y); }},
    };
    // The three six-terminal motors share one symbol.
    const Expected sixTerminal = [&](const Element& e, double x, double y) {
        return G::pathMotor3ph_6p(e, nullptr, state(e).isToLeft, state(e).motorRunning, false, x, y);
    };
    // A copy, because the table above is const and the six-terminal motors are added by name in a
    // loop.
    std::map<QString, Expected> all = expected;
    for (const char* name : {"Motor3ph_6p", "Motor3phDhalander", "Motor3phTwoSpeed"})
        all[QString::fromLatin1(name)] = sixTerminal;

    // A new fixture for each class keeps bounds, paths and state of one component out of the next
    // comparison.
    for (const auto& [name, symbol] : all) {
        CircuitFixture f;
        auto e = make(f, name);
        const QPainterPath path = built(*e);
        // Read after the build, which has just refreshed the bounds the origin comes from.
        const QPointF o = e->symbolOrigin();
        // Needed beside the comparison below: two empty paths are equal, so a class and a builder
        // that both draw nothing would otherwise pass.
        EXPECT_FALSE(path.isEmpty()) << name.toStdString();
        EXPECT_EQ(path, symbol(*e, o.x(), o.y())) << name.toStdString();
    }
}

// Covers components whose shape is written out here as coordinates relative to the symbol origin,
// instead of being compared with a library builder.
TEST(ComponentSymbolTest, SelfDrawnSymbols)
{
    using Draw = std::function<void(ExpectedPath&)>;
    // The circle is given by the corner of its box and its diameter: corner (-20, 80) and diameter
    // 40 put the centre at (0, 100), so the lead ending at (0, 80) just touches its top.
    const Draw singleSource = [](ExpectedPath& p) { p.poly({{0, 0}, {0, 80}}).circle(-20, 80, 40); };
    const std::pair<const char*, Draw> cases[] = {
        {"ArrowSource", [](ExpectedPath& p) { p.poly({{0, 0}, {0, 80}, {20, 80}, {0, 120}, {-20, 80}, {0, 80}}); }},
        {"ArrowDestination", [](ExpectedPath& p) { p.poly({{0, 0}, {0, 80}, {20, 120}, {-20, 120}, {0, 80}}); }},
        {"SourceL1", singleSource},
        {"SourceL2", singleSource},
        {"SourceL3", singleSource},
        {"SourceN", singleSource},
        {"SourcePositive", singleSource},
        {"SourceNegative", singleSource},
        {"SourcePE", singleSource},
        // Junction lines run 5 past the terminal points, into the squares.
        {"Junction", [](ExpectedPath& p) { p.poly({{0, -5}, {0, 125}}); }},
        {"Junction3", [](ExpectedPath& p) { p.poly({{0, -5}, {0, 125}}).poly({{0, 60}, {65, 60}}); }},
        {"Junction4", [](ExpectedPath& p) { p.poly({{0, -5}, {0, 125}}).poly({{-65, 60}, {65, 60}}); }},
        {"Junction90", [](ExpectedPath& p) { p.poly({{0, -5}, {0, 60}, {65, 60}}); }},
    };
    for (const auto& [name, draw] : cases) {
        CircuitFixture f;
        auto e = make(f, QString::fromLatin1(name));
        const QPointF o = e->symbolOrigin();
        // Takes the origin once and adds it to the coordinates that follow, which lets the table
        // stay in local numbers.
        ExpectedPath expected(o.x(), o.y());
        draw(expected);
        // compareOps gives an empty text on a match and otherwise a description, so comparing with
        // "" puts the difference into the failure message.
        EXPECT_EQ(compareOps(recordPath(built(*e)), expected.ops), "") << name;
        // The first lead starts at the first terminal's centre.
        EXPECT_EQ(o, e->node(0)->location() + QPointF(5, 5)) << name;
    }
}

// Two cases where the result must be empty: a class without a symbol, even when on and simulating,
// and a project whose renderer has been taken away.
TEST(ComponentSymbolTest, TheHornHasNoSymbolAndNothingIsBuiltWithoutTheRenderer)
{
    CircuitFixture f;
    auto horn = make(f, QStringLiteral("Horn"));
    horn->isOn = true;
    f.engine().IsSimulating = true;
    EXPECT_TRUE(built(*horn).isEmpty());
    EXPECT_TRUE(f.project->mGraphics->PathCoilOn.isEmpty());

    // The elements are made while the renderer is still in place; just the buildPath calls run
    // without it.
    std::vector<std::shared_ptr<Element>> all;
    for (const QString& name : Catalogue::classNames())
        all.push_back(make(f, name));
    // Moving the pointer out leaves the project with a null renderer but keeps the object alive in
    // a local, so its paths can still be inspected after the loop.
    std::unique_ptr<MGraphics> gone = std::move(f.project->mGraphics);
    for (const auto& e : all) {
        // Simulation is still on from the horn check, so with isOn set the code that adds live
        // shapes is reached as well as the outline code.
        e->isOn = true;
        e->buildPath(nullptr); // must not reach for the renderer
    }
    EXPECT_TRUE(gone->MPath.isEmpty());
    EXPECT_TRUE(gone->PathCoilOn.isEmpty());
}

// The symbol of a component as it is filed, turned to its rotation.
QPainterPath filed(Element& e)
{
    // built gives the symbol before turning; the turned one is found in pathGlobal after the
    // flush.
    MGraphics& g = *e.mProject->mGraphics;
    // Callers file the same element once per rotation. Without the reset, pathGlobal and the live
    // layers would still hold the earlier rotations, and a lead from one of those could satisfy
    // the check for this one.
    g.resetPaths();
    built(e);
    e.flushSymbolPath();
    return g.pathGlobal;
}

// Every terminal square meets a lead of the symbol, in every rotation: the
// symbol is drawn from the right origin and turned about the right centre.
TEST(ComponentSymbolTest, EverySymbolMeetsItsTerminalsInEveryRotation)
{
    // A lead is a line without area, so it is widened to 3 units before testing for an overlap.
    // Flat caps keep the stroke from growing past the lead's end, which would let a lead that
    // stops short still reach its terminal.
    QPainterPathStroker stroker;
    stroker.setWidth(3);
    stroker.setCapStyle(Qt::FlatCap);
    for (const QString& name : Catalogue::classNames()) {
        // The horn builds an empty path, so there is no lead that could meet a terminal.
        if (name == QStringLiteral("Horn"))
            continue;
        CircuitFixture f;
        auto e = make(f, name);
        for (int r = 0; r < 4; ++r) {
            // Set before filing, since filed refreshes the bounds; the terminal positions are read
            // after that, in the loop below.
            e->setRotation(static_cast<ROTATION>(r));
            const QPainterPath outline = stroker.createStroke(filed(*e));
            // A terminal's location is the top-left corner of a square 10 wide, so growing it by 1
            // on each side gives 12 by 12 from (-1, -1).
            for (const auto& n : e->nodeList) {
                // The square grown by a hair: a lead may end on its edge.
                const QRectF square(n->location() - QPointF(1, 1), QSizeF(12, 12));
                EXPECT_TRUE(outline.intersects(square))
                    << name.toStdString() << " R" << 90 * r << " terminal " << n->iD << " at "
                    << n->location().x() << "," << n->location().y();
            }
        }
    }
}

// One component in one live state, with the layer its shape belongs to and a layer it could
// wrongly land in.
struct LiveCase {
    const char* name;
    // Applied to a freshly made element before it is built; it sets state on the component and
    // leaves the engine alone.
    std::function<void(Element&)> energise;
    // The live layer that must receive the shape, and one that must not.
    std::function<QPainterPath&(MGraphics&)> layer;
    // Accessor functions are used rather than pointers to members because a lamp's layer is an
    // element of the pathColors array, which a pointer to member cannot name.
    std::function<QPainterPath&(MGraphics&)> notLayer;
};

QPainterPath& coilOn(MGraphics& g) { return g.PathCoilOn; }
QPainterPath& foul(MGraphics& g) { return g.PathFoul; }
QPainterPath& speed1(MGraphics& g) { return g.PathSpeed1; }

std::vector<LiveCase> liveCases()
{
    const auto on = [](Element& e) { e.isOn = true; };
    // Returns a function that sets the three motor fields. The inner lambda copies its captures
    // because the parameters are gone once the outer one has returned.
    const auto motor = [](bool running, MOTOR_RUNNING mode, bool isFoul) {
        return [=](Element& e) {
            e.isOn = running;
            as<BaseMotor>(&e)->motorRunning = mode;
            as<BaseMotor>(&e)->isFoul = isFoul;
        };
    };
    // For motors the running mode picks the layer: STAR and SPEEDI go to PathSpeed1, DEFAULT and
    // SPEEDII to PathCoilOn. The faulted rows have isOn false, so the fault shape must not depend
    // on the motor running.
    return {
        {"CoilK", on, coilOn, foul},
        {"CoilKM", on, coilOn, foul},
        {"SolenoidCoil", on, coilOn, foul},
        {"CoilImpulse", on, coilOn, foul},
        {"PhaseFailure", on, coilOn, foul},
        // A fault hides the active state.
        {"PhaseFailure", [](Element& e) { e.isOn = true; as<PhaseFailure>(&e)->isFoul = true; }, foul, coilOn},
        {"Lamp", [](Element& e) { e.isOn = true; e.index5Color = 3; },
         [](MGraphics& g) -> QPainterPath& { return g.pathColors[3]; }, coilOn},
        {"FlashingLamp", on, [](MGraphics& g) -> QPainterPath& { return g.pathColors[0]; }, coilOn},
        {"Ring", on, coilOn, foul},
        {"Siren", on, coilOn, foul},
        {"Buzzer", on, coilOn, foul},
        {"MotorDC", motor(true, MOTOR_RUNNING::DEFAULT, false), coilOn, foul},
        {"Motor1ph", motor(true, MOTOR_RUNNING::DEFAULT, false), coilOn, foul},
        {"Motor3ph", motor(false, MOTOR_RUNNING::DEFAULT, true), foul, coilOn},
        {"Motor3ph_6p", motor(true, MOTOR_RUNNING::STAR, false), speed1, coilOn},
        {"Motor3phDhalander", motor(true, MOTOR_RUNNING::SPEEDI, false), speed1, coilOn},
        {"Motor3phTwoSpeed", motor(true, MOTOR_RUNNING::SPEEDII, false), coilOn, speed1},
        {"Motor3phTwoSpeed", motor(false, MOTOR_RUNNING::DEFAULT, true), foul, coilOn},
        {"Generator3", on, coilOn, foul},
    };
}

TEST(ComponentSymbolTest, LiveStateReachesItsLayerOnlyWhileSimulating)
{
    for (const LiveCase& c : liveCases()) {
        for (const bool running : {false, true}) {
            CircuitFixture f;
            MGraphics& g = *f.project->mGraphics;
            auto e = make(f, QString::fromLatin1(c.name));
            // Energised in both passes, so the simulation flag is the one thing that differs
            // between them.
            c.energise(*e);
            f.engine().IsSimulating = running;
            g.resetPaths();
            built(*e);
            // One line for both passes: when not simulating the layer has to be empty, when
            // simulating it has to be filled.
            EXPECT_EQ(c.layer(g).isEmpty(), !running) << c.name;
            EXPECT_TRUE(c.notLayer(g).isEmpty()) << c.name;
        }
    }
}

// The filled live shapes of a frame, in world coordinates.
QRectF liveBox(MGraphics& g)
{
    // Starts as a null rectangle. Uniting with a null rectangle returns the other one, so empty
    // layers do not pull the box towards (0, 0).
    QRectF box;
    // PathRotation is left out, so a motor's rotation arrow does not enlarge the box.
    for (const QPainterPath* p : {&g.PathCoilOn, &g.PathSpeed1, &g.PathFoul})
        box |= p->boundingRect();
    for (const QPainterPath& p : g.pathColors)
        box |= p.boundingRect();
    return box;
}

// Live shapes go into their layers already turned; they must land where the
// turned outline is: the shape at R0 turned about the component's centre.
TEST(ComponentSymbolTest, LiveShapesTurnWithTheOutline)
{
    for (const LiveCase& c : liveCases()) {
        CircuitFixture f;
        MGraphics& g = *f.project->mGraphics;
        f.engine().IsSimulating = true;
        auto e = make(f, QString::fromLatin1(c.name));
        c.energise(*e);
        filed(*e);
        // The box at R0, from which the expected boxes of the other three rotations are computed.
        const QRectF upright = liveBox(g);
        // Stops here when nothing was drawn, because comparing empty boxes below would say nothing
        // about the turn.
        ASSERT_FALSE(upright.isEmpty()) << c.name;
        for (int r = 1; r < 4; ++r) {
            e->setRotation(static_cast<ROTATION>(r));
            filed(*e);
            // Quarter turns map a box exactly. A coil body spanning x -30 to 30 and y 45 to 75,
            // turned once about (0, 60), spans x -15 to 15 and y 30 to 90. The centre is read
            // after the turn, so this also relies on the centre staying put when the element is
            // rotated.
            const QRectF expected = platform::rotationAbout(e->bounds.center(), r).mapRect(upright);
            const QRectF actual = liveBox(g);
            // The sounders' half discs are placed from rounded literals, a
            // unit off the exact turn.
            const double slack = 1.0 + 1e-9;
            EXPECT_NEAR(actual.left(), expected.left(), slack) << c.name << " R" << 90 * r;
            EXPECT_NEAR(actual.top(), expected.top(), slack) << c.name << " R" << 90 * r;
            EXPECT_NEAR(actual.right(), expected.right(), slack) << c.name << " R" << 90 * r;
            EXPECT_NEAR(actual.bottom(), expected.bottom(), slack) << c.name << " R" << 90 * r;
        }
    }
}

} // namespace
