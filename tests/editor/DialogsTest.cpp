/*
 * Drives the editor's dialogs as a user would: a test opens an alert, types into its field, clicks
 * a button, then checks texts, files on disk, recorded calls and screens. A FakeStore installs
 * itself as the document store while it lives, so it has to exist before a dialog reaches for
 * files. Its document folder sits inside a temporary one, which makes a file written outside the
 * document folder visible. openAlert and pressButton search the screen they are given and need
 * exactly one visible alert there. The table-driven tests build new fixtures for each case, so no
 * state passes from one case to the next.
 */
#include "editor/DialogFakes.h"

#include "components/BaseText.h"
#include "components/Catalogue.h"
#include "editor/Manager.h"
#include "editor/widgets/MDialog2.h"
#include "editor/widgets/ViewController.h"
#include "model/MProject.h"
#include "platform/UserDefaults.h"
#include "platform/widgets/ScreenHost.h"
#include "support/Console.h"
#include "support/FakeScreen.h"
#include "support/TempDefaults.h"
#include "support/Eventually.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// An absolute name ("/tmp/x") is typed as the same path inside the test's
// temporary folder, so that a file landing there is seen and cleaned up.
QString absolute(const QString& typed, const FakeStore& store)
{
    // The result points to the same folder as a typed "../x", the one around Documents, so one
    // listing by everything() covers both ways out.
    return typed == "/tmp/x" ? store.outside() + "/x" : typed;
}

// A home screen over the fake store's document folder, holding "circuit.txt".
struct Home {
    FakeStore store;
    FakeHome home;
    // Initialised through store.path, so store has to stay declared above it. The file itself
    // appears only in the constructor body, after all members are built.
    QString url = store.path("circuit.txt");
    Home() { store.createFile("circuit.txt", "circuit"); }
};

// A circuit with a fake screen and a selected item, for the comment dialog.
struct Commented {
    TempDefaults defaults;
    FakeScreen screen;
    // Keeps a pointer to the fake screen, so the screen is declared first and destroyed after the
    // project.
    MProject project{&screen};
    // Adds an item to the project and makes it the manager's current selection, which is where the
    // comment dialog takes its starting text and puts the result. Callers keep the returned
    // pointer to read the comment afterwards.
    std::shared_ptr<MVisual> select(const QString& className, const QString& comment)
    {
        auto item = Catalogue::createVisual(className, &project, 0, 0);
        item->setComment(comment);
        project.mVisuals.push_back(item);
        project.manager->currentSlc = item;
        return item;
    }
};

// Each case opens one dialog, compares everything it shows, then presses its last button and
// checks that nothing was written or reloaded.
TEST(DialogsTest, EachDialogShowsItsTextsAndButtonsInOrder)
{
    struct Case {
        const char* name;
        std::function<void(Home&, ViewController&, Commented&, FakeSettings&)> open;
        // Names the widget the alert hangs on, because openAlert looks only among that widget's
        // children.
        std::function<QWidget*(Home&, ViewController&, FakeSettings&)> screen;
        QString title, message;
        bool hasField;
        QString placeholder, text;
        QStringList buttons;
    };
    const auto home = [](Home& h, ViewController&, FakeSettings&) -> QWidget* { return &h.home; };
    const auto editor = [](Home&, ViewController& v, FakeSettings&) -> QWidget* { return &v; };
    // The order matters twice: the button lists are compared in order, and the last entry is the
    // one pressed to close the dialog. CANCEL therefore has to come last.
    const QStringList okCancel{"OK", "CANCEL"};
    const Case cases[] = {
        {"file menu", [](Home& h, auto&, auto&, auto&) { MDialog2::showFileMenu(&h.home, h.url); }, home, "", "",
         false, "", "", {"Export", "Rename", "Remove", "Cancel"}},
        {"rename", [](Home& h, auto&, auto&, auto&) { MDialog2::showRenameDialog(&h.home, h.url); }, home, "Rename",
         "", true, "Enter a name", "circuit", okCancel},
        {"remove", [](Home& h, auto&, auto&, auto&) { MDialog2::showRemoveDialog(&h.home, h.url); }, home,
         "Remove forever", "Are you sure you want to remove this file?", false, "", "", okCancel},
        {"home menu", [](Home& h, auto&, auto&, auto&) { MDialog2::showHomeMenu(&h.home); }, home, "", "", false, "",
         "", {"Import", "Settings", "About", "Cancel"}},
        {"shorted", [](auto&, ViewController& v, auto&, auto&) { MDialog2::showShortedDialog(&v); }, editor,
         "Shorted!", "A short circuit detected!", false, "", "", {"DISMISS"}},
        {"exit", [](auto&, ViewController& v, auto&, auto&) { MDialog2::showExitDialog(&v); }, editor, "Exit",
         "Are you sure you want to exit?", false, "", "", okCancel},
        {"save", [](auto&, ViewController& v, Commented& c, auto&) { MDialog2::showSaveDialog(&v, &c.project, "x"); },
         editor, "Save locally", "", true, "Enter a name", "", okCancel},
        {"comment",
         [](auto&, ViewController& v, Commented& c, auto&) {
             // The item is selected before the dialog opens, since the field is filled from the
             // selection at that moment.
             c.select("Lamp", "main lamp");
             MDialog2::showCommentDialog(&v, &c.project);
         },
         editor, "Comment", "", true, "Enter a comment", "main lamp", okCancel},
        {"comment of a free text",
         [](auto&, ViewController& v, Commented& c, auto&) {
             // For a BaseText the placeholder changes from "Enter a comment" to "Enter a text";
             // the rest of the dialog stays the same.
             c.select("BaseText", "Pump station");
             MDialog2::showCommentDialog(&v, &c.project);
         },
         editor, "Comment", "", true, "Enter a text", "Pump station", okCancel},
        {"default settings", [](auto&, auto&, auto&, FakeSettings& s) { MDialog2::showDefaultSettingsDialog(&s); },
         [](Home&, ViewController&, FakeSettings& s) -> QWidget* { return &s; }, "Default Settings",
         "Are you sure you want to rest default settings?", false, "", "", okCancel},
    };
    for (const Case& c : cases) {
        Home h;
        ViewController v;
        Commented commented;
        FakeSettings settings;
        c.open(h, v, commented, settings);
        QWidget* screen = c.screen(h, v, settings);
        const AlertView shown = openAlert(*screen);
        // openAlert gives a null alert for none and for more than one, so a dialog that opened
        // twice fails here too. Stopping here also protects the dereference below.
        ASSERT_NE(shown.alert, nullptr) << c.name;
        EXPECT_TRUE(shown.alert->isModal()) << c.name;
        EXPECT_EQ(shown.title, c.title) << c.name;
        EXPECT_EQ(shown.message, c.message) << c.name;
        EXPECT_EQ(shown.hasField, c.hasField) << c.name;
        EXPECT_EQ(shown.placeholder, c.placeholder) << c.name;
        EXPECT_EQ(shown.text, c.text) << c.name;
        EXPECT_EQ(shown.buttons, c.buttons) << c.name;
        // Every dialog has a button that closes it with no effect.
        EXPECT_TRUE(pressButton(*screen, c.buttons.last())) << c.name;
        EXPECT_TRUE(openAlerts(*screen).empty()) << c.name;
        // The save dialog was given the text "x", so this also shows that cancelling it leaves no
        // new file behind.
        EXPECT_EQ(h.store.everything(), (QStringList{"Documents", "Documents/circuit.txt"})) << c.name;
        EXPECT_EQ(h.home.reloads, 0) << c.name;
        EXPECT_EQ(settings.loads, 0) << c.name;
    }
}

TEST(DialogsTest, TheFileMenuHandsOnItsChoices)
{
    Home h;
    MDialog2::showFileMenu(&h.home, h.url);
    ASSERT_TRUE(pressButton(h.home, "Export"));
    EXPECT_EQ(h.store.shared, QStringList{h.url});

    MDialog2::showFileMenu(&h.home, h.url);
    // The menu's own alert has to be closed by the time the next dialog is up; with both visible,
    // openAlert would return an empty view and the title check would fail.
    ASSERT_TRUE(pressButton(h.home, "Remove"));
    EXPECT_EQ(openAlert(h.home).title, "Remove forever");
    EXPECT_TRUE(QFileInfo::exists(h.url)) << "the file goes only on OK";
    ASSERT_TRUE(pressButton(h.home, "OK"));
    EXPECT_FALSE(QFileInfo::exists(h.url));
    EXPECT_EQ(h.home.reloads, 1);

    // The file is already gone at this point. The menu and the rename dialog still open for its
    // path, and CANCEL ends the test without a rename.
    MDialog2::showFileMenu(&h.home, h.url);
    ASSERT_TRUE(pressButton(h.home, "Rename"));
    EXPECT_EQ(openAlert(h.home).title, "Rename");
    pressButton(h.home, "CANCEL");
}

// A rename succeeds only with a new plain name, and only then is the list reloaded. An empty name,
// the present name and names with path parts leave both files as they were.
TEST(DialogsTest, RenameKeepsTheFileInItsFolder)
{
    struct Case {
        QString typed;
        QStringList files; // the document folder afterwards
        int reloads;
    };
    // The files are listed in the name order everything() uses for the document folder, so
    // "b(1).txt" stands before "b.txt". Typing "b" gives that name because b.txt exists and the
    // store then tries number 1.
    const Case cases[] = {
        {"plan", {"b.txt", "plan.txt"}, 1},
        {"b", {"b(1).txt", "b.txt"}, 1},
        {"", {"b.txt", "circuit.txt"}, 0},
        {"circuit", {"b.txt", "circuit.txt"}, 0},
        {"../x", {"b.txt", "circuit.txt"}, 0},
        {"a/b", {"b.txt", "circuit.txt"}, 0},
        {"/tmp/x", {"b.txt", "circuit.txt"}, 0},
        {"..", {"b.txt", "circuit.txt"}, 0},
    };
    for (const Case& c : cases) {
        Home h;
        h.store.createFile("b.txt");
        MDialog2::showRenameDialog(&h.home, h.url);
        QLineEdit* field = openAlert(h.home).alert->textField();
        // The field opens with "circuit" in it, and key clicks add to what is there, so without
        // clearing it "plan" would be typed into the old name.
        field->clear();
        QTest::keyClicks(field, absolute(c.typed, h.store));
        ASSERT_TRUE(pressButton(h.home, "OK"));
        // Documents has to be the only entry of the outer folder. A name such as "../x" followed
        // literally would add a second entry and break the comparison.
        QStringList expected{"Documents"};
        for (const QString& f : c.files)
            expected << "Documents/" + f;
        EXPECT_EQ(h.store.everything(), expected) << c.typed.toStdString();
        EXPECT_EQ(h.home.reloads, c.reloads) << c.typed.toStdString();
    }
}

TEST(DialogsTest, FailedRenameAndRemoveGoToTheConsoleOnly)
{
    Home h;
    const QString missing = h.store.path("gone.txt");
    Console console;
    // Both functions are called directly, without their dialogs, on a path that has no file, so
    // each one fails. The console lines are expected in the order of these calls.
    MDialog2::renameFile(missing, "other", &h.home);
    MDialog2::removeFile(missing, &h.home);
    EXPECT_EQ(Console::lines(), (QStringList{"Error renaming this file!", "Error removing this file!"}));
    EXPECT_EQ(h.home.reloads, 0);
    EXPECT_TRUE(openAlerts(h.home).empty());
}

TEST(DialogsTest, SaveLocallyWritesANewNameInTheDocumentFolderOnly)
{
    struct Case {
        QString typed;
        QStringList saved; // file names written, in the document folder
    };
    // The extension is added to whatever was typed, so "plan.txt" becomes "plan.txt.txt". For
    // "taken", both taken.txt and taken(1).txt exist, so the numbering goes on to taken(2).txt.
    const Case cases[] = {
        {"plan", {"plan.txt"}},
        {"taken", {"taken(2).txt"}},
        {"plan.txt", {"plan.txt.txt"}},
        {"", {}},
        {"../x", {}},
        {"a/b", {}},
        {"/tmp/x", {}},
        {".", {}},
    };
    for (const Case& c : cases) {
        FakeStore store;
        store.createFile("taken.txt");
        store.createFile("taken(1).txt");
        Commented circuit;
        ViewController editor;
        MDialog2::showSaveDialog(&editor, &circuit.project, "circuit text");
        QTest::keyClicks(openAlert(editor).alert->textField(), absolute(c.typed, store));
        ASSERT_TRUE(pressButton(editor, "OK"));
        QStringList expected;
        for (const QString& f : c.saved)
            expected << store.path(f);
        // Checks the full locations passed to saveAs; the listing below then checks what is really
        // on disk, including files that did not come through saveAs.
        EXPECT_EQ(store.saved, expected) << c.typed.toStdString();
        QStringList files{"Documents", "Documents/taken(1).txt", "Documents/taken.txt"};
        for (const QString& f : c.saved)
            files << "Documents/" + f;
        // New names were appended after the two existing ones, so both lists are sorted to keep
        // the order out of the comparison.
        files.sort();
        QStringList there = store.everything();
        there.sort();
        EXPECT_EQ(there, files) << c.typed.toStdString();
    }
}

// Return in the field does the same as a click on OK: the file is saved under the typed name and
// the alert closes.
TEST(DialogsTest, ReturnConfirmsATypedName)
{
    FakeStore store;
    Commented circuit;
    ViewController editor;
    MDialog2::showSaveDialog(&editor, &circuit.project, "circuit text");
    QLineEdit* field = openAlert(editor).alert->textField();
    QTest::keyClicks(field, "plan");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(store.saved, QStringList{store.path("plan.txt")});
    EXPECT_TRUE(openAlerts(editor).empty());
}

// Calls applyComment without the dialog, so that line breaks and other characters reach it
// unchanged. Each "@", "\r" and "\n" turns into one space, which is why "\r\n" leaves two. Empty
// input clears a Lamp's comment but leaves a BaseText's text as it was.
TEST(DialogsTest, CommentsAreKeptToOneFieldOfTheFile)
{
    struct Case {
        const char* className;
        QString before;
        QString typed;
        QString after;
    };
    // The emoji takes two UTF-16 units, so the string has 79 + 2 + 1 = 82. A plain cut at 80 would
    // keep half of the emoji; the expected result drops it whole and keeps 79.
    const QString longText = QString(79, QLatin1Char('a')) + QString::fromUtf8("😀") + QStringLiteral("b");
    const Case cases[] = {
        {"Lamp", "old", "new", "new"},
        {"Lamp", "old", "", ""},
        {"BaseText", "Pump", "", "Pump"},
        {"BaseText", "Pump", "Fan", "Fan"},
        {"Lamp", "", "a@b\nc\r\nd", "a b c  d"},
        {"BaseText", "Pump", "@", " "},
        {"BaseText", "Pump", QString::fromUtf8("x\u2028y"), "x y"},
        // Cut at the limit of 80 without splitting a character in two.
        {"Lamp", "", longText, QString(79, QLatin1Char('a'))},
    };
    for (const Case& c : cases) {
        Commented circuit;
        auto item = circuit.select(c.className, c.before);
        // Read after the selection is set up, so only redraws caused by applyComment count. One is
        // expected even where the comment stays the same, as with "Pump" and empty input.
        const int redraws = circuit.screen.redraws;
        MDialog2::applyComment(&circuit.project, c.typed);
        EXPECT_EQ(item->comment, c.after) << c.className << " " << c.typed.toStdString();
        EXPECT_GT(circuit.screen.redraws, redraws);
    }
}

TEST(DialogsTest, ACommentTypedIntoTheDialogReachesTheSelectedItem)
{
    Commented circuit;
    auto item = circuit.select("Lamp", "");
    ViewController editor;
    MDialog2::showCommentDialog(&editor, &circuit.project);
    QTest::keyClicks(openAlert(editor).alert->textField(), "feeds the pump");
    ASSERT_TRUE(pressButton(editor, "OK"));
    EXPECT_EQ(item->comment, "feeds the pump");

    // Without a selection the dialog starts empty and changes nothing.
    circuit.project.manager->deselect();
    MDialog2::showCommentDialog(&editor, &circuit.project);
    EXPECT_EQ(openAlert(editor).text, "");
    EXPECT_EQ(openAlert(editor).placeholder, "Enter a comment");
    pressButton(editor, "OK");
    EXPECT_EQ(item->comment, "feeds the pump");
}

TEST(DialogsTest, DefaultSettingsResetTheColoursAndReloadTheScreen)
{
    TempDefaults defaults;
    FakeSettings settings;
    MDialog2::showDefaultSettingsDialog(&settings);
    ASSERT_TRUE(pressButton(settings, "OK"));
    // The reset leaves stored settings behind, not an empty store: the saved flag reads true and
    // the colour key has a value.
    EXPECT_TRUE(platform::UserDefaults::standard().boolForKey("keyIsSaved"));
    EXPECT_TRUE(platform::UserDefaults::standard().stringForKey("keyColorL1Dark").has_value());
    EXPECT_EQ(settings.loads, 1);
}

// A host whose scenes are the editor and plain stand-ins.
platform::Storyboard testStoryboard()
{
    // Makes a factory for a bare widget whose object name tells the tests which scene is showing.
    // The inner lambda keeps only the pointer to the name, so the name has to outlive the
    // storyboard, as a string literal does.
    const auto standIn = [](const char* name) {
        return [name]() -> QWidget* {
            auto* w = new QWidget;
            w->setObjectName(QString::fromLatin1(name));
            return w;
        };
    };
    return platform::Storyboard({
        {"homeActivity", [] { return static_cast<QWidget*>(new FakeHome); }},
        {"mainActivity", [] { return static_cast<QWidget*>(new ViewController); }},
        {"settingActivity", standIn("settingActivity")},
        {"aboutActivity", standIn("aboutActivity")},
    });
}

TEST(DialogsTest, ExitLeavesTheEditorForANewHomeScreen)
{
    platform::ScreenHost host(testStoryboard());
    // A QPointer turns null when its widget is deleted, which lets the test see the editor go
    // without holding a dangling pointer.
    QPointer<QWidget> editor = host.instantiate("mainActivity");
    host.present(editor, true);
    MDialog2::showExitDialog(static_cast<ViewController*>(editor.data()));
    ASSERT_TRUE(pressButton(*editor, "OK"));
    EXPECT_EQ(host.currentScreen(), nullptr) << "the editor is dismissed first";
    EXPECT_TRUE(host.lastDismissAnimated());
    // The home screen is not there straight after OK. The test waits for the editor to be deleted
    // and only then looks for the new screen.
    ASSERT_TRUE(eventually([&] { return editor.isNull(); }));
    ASSERT_NE(dynamic_cast<FakeHome*>(host.currentScreen()), nullptr);
    EXPECT_FALSE(host.lastPresentAnimated());
}

// Unlike leaving the editor, these moves have the new screen in place as soon as the button is
// pressed, while the old home screen is deleted later. The two entries differ in whether the
// dismissal is animated.
TEST(DialogsTest, TheHomeMenuMovesToSettingsAndAbout)
{
    struct Case {
        const char* button;
        const char* screen;
        bool dismissAnimated;
    };
    const Case cases[] = {{"Settings", "settingActivity", true}, {"About", "aboutActivity", false}};
    for (const Case& c : cases) {
        FakeStore store;
        platform::ScreenHost host(testStoryboard());
        QPointer<QWidget> home = host.instantiate("homeActivity");
        host.present(home, false);
        MDialog2::showHomeMenu(static_cast<FakeHome*>(home.data()));
        ASSERT_TRUE(pressButton(*home, c.button));
        ASSERT_NE(host.currentScreen(), nullptr);
        EXPECT_EQ(host.currentScreen()->objectName(), c.screen);
        EXPECT_EQ(host.lastDismissAnimated(), c.dismissAnimated) << c.button;
        EXPECT_TRUE(host.lastPresentAnimated()) << c.button;
        ASSERT_TRUE(eventually([&] { return home.isNull(); }));
    }
    // Import changes no screen, so no host is needed; it only asks the store for a picker. The
    // loop's stores are destroyed by now, which matters because each destructor uninstalls the
    // current store.
    FakeStore store;
    FakeHome home;
    MDialog2::showHomeMenu(&home);
    ASSERT_TRUE(pressButton(home, "Import"));
    EXPECT_EQ(store.pickers, 1);
}

} // namespace
