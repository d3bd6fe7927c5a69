/*
 * Drives the home screen through its list, its menus and its dialogs, and checks the result in the
 * rows, the toast, the current screen and the folder on disk. A test fills the folder, starts the
 * App and then acts; files written after the start need a reload before they are listed. Import
 * and FileMenu start the application in SetUp, so their tests begin with a home screen already
 * showing. The small text helpers build stored circuits in the forms that other tools may produce.
 */
#include "app/AppFixture.h"

#include "editor/widgets/MDialog2.h"
#include "editor/widgets/ViewController.h"
#include "files/IO.h"
#include "model/MProject.h"
#include "support/Console.h"
#include "support/Eventually.h"

#include <QPointer>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Twelve fields separated by "@". A case below cuts the header to eight to show that a short one
// is refused.
const QString kHeader = QStringLiteral("13@0@10@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1");
// The rotation is the field at index 11, counted from 0, which the refusal case replaces with 4.
const QString kLamp = QStringLiteral("Lamp@20@-H@1@60@90@Hall@0@2@2@2@1@4@1@0");

// The stored form of a text, base64 of its UTF-8 bytes.
QByteArray stored(const QByteArray& text) { return text.toBase64(); }

// The stored text broken into lines of 16 characters, as another tool might
// write it.
QByteArray brokenIntoLines(const QByteArray& base64)
{
    QByteArray out;
    // mid() returns what is left at the end, so 40 characters become lines of 16, 16 and 8. The
    // last line gets its break as well.
    for (qsizetype i = 0; i < base64.size(); i += 16)
        out += base64.mid(i, 16) + "\r\n";
    return out;
}

// The stored text as UTF-16 (little-endian) with its byte order mark.
QByteArray utf16(const QByteArray& base64)
{
    QByteArray out("\xff\xfe");
    // Base64 is ASCII, so adding a zero byte after each character is enough: "A" becomes 41 00.
    // Text beyond ASCII would need a real conversion.
    for (const char c : base64)
        out += QByteArray(1, c) + '\0';
    return out;
}

// The order follows character codes of the full file names: "(" is 0x28 and "." is 0x2E, so
// "Motor(1).txt" precedes "Motor.txt", and capitals precede small letters. The extension must be
// exactly ".txt", which drops plan.TXT and plan.text, and only the last one is cut, leaving "a.b".
// A folder with a fitting name is listed too.
TEST(HomeActivityTest, ListsTheTxtEntriesInScalarOrderWithoutTheirLastExtension)
{
    App app;
    for (const char* name : {"lamp.txt", "Motor.txt", "Motor(1).txt", "plan.TXT", "plan.text", "a.b.txt"})
        app.write(name, "x");
    QDir().mkpath(app.docs.path("sub.txt"));
    app.start();
    ASSERT_NE(app.home(), nullptr);
    EXPECT_EQ(rowNames(*app.home()), QStringList({"Motor(1)", "Motor", "a.b", "lamp", "sub"}));
    // The paths run parallel to the rows, so the first path must belong to the first row.
    EXPECT_EQ(app.home()->circuitListUrl.first(), app.docs.path("Motor(1).txt"));
}

TEST(HomeActivityTest, AnEmptyFolderGivesNoRowsAndTheCommandBarStillWorks)
{
    App app;
    // Asked before app.start(), so the folder exists as soon as the App does.
    EXPECT_TRUE(QDir(app.docs.folder()).exists()) << "made at the start";
    app.start();
    EXPECT_EQ(rowNames(*app.home()), QStringList());
    app.home()->btnNew->click();
    EXPECT_NE(app.current<ViewController>(), nullptr);
}

TEST(HomeActivityTest, ARowOpensItsFileInTheEditorOnlyWhenItReadsAsACircuit)
{
    const QByteArray circuit = (kHeader + "\n" + kLamp + "\n").toUtf8();
    QStringList rotation4 = kLamp.split('@');
    rotation4[11] = "4";
    // A null content asks for a folder, while an empty but non-null one asks for an empty file.
    // QByteArray("") and QByteArray() differ in just this.
    struct Case {
        const char* what;
        QByteArray content; // none: a folder of that name
        bool opens;
    };
    // Base64 comes in groups of four characters, so cutting three leaves a lone one that cannot be
    // decoded. The PNG bytes carry an explicit length of 10 because they end in two zero bytes, at
    // which a plain C string would stop.
    const Case cases[] = {
        {"a stored circuit", stored(circuit), true},
        {"base64 broken into lines", brokenIntoLines(stored(circuit)), true},
        {"a stray byte that is not UTF-8 after the base64", stored(circuit) + "\xe9", true},
        {"UTF-16 with its byte order mark", utf16(stored(circuit)), true},
        {"an empty file", "", false},
        {"not base64", "%%%% not a circuit", false},
        {"base64 cut short", stored(circuit).chopped(3), false},
        {"decodes to bytes that are not UTF-8", stored("13@\xff\xfe@10\n"), false},
        {"a header of eight fields", stored("13@0@10@2.0@0.0@0.0@0.0@2.0\n"), false},
        {"a rotation of 4", stored((kHeader + "\n" + rotation4.join('@') + "\n").toUtf8()), false},
        {"not text at all", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), false},
        {"a folder", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App app;
        // isNull() and not isEmpty(): the latter would also turn the empty-file case into a
        // folder.
        if (c.content.isNull())
            QDir().mkpath(app.docs.path("plan.txt"));
        else
            app.write("plan.txt", c.content);
        app.start();
        QPointer<HomeActivity> home = app.home();
        // The row is there whatever the content, since listing goes by name; the content matters
        // only at the tap.
        ASSERT_EQ(rowNames(*home), QStringList{"plan"});
        tapRow(*home, 0);
        if (c.opens) {
            ViewController* editor = app.current<ViewController>();
            ASSERT_NE(editor, nullptr);
            // Line breaks, a stray byte or a byte order mark must still be in the property:
            // tolerance belongs to the reading, not to the hand-over.
            EXPECT_EQ(editor->property("data").toByteArray(), c.content) << "handed over exactly as read";
            ASSERT_TRUE(eventually([&] { return editor->mProject->mVisuals.size() == 1; })) << "the lamp is read";
            EXPECT_EQ(editor->property("url").toString(), app.docs.path("plan.txt"));
            EXPECT_TRUE(app.window.lastDismissAnimated());
            EXPECT_TRUE(app.window.lastPresentAnimated());
            // The tap is handled by the old home screen itself, so it must outlive the call and be
            // freed later from the event loop.
            EXPECT_FALSE(home.isNull()) << "freed only after its dismissal";
            ASSERT_TRUE(eventually([&] { return home.isNull(); }));
        } else {
            EXPECT_EQ(app.screen(), home.data()) << "the home screen stays";
            EXPECT_TRUE(home->dialog->isToastShown());
            EXPECT_EQ(home->dialog->toastText(), "This file is not supported!");
        }
    }
}

TEST(HomeActivityTest, NewCircuitOpensTheEditorWithoutAFile)
{
    App app;
    app.write("lamp.txt", "x");
    app.start();
    QPointer<HomeActivity> home = app.home();
    QTest::mouseClick(home->btnNew, Qt::LeftButton);
    QWidget* editor = app.current<ViewController>();
    ASSERT_NE(editor, nullptr);
    // An invalid property was never set. This differs from one set to an empty value, and tells a
    // new circuit from an opened file.
    EXPECT_FALSE(editor->property("data").isValid());
    EXPECT_FALSE(editor->property("url").isValid());
    EXPECT_TRUE(app.window.lastDismissAnimated());
    EXPECT_TRUE(app.window.lastPresentAnimated());
    ASSERT_TRUE(eventually([&] { return home.isNull(); }));
}

// Import through the home menu and the real file dialog.
struct Import : ::testing::Test {
    App app;
    // Counts resets of the list model, which is how the tests tell one reload from several.
    int reloads = 0;

    void SetUp() override
    {
        app.start();
        // Connected after the start, since the model belongs to the home screen made there. The
        // initial filling of the list is therefore not counted.
        QObject::connect(app.home()->tableView->model(), &QAbstractItemModel::modelReset, [this] { ++reloads; });
    }

    // Writes a file to pick in a directory beside the documents folder and returns its path.
    // Calling it twice with one name rewrites the same file, so both imports bring the same name.
    QString picked(const QString& name, const QByteArray& content = "cGxhbg==") const
    {
        QDir().mkpath(app.docs.outside("picked"));
        const QString path = app.docs.outside("picked/" + name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
        return path;
    }

    void import(const QStringList& files)
    {
        HomeActivity& home = *app.home();
        QTest::mouseClick(home.btnMore, Qt::LeftButton);
        // The menu is checked in full before the press, so a missing or reordered button fails
        // here and not later in the file dialog.
        ASSERT_EQ(openAlert(home).buttons, QStringList({"Import", "Settings", "About", "Cancel"}));
        ASSERT_TRUE(pressButton(home, "Import"));
        pickFiles(home, files);
    }

    // Reads the disk directly, since the list hides names without ".txt". Subfolders are left out.
    QStringList folder() const { return QDir(app.docs.folder()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(Import, TheSameNameTwiceIsNumbered)
{
    import({picked("plan.txt")});
    import({picked("plan.txt")});
    EXPECT_EQ(rowNames(*app.home()), QStringList({"plan(1)", "plan"}));
}

// A free name is kept as it is, so notes.text arrives but is not listed. When the name is taken
// the number goes after the base and the extension becomes ".txt", which makes the second copy
// visible as "notes(1)".
TEST_F(Import, AForeignExtensionIsKeptThenNumberedAsTxt)
{
    import({picked("notes.text")});
    EXPECT_EQ(folder(), QStringList{"notes.text"});
    EXPECT_EQ(rowNames(*app.home()), QStringList());
    import({picked("notes.text")});
    EXPECT_EQ(folder(), QStringList({"notes(1).txt", "notes.text"}));
    EXPECT_EQ(rowNames(*app.home()), QStringList{"notes(1)"});
}

// Three files must give one model reset after the last of them, not one for each file.
TEST_F(Import, SeveralFilesAtOnceReloadTheListOnce)
{
    reloads = 0;
    import({picked("a.txt"), picked("b.txt"), picked("c.txt")});
    EXPECT_EQ(rowNames(*app.home()), QStringList({"a", "b", "c"}));
    EXPECT_EQ(reloads, 1);
}

TEST_F(Import, CancelChangesNothing)
{
    app.write("lamp.txt", "x");
    app.home()->reloadCircuitList();
    // The reload just above has raised the counter, so it is cleared to leave only what the
    // cancelled import does. An empty pick stands for Cancel.
    reloads = 0;
    import({});
    EXPECT_EQ(folder(), QStringList{"lamp.txt"});
    EXPECT_EQ(reloads, 0);
}

// The readable file comes first and must still be imported: one bad file does not undo or stop the
// others.
TEST_F(Import, AnUnreadableFileIsSkippedAndNamedInOrange)
{
    import({picked("plan.txt"), picked("photo.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10))});
    EXPECT_EQ(folder(), QStringList{"plan.txt"}) << "nothing written for the unreadable file";
    EXPECT_TRUE(app.home()->dialog->isToastShown());
    EXPECT_TRUE(app.home()->dialog->toastText().contains("photo.txt"));
    EXPECT_TRUE(showsErrorToast(*app.home())) << "the orange of every error toast";
}

// The file menu of a row.
struct FileMenu : ::testing::Test {
    App app;

    void SetUp() override
    {
        app.write("lamp.txt", "x");
        app.write("motor.txt", "y");
        app.start();
    }

    HomeActivity& home() { return *app.home(); }

    // Opens the menu of a row by its position in the list, which is sorted: row 0 is lamp and row
    // 1 is motor until a test changes the folder.
    void openMenu(int row)
    {
        tapRow(home(), row, true);
        ASSERT_EQ(openAlert(home()).buttons, QStringList({"Export", "Rename", "Remove", "Cancel"}));
    }
};

// The field starts with the name without its extension. Since motor.txt exists, the renamed file
// becomes motor(1).txt, which also sorts before it.
TEST_F(FileMenu, RenameShowsTheNewNameInTheList)
{
    openMenu(0);
    ASSERT_TRUE(pressButton(home(), "Rename"));
    const AlertView rename = openAlert(home());
    EXPECT_EQ(rename.text, "lamp");
    rename.alert->textField()->setText("motor");
    ASSERT_TRUE(pressButton(home(), "OK"));
    EXPECT_EQ(rowNames(home()), QStringList({"motor(1)", "motor"}));
}

// Refusing and accepting are both tried on the same row. The menu closes in between, so it has to
// be opened again.
TEST_F(FileMenu, RemoveAsksFirst)
{
    openMenu(1);
    ASSERT_TRUE(pressButton(home(), "Remove"));
    EXPECT_EQ(openAlert(home()).title, "Remove forever");
    ASSERT_TRUE(pressButton(home(), "CANCEL"));
    EXPECT_EQ(rowNames(home()), QStringList({"lamp", "motor"}));
    openMenu(1);
    ASSERT_TRUE(pressButton(home(), "Remove"));
    ASSERT_TRUE(pressButton(home(), "OK"));
    EXPECT_EQ(rowNames(home()), QStringList{"lamp"});
}

TEST_F(FileMenu, AFolderNamedLikeACircuitIsNeverRemovedWithItsContent)
{
    // "keep" sorts before "lamp", which makes the folder row 0 for openMenu() below.
    QDir().mkpath(app.docs.path("keep.txt"));
    app.write("keep.txt/inside.txt", "precious");
    home().reloadCircuitList();
    ASSERT_EQ(rowNames(home()), QStringList({"keep", "lamp", "motor"}));
    // Set up before the removal so that the message it prints is among the captured lines.
    Console console;
    openMenu(0);
    ASSERT_TRUE(pressButton(home(), "Remove"));
    ASSERT_TRUE(pressButton(home(), "OK"));
    EXPECT_TRUE(QFile::exists(app.docs.path("keep.txt/inside.txt")));
    EXPECT_TRUE(Console::lines().contains("Error removing this file!"));
    EXPECT_EQ(rowNames(home()), QStringList({"keep", "lamp", "motor"}));
}

// The file holds just "y", which is no circuit, and is still copied byte for byte once a
// destination is chosen.
TEST_F(FileMenu, ExportOffersToSaveACopyOfTheFile)
{
    openMenu(1);
    ASSERT_TRUE(pressButton(home(), "Export"));
    QFileDialog* dialog = home().findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    const QString copy = app.docs.outside("copy.txt");
    Q_EMIT dialog->fileSelected(copy);
    // Called through QDialog because QFileDialog makes done() protected.
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "y");
}

} // namespace
