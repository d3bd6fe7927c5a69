/*
 * Checks the project as owner of a circuit: identifiers, stored display settings, the header line,
 * zooming and lifetime. The header combines the project's own counters with the manager's view
 * matrix. The lifetime tests hold objects past releaseAll() or past the project itself, and expect
 * them to keep working without engine, manager or project.
 */
#include "support/ModelFixtures.h"

#include "editor/Manager.h"
#include "model/Connector.h"
#include "model/MArray.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

TEST(MProjectTest, IdentifiersStartAtTen)
{
    ProjectFixture f;
    EXPECT_EQ(f.project->currId, 10);
    EXPECT_EQ(f.add()->iD, 10);
    EXPECT_EQ(f.add()->iD, 11);
    EXPECT_EQ(f.project->currId, 12);
}

TEST(MProjectTest, DisplaySettingsNeverWrittenReadFalse)
{
    ProjectFixture f;
    EXPECT_FALSE(f.project->isAlignmentVisible);
    EXPECT_FALSE(f.project->isTerminalsVisible);
    // Written before the second project is built, because the expectation relies on the
    // constructor reading the stored setting.
    platform::UserDefaults::standard().setBool(QStringLiteral("keyIsTerminals"), true);
    MProject second;
    EXPECT_TRUE(second.isTerminalsVisible);
    EXPECT_FALSE(second.isAlignmentVisible);
}

TEST(MProjectTest, HeaderLineOfKnownViews)
{
    ProjectFixture f;
    Manager& m = *f.project->manager;
    EXPECT_EQ(f.project->headerLine(), QStringLiteral("13@0@10@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1\n"));

    auto a = f.add();
    auto b = f.add(300, 0);
    f.project->mVisuals.push_back(std::make_shared<Connector>(f.project.get(), a->node(1), b->node(0)));
    m.matrix = QTransform(0.75, 0, 0, 0.75, -37.5, 120);
    const QTransform before = m.matrix;
    // The second field counts the visuals, two parts and a wire, and the third is the next
    // identifier, which the wire did not advance. The scale is written doubled, 0.75 as 1.5, while
    // the shifts -37.5 and 120 are written as they are.
    EXPECT_EQ(f.project->headerLine(), QStringLiteral("13@3@12@1.5@0.0@-37.5@0.0@1.5@120.0@0@0@1\n"));
    EXPECT_EQ(m.matrix, before) << "reading the header leaves the view alone";
}

TEST(MProjectTest, ZoomAboutTheCentreComesBack)
{
    ProjectFixture f;
    Manager& m = *f.project->manager;
    m.viewSize = QSizeF(800, 600);
    m.matrix = QTransform(1, 0, 0, 1, 40, -20);
    // Before the zoom the view centre (400, 300) showed (400 - 40, 300 + 20) = (360, 320).
    m.zoomAboutCentre(2);
    // The world point under the view centre stays there.
    EXPECT_EQ(m.matrix.map(QPointF(360, 320)), QPointF(400, 300));
    EXPECT_EQ(m.matrix.m11(), 2);
    m.zoomAboutCentre(0.5);
    EXPECT_EQ(m.matrix, QTransform(1, 0, 0, 1, 40, -20));
}

TEST(MProjectTest, IndexOfObjectComparesInstances)
{
    ProjectFixture f;
    auto a = f.add();
    auto b = f.add();
    // With b listed twice, the first index must be returned.
    std::vector<Element*> list = {b.get(), a.get(), b.get()};
    EXPECT_EQ(MArray::indexOfObject(b.get(), list), 0);
    EXPECT_EQ(MArray::indexOfObject(a.get(), list), 1);
    // Built like the listed parts but a separate instance, so it must not be found.
    TwoTerminalPart twin(f.project.get(), 0, 0);
    EXPECT_EQ(MArray::indexOfObject(&twin, list), -1);
    EXPECT_EQ(MArray::indexOfObject(a.get(), std::vector<Element*>{}), -1);
}

TEST(MProjectTest, ClosingACircuitFreesEverything)
{
    std::weak_ptr<MVisual> component, wire;
    std::weak_ptr<Node> terminal;
    {
        ProjectFixture f;
        auto a = f.add();
        auto b = f.add(300, 0);
        auto w = std::make_shared<Connector>(f.project.get(), a->node(1), b->node(0));
        f.project->mVisuals.push_back(w);
        component = a;
        wire = w;
        terminal = a->nodeList[0];
        // The manager now shares ownership of the component and a terminal. Unless releaseAll()
        // drops these, the weak pointers could not expire after the block.
        f.project->manager->currentSlc = a;
        f.project->manager->node1 = a->nodeList[0];
        f.project->releaseAll();
        EXPECT_EQ(f.project->engine, nullptr);
        EXPECT_EQ(f.project->manager, nullptr);
        EXPECT_FALSE(component.expired()) << "the objects stay with the project until it goes";
        // A component still works without its services.
        a->setRotation(ROTATION::R90);
        a->node(0)->setValue(VALUE::L1);
        EXPECT_EQ(f.project->headerLine(), QString());
    }
    EXPECT_TRUE(component.expired());
    EXPECT_TRUE(wire.expired());
    EXPECT_TRUE(terminal.expired());
}

TEST(MProjectTest, ObjectHeldBeyondItsProjectNoLongerPointsAtIt)
{
    std::shared_ptr<TwoTerminalPart> kept;
    {
        ProjectFixture f;
        kept = f.add();
    }
    // The raw back pointers are cleared when the project goes, on the terminals too; otherwise the
    // calls below would follow dangling pointers.
    EXPECT_EQ(kept->mProject, nullptr);
    EXPECT_EQ(kept->node(0)->mProject, nullptr);
    kept->setRotation(ROTATION::R180);
    kept->node(0)->setValue(VALUE::N);
    EXPECT_EQ(kept->engine(), nullptr);
}

}
