#include "components/Catalogue.h"
#include "editor/MBuilder.h"
#include "editor/Manager.h"
#include "editor/Palette.h"
#include "editor/widgets/ElementView.h"
#include "editor/widgets/MScrollView.h"
#include "editor/widgets/PaletteBar.h"
#include "model/Element.h"
#include "model/Node.h"

#include "support/CircuitFixture.h"
#include "support/Eventually.h"

#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A palette bar on a circuit with a fake screen, touched the way a finger
// touches it.
struct PaletteFixture : CircuitFixture {
    PaletteFixture()
        : CircuitFixture(true)
        , bar(isLongPressing)
    {
        bar.mProject = project.get();
        bar.resize(800, PaletteBar::barHeight);
        bar.buildPaletteIcons();
        bar.show();
    }

    void tap(ElementView* tile) { QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(25, 25)); }

    // A long press, shortened so that every tile can be held in a test.
    void hold(ElementView* tile)
    {
        tile->longTap->minimumPressDuration = 0.01;
        const int shown = screen->toasts.size();
        QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(25, 25));
        ASSERT_TRUE(eventually([&] { return screen->toasts.size() > shown; }, 2000));
        EXPECT_TRUE(isLongPressing);
        QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(25, 25));
        EXPECT_FALSE(isLongPressing);
    }

    std::shared_ptr<MVisual> last() const
    {
        return project->mVisuals.empty() ? nullptr : project->mVisuals.back();
    }

    bool isLongPressing = false;
    PaletteBar bar;
};

TEST(PaletteTest, TheRowsAreEveryClassButTheHornAndFreeText)
{
    QSet<QString> classes;
    QSet<QString> tiles;
    for (const Palette::Row& row : Palette::rows()) {
        classes.insert(QString::fromLatin1(row.className));
        tiles.insert(QString::fromLatin1(row.tile));
    }
    QSet<QString> expected(Catalogue::classNames().begin(), Catalogue::classNames().end());
    expected.remove(QStringLiteral("Horn"));
    expected.insert(QStringLiteral("BaseText"));
    EXPECT_EQ(Palette::rows().size(), 109u);
    EXPECT_EQ(classes, expected) << "each class once";
    EXPECT_EQ(tiles.size(), 109) << "each tile once";
    EXPECT_STREQ(Palette::rows().front().tile, "btnText");
    EXPECT_STREQ(Palette::rows().back().tile, "btnMotorDC");
}

// Every tile, tapped, adds an object of its row's class; held, it shows its
// row's name and adds nothing.
TEST(PaletteTest, EveryTileAddsItsClassAndNamesIt)
{
    PaletteFixture f;
    ASSERT_EQ(f.bar.tiles.size(), Palette::rows().size());
    for (std::size_t i = 0; i < Palette::rows().size(); ++i) {
        const Palette::Row& row = Palette::rows()[i];
        SCOPED_TRACE(row.tile);
        ElementView* tile = f.bar.tiles[i];
        ASSERT_EQ(f.bar.tile(QString::fromLatin1(row.tile)), tile);
        ASSERT_TRUE(tile->path.has_value());
        EXPECT_GT(tile->fz, 0);
        EXPECT_EQ(tile->labelInsides.size(), row.captions.size());

        const std::size_t count = f.project->mVisuals.size();
        f.hold(tile);
        EXPECT_EQ(f.screen->toasts.last(), Palette::longPressName(row));
        EXPECT_EQ(f.project->mVisuals.size(), count) << "a long press adds nothing";

        f.tap(tile);
        ASSERT_EQ(f.project->mVisuals.size(), count + 1);
        EXPECT_EQ(f.last()->className, QString::fromLatin1(row.className));
        EXPECT_TRUE(f.last()->isSelected);
    }
}

TEST(PaletteTest, NamesThatAreNotTheClassNames)
{
    EXPECT_STREQ(Palette::rowOfTile(QStringLiteral("btnLimitNCNO"))->className, "SensorNONC");
    EXPECT_STREQ(Palette::rowOfTile(QStringLiteral("btnContactDelayOnNCNO"))->className, "ContactDelayOnNCNO");
    EXPECT_STREQ(Palette::rowOfTile(QStringLiteral("btnGND"))->longPressName, "Protection Earth");
    EXPECT_STREQ(Palette::rowOfTile(QStringLiteral("btnPE"))->longPressName, "Protection Earth");
    EXPECT_EQ(Palette::longPressName(*Palette::rowOfTile(QStringLiteral("btnJunction90"))),
              QString::fromUtf8("Connection 2 points 90\u00B0"));
    EXPECT_EQ(Palette::rowOfTile(QStringLiteral("btnHorn")), nullptr);
}

TEST(PaletteTest, PlacesAtTheGridPointNearestTheVisibleCentre)
{
    PaletteFixture f;
    f.project->manager->bounds = QRectF(44 - 200, -16 - 100, 400, 200);
    f.tap(f.bar.tile(QStringLiteral("btnCoilK")));
    ASSERT_TRUE(f.last());
    EXPECT_EQ(f.last()->location(), QPointF(30, -30));

    // Two taps stack two parts at one point; the second is selected.
    f.tap(f.bar.tile(QStringLiteral("btnCoilK")));
    ASSERT_EQ(f.project->mVisuals.size(), 2u);
    EXPECT_EQ(f.project->mVisuals[1]->location(), QPointF(30, -30));
    EXPECT_FALSE(f.project->mVisuals[0]->isSelected);
    EXPECT_TRUE(f.project->mVisuals[1]->isSelected);
}

TEST(PaletteTest, ATapReleasesAHeldTerminalAndClosesThePropertyBar)
{
    PaletteFixture f;
    f.tap(f.bar.tile(QStringLiteral("btnContactNO")));
    auto contact = std::static_pointer_cast<Element>(f.last());
    f.project->mBuilder->showBuildBar(contact.get());
    ASSERT_TRUE(f.project->mBuilder->bar.isShown);
    const std::shared_ptr<Node> terminal = contact->nodeList.front();
    terminal->IsPressed = true;
    f.project->manager->node1 = terminal;
    f.project->manager->holdTerminal();
    ASSERT_TRUE(terminal->isHold);

    const int redraws = f.screen->redraws;
    f.tap(f.bar.tile(QStringLiteral("btnLamp")));
    EXPECT_FALSE(terminal->isHold);
    EXPECT_FALSE(terminal->IsPressed);
    EXPECT_TRUE(f.project->manager->node1.expired());
    EXPECT_FALSE(f.project->mBuilder->bar.isShown);
    EXPECT_GT(f.screen->redraws, redraws);
}

TEST(PaletteTest, ATapRefusedAtTheClassLimitStillReleasesAHeldTerminal)
{
    PaletteFixture f;
    for (int i = 0; i < 50; ++i)
        f.tap(f.bar.tile(QStringLiteral("btnContactor1")));
    ASSERT_EQ(f.project->mVisuals.size(), 50u);
    ASSERT_TRUE(f.screen->toasts.isEmpty());
    const std::shared_ptr<Node> terminal = std::static_pointer_cast<Element>(f.last())->nodeList.front();
    terminal->IsPressed = true;
    f.project->manager->node1 = terminal;
    f.project->manager->holdTerminal();
    ASSERT_TRUE(f.project->manager->isHolding);

    f.tap(f.bar.tile(QStringLiteral("btnContactor1")));
    EXPECT_EQ(f.project->mVisuals.size(), 50u);
    EXPECT_EQ(f.screen->toasts, QStringList{"This component is limited to 50 due to simulation performance"});
    EXPECT_FALSE(f.project->manager->isHolding);
    EXPECT_FALSE(terminal->isHold);
    EXPECT_FALSE(terminal->IsPressed);
    EXPECT_TRUE(f.project->manager->node1.expired());
}

// While a long press is in progress (on a tile or a command button), a tap
// that ends adds nothing; once it is over, taps work again.
TEST(PaletteTest, NoTapDuringALongPress)
{
    PaletteFixture f;
    f.isLongPressing = true;
    f.tap(f.bar.tile(QStringLiteral("btnLamp")));
    EXPECT_TRUE(f.project->mVisuals.empty());
    f.isLongPressing = false;
    f.tap(f.bar.tile(QStringLiteral("btnLamp")));
    EXPECT_EQ(f.project->mVisuals.size(), 1u);
}

TEST(PaletteTest, TheStripIsOneTileHighAndScrolls)
{
    PaletteFixture f;
    EXPECT_EQ(f.bar.height(), 51);
    EXPECT_EQ(f.bar.scrollElementsBar->geometry(), QRect(0, 1, 800, 50));
    EXPECT_EQ(f.bar.contentElementsBar->minimumSizeHint().width(), 5450);
    EXPECT_EQ(f.bar.tiles.front()->x(), 0);
    EXPECT_EQ(f.bar.tiles.back()->geometry().right() + 1, 5450);

    // On a desktop the wheel moves the strip along.
    QWheelEvent wheel(QPointF(100, 25), f.bar.mapToGlobal(QPointF(100, 25)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.bar.scrollElementsBar->viewport(), &wheel);
    EXPECT_GT(f.bar.scrollElementsBar->horizontalScrollBar()->value(), 0);
}

} // namespace
