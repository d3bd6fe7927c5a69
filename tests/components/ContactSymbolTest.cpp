/*
 * Compares the paths that switching devices draw with paths composed by hand from the shared
 * symbol functions. A part adds its shapes to the path members of the project's renderer, so the
 * helper empties the main path before each build and returns what was added. Other cases cover the
 * shapes that appear only during a simulation and a project that has lost its renderer.
 */
#include "support/CircuitFixture.h"

#include "components/Breakers.h"
#include "components/Catalogue.h"
#include "components/OverloadRelays.h"
#include "components/TimerCoils.h"
#include "render/MGraphics.h"
#include "render/MGraphicsElements.h"

#include <gtest/gtest.h>

namespace {

namespace G = MGraphicsElements;

// Needs a part whose project still has its renderer. The bounds origin is refreshed before
// buildPath because symbols are positioned from it, and a stale origin would shift the whole path.
QPainterPath built(Element& e)
{
    MGraphics& g = *e.mProject->mGraphics;
    g.MPath = QPainterPath();
    e.updateBoundsOrigin();
    e.buildPath(nullptr);
    return g.MPath;
}

TEST(ContactSymbolTest, EverySwitchingDeviceDrawsItsSymbolInBothStates)
{
    for (const QString& name : Catalogue::classNames()) {
        CircuitFixture f;
        auto e = Catalogue::create(name, f.project.get(), 60, 90);
        // The catalogue also creates parts that are not contacts; the cast gives null for them and
        // they are skipped.
        auto* c = as<BaseContact>(e.get());
        if (!c)
            continue;
        for (const bool on : {false, true}) {
            c->isOn = on;
            const QPainterPath p = built(*c);
            EXPECT_FALSE(p.isEmpty()) << name.toStdString();
            EXPECT_EQ(p, c->symbolPath(*c->symbolCall(), nullptr)) << name.toStdString();
        }
    }
}

TEST(ContactSymbolTest, ComposedSymbols)
{
    CircuitFixture f;
    for (const bool on : {false, true}) {
        auto two = f.place<Breaker2>(0, 0);
        two->isOn = on;
        two->updateBoundsOrigin();
        const QPointF o = two->symbolOrigin();
        QPainterPath expected;
        expected.addPath(G::pathPole(on, CONTACT_TYPE::BREAKER, o.x(), o.y(), 120));
        expected.addPath(G::pathLinkage(6, on, o.x(), o.y(), -13, 1, 5));
        expected.addPath(G::pathActuator(0, CONTACT_TYPE::BREAKER, false, true, on, o.x(), o.y()));
        // The second pole stands 60 to the right of the first. Path equality compares elements in
        // sequence, so the pieces must be added in the same order as the breaker adds them.
        expected.addPath(G::pathPole(on, CONTACT_TYPE::BREAKER, o.x() + 60, o.y(), 120));
        EXPECT_EQ(built(*two), expected);

        auto d1 = f.place<DBreaker1>(0, 0);
        d1->isOn = on;
        d1->updateBoundsOrigin();
        const QPointF d = d1->symbolOrigin();
        QPainterPath withEllipse = G::pathPole(on, CONTACT_TYPE::MBREAKER, d.x(), d.y(), 235);
        // The ellipse is 60 wide and starts 30 left of the pole, which centres it on the pole's
        // line.
        withEllipse.addEllipse(QRectF(d.x() - 30, d.y() + 130, 60, 40));
        EXPECT_EQ(built(*d1), withEllipse);

        auto mt1 = f.place<MTBreaker1>(0, 0);
        mt1->isOn = on;
        mt1->updateBoundsOrigin();
        const QPointF m = mt1->symbolOrigin();
        QPainterPath withTrip;
        withTrip.addPath(G::pathPole(on, CONTACT_TYPE::MTBREAKER, m.x(), m.y(), 120));
        withTrip.addPath(G::pathThermalTrip(m.x() - 30, m.y() + 120));
        EXPECT_EQ(built(*mt1), withTrip);
    }
}

TEST(ContactSymbolTest, LiveShapesOnlyWhileSimulating)
{
    for (const bool running : {false, true}) {
        CircuitFixture f;
        MGraphics& g = *f.project->mGraphics;
        auto relay = f.place<OverloadRelay3>();
        auto timer = f.place<CoilFlasher>(300, 0);
        // Set directly, so only the flag differs between the two rounds: both parts are on each
        // time, yet their live shapes may appear only when it is true.
        f.engine().IsSimulating = running;
        relay->isOn = true; // tripped
        timer->isOn = true;
        built(*relay);
        built(*timer);
        EXPECT_EQ(g.PathFoul.isEmpty(), !running);
        EXPECT_EQ(g.PathCoilOn.isEmpty(), !running);
        EXPECT_FALSE(g.MPath.isEmpty());
    }
}

TEST(ContactSymbolTest, NothingIsBuiltWithoutTheRenderer)
{
    CircuitFixture f;
    auto breaker = f.place<MBreaker4N>();
    auto timer = f.place<CoilDelayOn>();
    // Releasing the pointer leaves the project without a renderer but keeps the object alive for
    // inspection, so the test has to delete it itself.
    MGraphics* g = f.project->mGraphics.release();
    breaker->buildPath(nullptr);
    timer->buildPath(nullptr);
    EXPECT_TRUE(g->MPath.isEmpty());
    delete g;
}

} // namespace
