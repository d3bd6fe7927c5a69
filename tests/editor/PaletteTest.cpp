/*
 * Drives the strip of component tiles with mouse events and checks what reaches the circuit. The
 * fixture puts the bar on a project with a recording screen; a touch on a tile goes through the
 * bar into the project, and the tests read the outcome from the project's visuals, the manager's
 * held terminal, the property bar and the screen's toasts. Table rows, tiles and expected names
 * are matched by index, so all three have to keep one order. A flag owned by the fixture and
 * shared with the bar says whether a long press is under way, and a release counts as a tap only
 * while it is clear.
 */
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

#include <iterator>

namespace {

// A palette bar on a circuit with a fake screen, touched the way a finger
// touches it.
struct PaletteFixture : CircuitFixture {
    PaletteFixture()
        : CircuitFixture(true)
        , bar(isLongPressing)
    {
        bar.mProject = project.get();
        // 800 is far narrower than the full row of tiles, which leaves the strip something to
        // scroll; the geometry test at the end expects this width.
        bar.resize(800, PaletteBar::barHeight);
        bar.buildPaletteIcons();
        bar.show();
    }

    // The point is in the tile's own coordinates and is the middle of a tile 50 wide and 50 high.
    // Press and release follow each other without a wait, so no long press can begin in between.
    void tap(ElementView* tile) { QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(25, 25)); }

    // A long press, shortened so that every tile can be held in a test.
    void hold(ElementView* tile)
    {
        // Set before the press and left on the tile afterwards. A later tap on the same tile still
        // counts as a tap, because its release comes at once.
        tile->longTap->minimumPressDuration = 0.01;
        // Counted before the press, so that the wait looks for a new toast and isn't satisfied by
        // names left from tiles held earlier.
        const int shown = screen->toasts.size();
        QTest::mousePress(tile, Qt::LeftButton, {}, QPoint(25, 25));
        // The toast comes from a timer, so events have to run while waiting. On a timeout the
        // assertion leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(eventually([&] { return screen->toasts.size() > shown; }, 2000));
        // The flag has to last from the moment the name shows until the finger lifts: that is how
        // the release below is told apart from a tap.
        EXPECT_TRUE(isLongPressing);
        QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(25, 25));
        EXPECT_FALSE(isLongPressing);
    }

    // New objects go to the end of the list, so the back one is what the latest tap added. It is
    // null for an empty project, hence the check before use in the tests.
    std::shared_ptr<MVisual> last() const
    {
        return project->mVisuals.empty() ? nullptr : project->mVisuals.back();
    }

    // Declared before the bar because the bar's constructor is given it: members are built in
    // order of declaration and destroyed in reverse, so the flag outlives the bar.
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
    // The horn is in the catalogue's list but has no tile, which the lookup of its tile name
    // further down confirms by returning null.
    expected.remove(QStringLiteral("Horn"));
    // Added by hand, so the comparison holds whether or not the catalogue lists this class itself.
    expected.insert(QStringLiteral("BaseText"));
    EXPECT_EQ(Palette::rows().size(), 109u);
    EXPECT_EQ(classes, expected) << "each class once";
    // A set drops duplicates, so 109 names from 109 rows means none repeats; a single repeated
    // tile name would leave 108.
    EXPECT_EQ(tiles.size(), 109) << "each tile once";
    EXPECT_STREQ(Palette::rows().front().tile, "btnText");
    EXPECT_STREQ(Palette::rows().back().tile, "btnMotorDC");
}

// Every tile in strip order, with the full name its long press shows.
struct TileName {
    const char* tile;
    const char* name; // UTF-8
};
// Written out apart from the table under test, so that a changed name or a moved row shows up as a
// failure. The names aren't unique (btnGND and btnPE share one), which is why entries are matched
// by position and tile name. A new row in the palette needs its entry here at the same place.
const TileName tileNames[] = {
    {"btnText", "Text"},
    {"btnArrowSource", "Source Arrow"},
    {"btnArrowDestination", "Destination Arrow"},
    {"btnJunction", "Connection 2 points"},
    {"btnJunction90", "Connection 2 points 90\u00B0"},
    {"btnJunction3", "Connection 3 points"},
    {"btnJunction4", "Connection 4 points"},
    {"btnDiode", "Diode (It works only with DC current)"},
    {"btnPowerSupply", "Power Supply"},
    {"btnBattery", "Battery"},
    {"btnGND", "Protection Earth"},
    {"btnPE", "Protection Earth"},
    {"btnSourceNegative", "Power Negative"},
    {"btnSourcePositive", "Power Positive"},
    {"btnSourceN", "Neutral"},
    {"btnSourceL1", "Power Phase L1"},
    {"btnSourceL2", "Power Phase L2"},
    {"btnSourceL3", "Power Phase L3"},
    {"btnSourceL1L2L3", "Power Phase L1 L2 L3"},
    {"btnSourceL1L2L3N", "Power Phase L1 L2 L3 N"},
    {"btnGenerator3", "Three-Phase Generator, (C1 and C2 for Auto Mode)"},
    {"btnPhaseFailure", "Phase-Sequence Relay"},
    {"btnLamp", "Signal Lamp"},
    {"btnFlashingLamp", "Flashing Lamp"},
    {"btnRing", "Ring"},
    {"btnBuzzer", "Buzzer"},
    {"btnSiren", "Siren"},
    {"btnSolenoidCoil", "Solenoid Coil"},
    {"btnCoilK", "Relay Coil"},
    {"btnCoilKM", "Contactor Coil"},
    {"btnImpulseCoil", "Impulse Relay"},
    {"btnCoilOn", "On Delay Relay"},
    {"btnCoilOff", "Off Delay Relay"},
    {"btnCoilOnOff", "On/Off Delay Relay"},
    {"btnCoilFlasher", "Flasher Relay"},
    {"btnContactDelayOnNO", "On Delay Contact NO for Contactor"},
    {"btnContactDelayOnNC", "On Delay Contact NC for Contactor"},
    {"btnContactDelayOnC_CO", "On Delay Contact CON for Contactor"},
    {"btnContactDelayOnNCNO", "On Delay Contact NC NO for Contactor"},
    {"btnContactDelayOffNO", "Off Delay Contact NO for Contactor"},
    {"btnContactDelayOffNC", "Off Delay Contact NC for Contactor"},
    {"btnContactDelayOffC_CO", "Off Delay Contact CON for Contactor"},
    {"btnContactDelayOffNCNO", "Off Delay Contact NC NO for Contactor"},
    {"btnContactNO", "Contact NO"},
    {"btnContactNC", "Contact NC"},
    {"btnContactC_CO", "Contact CON"},
    {"btnContactNCNO", "Contact NC NO"},
    {"btnButtonNO", "Push Button NO"},
    {"btnButtonNC", "Push Button NC"},
    {"btnButtonC_CO", "Push Button CON"},
    {"btnButtonNCNO", "Push Button NC NO"},
    {"btnButtonCrossover", "Push Button Crossover"},
    {"btnSwitchNO", "Switch NO"},
    {"btnSwitchNC", "Switch NC"},
    {"btnSwitchC_CO", "Switch CON"},
    {"btnSwitchNCNO", "Switch NC NO"},
    {"btnSwitchCrossover", "Switch Crossover"},
    {"btnSwitchC_3P_O", "Switch 3 Positions I-O-II"},
    {"btnSwitchC_3P", "Switch 3 Positions I-II-III"},
    {"btnEmergencyNO", "Emergency Button NO"},
    {"btnEmergencyNC", "Emergency Button NC"},
    {"btnEmergencyC_CO", "Emergency Button CON"},
    {"btnEmergencyNCNO", "Emergency Button NC NO"},
    {"btnLimitNO", "Limit Switch NO"},
    {"btnLimitNC", "Limit Switch NC"},
    {"btnLimitC_CO", "Limit Switch CON"},
    {"btnLimitNCNO", "Limit Switch NC NO"},
    {"btnContactor1", "Contactor 1P"},
    {"btnContactor2", "Contactor 2P"},
    {"btnContactor3", "Contactor 3P"},
    {"btnContactor4", "Contactor 4P"},
    {"btnFuse1", "Fuse Switch-Disconnector 1P"},
    {"btnFuse2N", "Fuse Switch-Disconnector 2P Ph+N"},
    {"btnFuse2", "Fuse Switch-Disconnector 2P"},
    {"btnFuse3", "Fuse Switch-Disconnector 3P"},
    {"btnFuse4N", "Fuse Switch-Disconnector 4P 3Ph+N"},
    {"btnFuse4", "Fuse Switch-Disconnector 4P"},
    {"btnIsolator1", "Isolator 1P"},
    {"btnIsolator2", "Isolator 2P"},
    {"btnIsolator3", "Isolator 3P"},
    {"btnIsolator4", "Isolator 4P"},
    {"btnBreaker1", "Circuit Breaker 1P"},
    {"btnBreaker2", "Circuit Breaker 2P"},
    {"btnBreaker3", "Circuit Breaker 3P"},
    {"btnBreaker4", "Circuit Breaker 4P"},
    {"btnDBreaker1", "Differential Circuit Breaker 1P"},
    {"btnDBreaker2", "Differential Circuit Breaker 2P"},
    {"btnDBreaker4", "Differential Circuit Breaker 4P"},
    {"btnMBreaker1", "Magnetic Circuit Breaker 1P"},
    {"btnMBreaker2N", "Magnetic Circuit Breaker 2P Ph+N"},
    {"btnMBreaker2", "Magnetic Circuit Breaker 2P"},
    {"btnMBreaker3", "Magnetic Circuit Breaker 3P"},
    {"btnMBreaker4N", "Magnetic Circuit Breaker 4P 3Ph+N"},
    {"btnMBreaker4", "Magnetic Circuit Breaker 4P"},
    {"btnMTBreaker1", "Thermal-Magnetic Circuit Breaker 1P"},
    {"btnMTBreaker2N", "Thermal-Magnetic Circuit Breaker 2P Ph+N"},
    {"btnMTBreaker2", "Thermal-Magnetic Circuit Breaker 2P"},
    {"btnMTBreaker3", "Thermal-Magnetic Circuit Breaker 3P"},
    {"btnMTBreaker4N", "Thermal-Magnetic Circuit Breaker 4P 3Ph+N"},
    {"btnMTBreaker4", "Thermal-Magnetic Circuit Breaker 4P"},
    {"btnOverload1", "Overload Relay 1P"},
    {"btnOverload2", "Overload Relay 2P"},
    {"btnOverload3", "Overload Relay 3P"},
    {"btnMotorAC", "Single-Phase Motor"},
    {"btnMotor3Ph", "Three-Phase Motor"},
    {"btnMotorStarDelta", "Three-Phase Motor Star/Delta"},
    {"btnMotorTwoSpeeds", "Three-Phase Motor Two Speed Separated Windings"},
    {"btnMotorDhalander", "Three-Phase Motor Dhalander"},
    {"btnMotorDC", "DC Motor"},
};

// Every tile, tapped, adds an object of its row's class; held, it shows its
// full name and adds nothing.
TEST(PaletteTest, EveryTileAddsItsClassAndNamesIt)
{
    // One circuit serves the whole loop and keeps filling up, so the counts below are compared
    // with the value taken just before each touch and not with fixed numbers.
    PaletteFixture f;
    // These two stop the test on a length mismatch, since the loop uses one index for the rows,
    // the names and the tiles.
    ASSERT_EQ(std::size(tileNames), Palette::rows().size());
    ASSERT_EQ(f.bar.tiles.size(), Palette::rows().size());
    for (std::size_t i = 0; i < Palette::rows().size(); ++i) {
        const Palette::Row& row = Palette::rows()[i];
        // Adds the tile's name to any failure below, including those raised inside the hold
        // helper.
        SCOPED_TRACE(row.tile);
        // Stops at the first row out of order; going on would compare every later tile with the
        // wrong name.
        ASSERT_STREQ(row.tile, tileNames[i].tile);
        ElementView* tile = f.bar.tiles[i];
        // Finding a tile by name and by position must give the same widget, as the other tests
        // rely on the name alone.
        ASSERT_EQ(f.bar.tile(QString::fromLatin1(row.tile)), tile);
        ASSERT_TRUE(tile->path.has_value());
        EXPECT_GT(tile->fz, 0);
        EXPECT_EQ(tile->labelInsides.size(), row.captions.size());

        const std::size_t count = f.project->mVisuals.size();
        f.hold(tile);
        EXPECT_EQ(f.screen->toasts.last(), QString::fromUtf8(tileNames[i].name));
        // The helper has released the mouse by now, so this covers the release that ends a long
        // press as well as the press itself.
        EXPECT_EQ(f.project->mVisuals.size(), count) << "a long press adds nothing";

        // Tapping the tile that was just held also shows that a long press leaves nothing behind
        // that would swallow the next tap.
        f.tap(tile);
        ASSERT_EQ(f.project->mVisuals.size(), count + 1);
        EXPECT_EQ(f.last()->className, QString::fromLatin1(row.className));
        EXPECT_TRUE(f.last()->isSelected);
    }
}

TEST(PaletteTest, NamesThatAreNotTheClassNames)
{
    // The class name can't be derived from the tile name: here NCNO turns into NONC and Limit into
    // Sensor, while the delay contact on the next line keeps its letters. Only the table links the
    // two.
    EXPECT_STREQ(Palette::rowOfTile(QStringLiteral("btnLimitNCNO"))->className, "SensorNONC");
    EXPECT_STREQ(Palette::rowOfTile(QStringLiteral("btnContactDelayOnNCNO"))->className, "ContactDelayOnNCNO");
    EXPECT_STREQ(Palette::rowOfTile(QStringLiteral("btnGND"))->longPressName, "Protection Earth");
    EXPECT_STREQ(Palette::rowOfTile(QStringLiteral("btnPE"))->longPressName, "Protection Earth");
    // This name goes through the function that returns a QString, since the degree sign takes two
    // bytes in UTF-8 and would come out wrong if the bytes were read as Latin-1.
    EXPECT_EQ(Palette::longPressName(*Palette::rowOfTile(QStringLiteral("btnJunction90"))),
              QString::fromUtf8("Connection 2 points 90\u00B0"));
    // An unknown tile name gives null and not a default row, so a caller has to check before it
    // reads a field.
    EXPECT_EQ(Palette::rowOfTile(QStringLiteral("btnHorn")), nullptr);
}

TEST(PaletteTest, PlacesAtTheGridPointNearestTheVisibleCentre)
{
    PaletteFixture f;
    // The rectangle is written as centre minus half the size, so its centre is (44, -16). The
    // expected point fits a grid step of 30: 44 / 30 is about 1.47 and rounds to 1, -16 / 30 is
    // about -0.53 and rounds to -1, giving (30, -30). Cutting toward zero would give 0 for y, so
    // the negative value tests the rounding.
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
    // Keeps the terminal alive for the whole test. The manager's reference is weak, so when it
    // reads as expired below, it was cleared by the tap and didn't lapse because the terminal was
    // destroyed.
    const std::shared_ptr<Node> terminal = contact->nodeList.front();
    // Sets by hand what a finger on the terminal would leave, before the hold is asked for; the
    // assertion that follows makes sure there is a hold to release.
    terminal->IsPressed = true;
    f.project->manager->node1 = terminal;
    f.project->manager->holdTerminal();
    ASSERT_TRUE(terminal->isHold);

    // Taken after the setup, so that only redraws caused by the next tap count.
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
    // Fills the class exactly to its limit. The empty toast list afterwards shows that the
    // fiftieth is still accepted and the fifty-first is the first one refused.
    for (int i = 0; i < 50; ++i)
        f.tap(f.bar.tile(QStringLiteral("btnContactor1")));
    ASSERT_EQ(f.project->mVisuals.size(), 50u);
    ASSERT_TRUE(f.screen->toasts.isEmpty());
    const std::shared_ptr<Node> terminal = std::static_pointer_cast<Element>(f.last())->nodeList.front();
    terminal->IsPressed = true;
    f.project->manager->node1 = terminal;
    f.project->manager->holdTerminal();
    ASSERT_TRUE(f.project->manager->isHolding);

    // The refused tap must add nothing, show its message once and still let go of the terminal, so
    // the release can't depend on an object being added.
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
    // Set directly, with no tile held, as if the press were on another control. It works after the
    // bar was built because the bar reads the shared flag at the time of the tap.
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
    // 50 for the tiles and 1 for the line above them, which is why the scroll area starts at y =
    // 1.
    EXPECT_EQ(f.bar.height(), 51);
    EXPECT_EQ(f.bar.scrollElementsBar->geometry(), QRect(0, 1, 800, 50));
    // 109 tiles of 50 each make 5450.
    EXPECT_EQ(f.bar.contentElementsBar->minimumSizeHint().width(), 5450);
    EXPECT_EQ(f.bar.tiles.front()->x(), 0);
    // QRect::right() is the left edge plus the width minus 1, so 1 is added to get the true edge.
    EXPECT_EQ(f.bar.tiles.back()->geometry().right() + 1, 5450);

    // On a desktop the wheel moves the strip along.
    QWheelEvent wheel(QPointF(100, 25), f.bar.mapToGlobal(QPointF(100, 25)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Goes to the viewport, where a scroll area receives its wheel events. Sending is synchronous,
    // so the scroll bar can be read on the next line; the turn is purely vertical, yet the strip
    // has to move sideways.
    QCoreApplication::sendEvent(f.bar.scrollElementsBar->viewport(), &wheel);
    EXPECT_GT(f.bar.scrollElementsBar->horizontalScrollBar()->value(), 0);
}

} // namespace
