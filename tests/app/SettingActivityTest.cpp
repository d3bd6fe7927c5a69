/*
 * Drives the settings screen inside a running app and compares three places that must agree: the
 * rows on screen, the values in the user defaults, and the colours the editor uses later. The
 * tests reach the screen through open() and find colour rows by their storage key. Order matters:
 * a test that prepares stored values first starts the app, whose home screen writes the defaults,
 * then changes the store, and only then opens the settings, which show what they find there.
 * Colours are stored as text, three numbers from 0 to 255 joined by '#', and are parsed before
 * being compared with a row.
 */
#include "app/AppFixture.h"

#include "app/MSettingCell.h"
#include "app/SettingActivity.h"
#include "editor/widgets/ViewController.h"
#include "files/IO.h"
#include "model/MProject.h"
#include "platform/UserDefaults.h"
#include "platform/widgets/Switch.h"
#include "render/MColors.h"
#include "support/Eventually.h"

#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The settings screen as it is reached from home.
struct Settings : ::testing::Test {
    App app;
    // The same store the app's screens read and write, so a value set here is what the next
    // settings screen shows.
    platform::UserDefaults& stored = platform::UserDefaults::standard();

    // Starts the app only when no screen exists yet, so a test can call app.start() itself to
    // change the store first, or call open() again later. The home screen must be the current one,
    // because home() is dereferenced without a check.
    SettingActivity& open()
    {
        if (!app.screen())
            app.start();
        app.home()->goSetting();
        return *app.current<SettingActivity>();
    }

    // A click where the user sees the point: on whatever lies there.
    static void click(QWidget* row, QPoint at)
    {
        // childAt() takes a point in the row's coordinates and gives null where no child lies; the
        // click then goes to the row itself.
        QWidget* under = row->childAt(at);
        QWidget* target = under ? under : row;
        // The click needs the point in the target's own coordinates: for a child placed at (200,
        // 8), the row's point (205, 12) becomes (5, 4).
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(row, at));
    }

    // Returns null for a key that no row has. Callers use the result directly, so they must pass a
    // key the screen really shows.
    MSettingColorCell* colorRow(SettingActivity& s, const QString& key)
    {
        for (const auto& row : s.colorRows)
            if (row.key == key)
                return row.cell;
        return nullptr;
    }
};

// Walks the layout from top to bottom and turns the widgets into strings, so one list comparison
// covers order, wording and keys. A new, renamed or moved row must be entered in the expected list
// at its place.
TEST_F(Settings, TheRowsInTheirOrderWithTheirKeys)
{
    SettingActivity& s = open();
    QStringList shown;
    for (int i = 0; i < s.stackView->count(); ++i) {
        // widget() is null for an item that holds no widget, such as a spacer; the casts below
        // then all give null and the item adds nothing to the list.
        QWidget* w = s.stackView->itemAt(i)->widget();
        if (auto* cell = qobject_cast<MSettingCell*>(w))
            shown << cell->label->text() + " " + s.keyOf(cell);
        else if (auto* label = qobject_cast<QLabel*>(w))
            shown << label->text();
        else if (auto* button = qobject_cast<QPushButton*>(w))
            shown << button->text();
    }
    EXPECT_EQ(shown, QStringList({"General",
                                  "Show alignment lines keyIsAlignment",
                                  "Show terminals numbering keyIsTerminals",
                                  "Colors",
                                  "Dark Mode",
                                  "Tag keyColorTagsDark",
                                  "Comment keyColorCommentDark",
                                  "Text keyColorTextDark",
                                  "Neutral keyColorNDark",
                                  "Power Supply L1 keyColorL1Dark",
                                  "Power Supply L2 keyColorL2Dark",
                                  "Power Supply L3 keyColorL3Dark",
                                  "Power Positive keyColorPlusDark",
                                  "Power Negative keyColorNegativeDark",
                                  "Protection Earth PE keyColorPEDark",
                                  "Light Mode",
                                  "Tag keyColorTagsLight",
                                  "Comment keyColorCommentLight",
                                  "Text keyColorTextLight",
                                  "Neutral keyColorNLight",
                                  "Power Supply L1 keyColorL1Light",
                                  "Power Supply L2 keyColorL2Light",
                                  "Power Supply L3 keyColorL3Light",
                                  "Power Positive keyColorPlusLight",
                                  "Power Negative keyColorNegativeLight",
                                  "Protection Earth PE keyColorPELight",
                                  "DEFAULT"}));
}

TEST_F(Settings, NothingStoredYetShowsTheDefaultsWrittenFirst)
{
    // The home screen would write them; a settings screen reached without it
    // (settings cleared from outside) does the same.
    app.start();
    // Removing keyIsSaved along with the three values is what makes the screen write the defaults
    // again. The other colours keep what the home screen stored.
    for (const auto& key : {"keyIsSaved", "keyIsAlignment", "keyIsTerminals", "keyColorPlusLight"})
        stored.remove(key);
    SettingActivity& s = open();
    EXPECT_TRUE(stored.boolForKey("keyIsSaved"));
    EXPECT_TRUE(s.labelIsAlignment->swtch->isChecked());
    EXPECT_TRUE(s.labelIsTerminals->swtch->isChecked());
    for (const auto& row : s.colorRows)
        EXPECT_EQ(row.cell->color(), MColors::parseColor(stored.stringForKey(row.key))) << row.key.toStdString();
    // The loop above only shows that rows and store agree with each other; this literal ties one
    // default to a known colour.
    EXPECT_EQ(colorRow(s, "keyColorPlusLight")->color(), platform::RGBA::fromRgb255(240, 0, 0));
}

TEST_F(Settings, ShowsWhatIsStored)
{
    app.start();
    stored.setBool("keyIsAlignment", false);
    stored.setString("keyColorNDark", "127.5#0.0#255.0");
    // keyIsSaved stays in place here, so a single removed key is not filled in again and its row
    // has to cope with having no value.
    stored.remove("keyColorL1Light");
    stored.setString("keyColorL2Light", "1.0#2.0");
    SettingActivity& s = open();
    EXPECT_FALSE(s.labelIsAlignment->swtch->isChecked());
    EXPECT_TRUE(s.labelIsTerminals->swtch->isChecked());
    // fromRgb255 divides by 255, so the stored 127.5 becomes exactly 0.5, a value that no whole
    // number from 0 to 255 would give.
    EXPECT_EQ(colorRow(s, "keyColorNDark")->color(), platform::RGBA::fromRgb255(127.5, 0, 255));
    EXPECT_EQ(colorRow(s, "keyColorL1Light")->color(), (platform::RGBA{0.5, 0.5, 0.5, 1})) << "missing: gray";
    EXPECT_EQ(colorRow(s, "keyColorL2Light")->color(), (platform::RGBA{1, 0, 0, 1})) << "too few parts: red";
}

TEST_F(Settings, ATapAnywhereOnASwitchRowFlipsItOnceAndStoresIt)
{
    SettingActivity& s = open();
    MSettingSwitchCell* row = s.labelIsTerminals;
    const QPoint onSwitch = row->swtch->geometry().center();
    EXPECT_EQ(row->childAt(onSwitch), row->cover) << "the cover takes the touch";
    // The switch starts on. If both the cover and the switch under it reacted to one click, it
    // would flip twice and end up on again, which the next check would catch.
    click(row, onSwitch);
    EXPECT_FALSE(row->swtch->isChecked());
    EXPECT_FALSE(stored.boolForKey("keyIsTerminals"));
    // A point near the row's corner must act just like one on the switch, so this second click
    // turns it back on.
    click(row, QPoint(5, 5));
    EXPECT_TRUE(row->swtch->isChecked());
    EXPECT_TRUE(stored.boolForKey("keyIsTerminals"));
    EXPECT_TRUE(stored.boolForKey("keyIsAlignment")) << "the other row is untouched";

    QTest::mouseClick(s.label1, Qt::LeftButton);
    EXPECT_TRUE(s.labelIsAlignment->swtch->isChecked()) << "a title does nothing";
    EXPECT_TRUE(s.labelIsTerminals->swtch->isChecked());
}

TEST_F(Settings, ThePickerStoresTheColourUnderItsRowsOwnKey)
{
    SettingActivity& s = open();
    for (const auto& row : s.colorRows) {
        SCOPED_TRACE(row.key.toStdString());
        click(row.cell, QPoint(10, 10));
        QColorDialog* picker = s.colorPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_TRUE(picker->isVisible());
        // Qt's own dialog is required because a native one is drawn by the platform and could not
        // be driven through the widget in the same way.
        EXPECT_TRUE(picker->testOption(QColorDialog::DontUseNativeDialog));
        EXPECT_FALSE(picker->testOption(QColorDialog::ShowAlphaChannel));
        // rgb() compares the channels as 8-bit values and leaves alpha out, so fractions in the
        // row's colour do not matter here.
        EXPECT_EQ(picker->currentColor().rgb(), row.cell->color().toQColor().rgb()) << "preselected";
        // An absent key reads as an empty string, so the comparison while the picker is open works
        // with or without a stored value.
        const QString before = stored.stringForKey(row.key).value_or("");
        picker->setCurrentColor(QColor(10, 20, 30));
        EXPECT_EQ(stored.stringForKey(row.key).value_or(""), before) << "nothing stored while it is open";
        picker->accept();
        // Whole channel values are still written with one decimal, in the order red, green, blue.
        EXPECT_EQ(stored.stringForKey(row.key), "10.0#20.0#30.0");
        EXPECT_EQ(row.cell->color(), platform::RGBA::fromRgb255(10, 20, 30));
        EXPECT_EQ(s.colorPicker(), nullptr);
        EXPECT_EQ(s.v, nullptr);
    }
}

TEST_F(Settings, ClosingThePickerUnchangedWritesThePreselectedColourBack)
{
    app.start();
    stored.setString("keyColorNDark", "127.5#0.0#255.0");
    SettingActivity& s = open();
    MSettingColorCell* row = colorRow(s, "keyColorNDark");
    // Both ways of closing must have the same result: the colour the picker opened with is written
    // to the store.
    for (const bool accept : {true, false}) {
        // The key is removed while the row still shows its colour, so finding it again afterwards
        // proves that closing the picker wrote it.
        stored.remove("keyColorNDark");
        click(row, QPoint(10, 10));
        ASSERT_NE(s.colorPicker(), nullptr);
        if (accept) {
            s.colorPicker()->accept();
        } else {
            // Another colour is chosen before rejecting, to show that the preselected colour is
            // written and not the current one.
            s.colorPicker()->setCurrentColor(QColor(1, 2, 3));
            s.colorPicker()->reject();
        }
        // The fraction must survive the trip through the picker; rounding to whole steps would
        // give 127.0 or 128.0.
        EXPECT_EQ(stored.stringForKey("keyColorNDark"), "127.5#0.0#255.0") << "accepted: " << accept;
        EXPECT_EQ(row->color(), platform::RGBA::fromRgb255(127.5, 0, 255));
    }
}

TEST_F(Settings, DefaultAsksThenRestoresEverythingOnScreen)
{
    app.start();
    SettingActivity& s = open();
    // Writes straight to the store, which the open screen does not notice by itself; loadValues()
    // then brings the rows in line with it.
    const auto changeAll = [&] {
        stored.setBool("keyIsAlignment", false);
        stored.setBool("keyIsTerminals", false);
        for (const auto& row : s.colorRows)
            stored.setString(row.key, "1.0#2.0#3.0");
        s.loadValues();
    };
    changeAll();
    s.btnDefault->click();
    EXPECT_EQ(openAlert(s).message, "Are you sure you want to rest default settings?");
    ASSERT_TRUE(pressButton(s, "CANCEL"));
    // After CANCEL both the screen and the store must still hold the changed values.
    EXPECT_FALSE(s.labelIsAlignment->swtch->isChecked());
    EXPECT_EQ(stored.stringForKey("keyColorPELight"), "1.0#2.0#3.0");

    s.btnDefault->click();
    ASSERT_TRUE(pressButton(s, "OK"));
    EXPECT_TRUE(s.labelIsAlignment->swtch->isChecked());
    EXPECT_TRUE(s.labelIsTerminals->swtch->isChecked());
    EXPECT_TRUE(stored.boolForKey("keyIsAlignment"));
    EXPECT_TRUE(stored.boolForKey("keyIsTerminals"));
    for (const auto& row : s.colorRows) {
        // First the store must have left the changed value, then the row must show what the store
        // now holds; either check alone could pass with only half of the reset done.
        EXPECT_NE(stored.stringForKey(row.key), "1.0#2.0#3.0") << row.key.toStdString();
        EXPECT_EQ(row.cell->color(), MColors::parseColor(stored.stringForKey(row.key))) << row.key.toStdString();
    }
    EXPECT_EQ(stored.stringForKey("keyColorTagsLight"), "40.0#145.0#145.0");
}

TEST_F(Settings, ANewSettingsScreenShowsWhatWasLastStored)
{
    SettingActivity& first = open();
    click(first.labelIsAlignment, QPoint(5, 5));
    click(colorRow(first, "keyColorPEDark"), QPoint(5, 5));
    first.colorPicker()->setCurrentColor(QColor(1, 2, 3));
    first.colorPicker()->accept();
    ScreenScene::returnHome(&first);
    // The change of screen is waited for, since open() needs the home screen to be there again.
    ASSERT_TRUE(eventually([&] { return app.home() != nullptr; }));
    SettingActivity& second = open();
    EXPECT_NE(&second, &first);
    EXPECT_FALSE(second.labelIsAlignment->swtch->isChecked());
    EXPECT_EQ(colorRow(second, "keyColorPEDark")->color(), platform::RGBA::fromRgb255(1, 2, 3));
}

} // namespace

namespace {

// What the settings screen stores reaches the editor only when it next opens
// a circuit: the project reads the switches and the renderer the colours as
// they are created.
TEST_F(Settings, AChangeShowsInTheEditorTheNextTimeItOpensACircuit)
{
    // Gives the home list a stored circuit, so that the second pass below has a row 0 to tap.
    app.write("lamp.txt", IO::encode("13@0@10@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1\n"));
    SettingActivity& s = open();
    click(s.labelIsAlignment, QPoint(5, 5));
    click(colorRow(s, "keyColorL1Dark"), QPoint(5, 5));
    s.colorPicker()->setCurrentColor(QColor(1, 2, 3));
    s.colorPicker()->accept();
    click(colorRow(s, "keyColorPlusLight"), QPoint(5, 5));
    s.colorPicker()->setCurrentColor(QColor(4, 5, 6));
    s.colorPicker()->accept();
    // The colours in MColors are static and shared, so storing a new one must leave them alone
    // until an editor is created.
    EXPECT_NE(MColors::colorL1Dark, platform::RGBA::fromRgb255(1, 2, 3)) << "not before an editor opens";
    ScreenScene::returnHome(&s);
    ASSERT_TRUE(eventually([&] { return app.home() != nullptr; }));

    for (const bool fromTheList : {false, true}) {
        SCOPED_TRACE(fromTheList ? "a stored circuit" : "a new circuit");
        if (fromTheList)
            tapRow(*app.home(), 0);
        else
            QTest::mouseClick(app.home()->btnNew, Qt::LeftButton);
        ViewController* editor = app.current<ViewController>();
        ASSERT_NE(editor, nullptr);
        // Alignment was clicked once and is therefore off; terminals were not touched and keep
        // their default of on.
        EXPECT_FALSE(editor->mProject->isAlignmentVisible);
        EXPECT_TRUE(editor->mProject->isTerminalsVisible);
        EXPECT_EQ(MColors::colorL1Dark, platform::RGBA::fromRgb255(1, 2, 3));
        EXPECT_EQ(MColors::colorPlusLight, platform::RGBA::fromRgb255(4, 5, 6));
        editor->goHome();
        // The next pass clicks on the home screen, so it must be back before the loop goes on.
        ASSERT_TRUE(eventually([&] { return app.home() != nullptr; }));
    }
}

} // namespace
