// What a real documents folder may hold besides circuit files (FIFOs, links
// to devices and to places outside, huge files, folders, the longest names,
// names that are not UTF-8), crossed with everything the application does to
// a file by its name. Nothing may hang, nothing may be written outside the
// folder, and the user sees the circuit or a message.

#include "app/AppFixture.h"

#include "editor/widgets/MDialog2.h"
#include "editor/widgets/ViewController.h"
#include "files/IO.h"
#include "model/MProject.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "support/DiskEntries.h"
#include "support/Eventually.h"
#include "support/Watchdog.h"

#include <QFileInfo>
#include <QPointer>
#include <QToolButton>

#include <functional>

namespace {

// Stored form of a minimal circuit: base64 of one header line and one lamp line. Open, export and
// import compare whole files or properties with these bytes, so a changed encoding on the way
// would show.
const QByteArray kCircuit = QByteArray("13@0@10@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1\nLamp@20@-H@1@60@90@Hall@0@2@2@2@1@4@1@0\n").toBase64();

struct Entry {
    const char* what;
    QString name;      // its name in the folder
    bool holdsCircuit; // read through, it is a circuit file
    // Puts the entry on disk at the given path and returns false when that fails, which check()
    // turns into a fatal failure. The App is passed because links need a target beside the folder.
    std::function<bool(const App&, const QString& path)> make;
};

// Links point into "out" beside the folder, which exists, so that a write
// through one would succeed and show. No link that anything could write to
// points at a device other than /dev/null.
const Entry kEntries[] = {
    {"a FIFO", "pipe.txt", false, [](const App&, const QString& p) { return disk::makeFifo(p); }},
    {"a link to /dev/null", "null.txt", false, [](const App&, const QString& p) { return disk::makeLink(p, "/dev/null"); }},
    {"a link to a circuit outside", "linked.txt", true,
     [](const App& app, const QString& p) {
         // The target is written before the link, and a failed write stops the chain, so the link
         // leads to a readable circuit whenever this returns true.
         return disk::writeFile(app.docs.outside("out/circuit.txt"), kCircuit)
             && disk::makeLink(p, app.docs.outside("out/circuit.txt"));
     }},
    {"a dangling link to outside", "dangling.txt", false,
     [](const App& app, const QString& p) { return disk::makeLink(p, app.docs.outside("out/escape.txt")); }},
    {"an oversize sparse file", "huge.txt", false,
     [](const App&, const QString& p) { return disk::makeSparse(p, platform::Files::maxFileBytes + 1); }},
    {"a folder", "folder.txt", false, [](const App&, const QString& p) { return QDir().mkpath(p); }},
    {"a 250-byte name", QString(82, QChar(0x4E2D)) + ".txt", true,
     [](const App&, const QString& p) { return disk::writeFile(p, kCircuit); }},
    {"a name that is not UTF-8", platform::pathFromNative("caf\xe9.txt"), true,
     [](const App&, const QString& p) { return disk::writeFile(p, kCircuit); }},
};

// Adding an operation takes three changes: a value here, a row in kOperations so that it runs, and
// a branch in Case::operate().
enum class Operation { List, Open, Export, Import, SaveAs, Rename };

// Pairs each operation with the words that name it in the trace and in the watchdog's label.
const std::pair<Operation, const char*> kOperations[] = {
    {Operation::List, "list"},     {Operation::Open, "open"},      {Operation::Export, "export"},
    {Operation::Import, "import"}, {Operation::SaveAs, "save as"}, {Operation::Rename, "rename"},
};

// One entry and one operation on a fresh application and folder.
struct Case {
    Case(const Entry& e, Operation o)
        : entry(e)
        , operation(o)
    {
    }

    // Members are initialised in the order they are declared, and the ones below depend on it:
    // path needs app and entry, while shown and numbered need base. Only a reference to the entry
    // is kept, which holds because kEntries outlives the cases.
    const Entry& entry;
    Operation operation;
    App app;
    QString path = app.docs.path(entry.name);
    QString base = platform::withoutLastExtension(entry.name);
    // What the list shows for the entry. It is kept apart from base because a name that is not
    // UTF-8 cannot be compared on screen by its raw form, while paths must keep using base.
    QString shown = platform::displayName(base);
    // For the long name this is the tight case: 82 characters of 3 UTF-8 bytes and ".txt" make 250
    // bytes, and "(1)" brings it to 253, still within the 255 that common Linux file systems
    // allow.
    QString numbered = app.docs.path(base + "(1).txt"); // where a copy under its name goes
    // Parent of the documents folder. Link targets and exported files lie under it, so a snapshot
    // of it shows stray writes.
    QString root = QFileInfo(app.docs.folder()).absolutePath();

    HomeActivity& home() { return *app.home(); }

    // The toast has to give the full file name with its extension, unlike a row, which shows the
    // name without it. Text is read from the dialog and the colour is looked for on the screen.
    void expectOrangeToastNaming(QWidget& screen, const MDialog2& dialog)
    {
        EXPECT_TRUE(dialog.isToastShown());
        EXPECT_TRUE(dialog.toastText().contains(platform::displayName(entry.name))) << dialog.toastText().toStdString();
        EXPECT_TRUE(showsErrorToast(screen));
    }

    // Exact equality means the entry gives one row whatever it is, so a FIFO, a dangling link and
    // a folder are listed by name alone.
    void list() { EXPECT_EQ(rowNames(home()), QStringList{shown}); }

    void open()
    {
        // Taken before the tap so that a refusal can be told from a new home screen: the same
        // object must still be showing. A QPointer turns null if that object is freed.
        QPointer<HomeActivity> screen = app.home();
        tapRow(home(), 0);
        if (entry.holdsCircuit) {
            QWidget* editor = app.current<ViewController>();
            ASSERT_NE(editor, nullptr);
            // The editor receives the stored base64 bytes, not the decoded text, together with the
            // path of the entry itself. For the link this is the link's path, not its target's.
            EXPECT_EQ(editor->property("data").toByteArray(), kCircuit);
            EXPECT_EQ(editor->property("url").toString(), path);
        } else {
            EXPECT_EQ(app.screen(), screen.data());
            EXPECT_EQ(home().dialog->toastText(), "This file is not supported!");
        }
    }

    void exportIt()
    {
        tapRow(home(), 0, true);
        ASSERT_TRUE(pressButton(home(), "Export"));
        QFileDialog* dialog = home().findChild<QFileDialog*>();
        if (!entry.holdsCircuit) {
            // Either no dialog was made or it exists but stays hidden; both mean that the user was
            // not asked for a destination.
            EXPECT_TRUE(!dialog || !dialog->isVisible()) << "nothing to export is offered";
            expectOrangeToastNaming(home(), *home().dialog);
            return;
        }
        ASSERT_TRUE(dialog && dialog->isVisible());
        // Emitting the signal plays the user's choice of a destination; done() then closes the
        // dialog as accepted.
        Q_EMIT dialog->fileSelected(app.docs.outside("exported.txt"));
        // QFileDialog makes done() protected while QDialog has it public, so the call goes through
        // the base class and still reaches the override.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        EXPECT_EQ(disk::describe(app.docs.outside("exported.txt")), "file " + kCircuit);
    }

    // The picked file is the entry already lying in the folder, so its own name is taken and the
    // copy must get the number: "linked.txt" is imported as "linked(1).txt".
    void import()
    {
        QTest::mouseClick(home().btnMore, Qt::LeftButton);
        ASSERT_TRUE(pressButton(home(), "Import"));
        // Taken just before the pick, so that a refused import can be shown to leave no partial or
        // empty file behind.
        const auto before = disk::snapshot(app.docs.folder());
        pickFiles(home(), {path});
        if (entry.holdsCircuit) {
            EXPECT_EQ(disk::describe(numbered), "file " + kCircuit);
            EXPECT_FALSE(home().dialog->isToastShown());
        } else {
            EXPECT_EQ(disk::snapshot(app.docs.folder()), before);
            expectOrangeToastNaming(home(), *home().dialog);
        }
    }

    // Saves a new circuit under the entry's name. The name counts as taken even for a dangling
    // link, whose target does not exist; writing to it would create out/escape.txt. The save must
    // therefore land in numbered, and the project's url must follow it.
    void saveAs()
    {
        home().btnNew->click();
        auto* editor = app.current<ViewController>();
        ASSERT_NE(editor, nullptr);
        const QString text = IO::serialize(*editor->mProject);
        MDialog2::saveAsNamed(base, editor->mProject.get(), text);
        EXPECT_EQ(editor->dialog->toastText(), "File saved");
        EXPECT_EQ(editor->mProject->url, numbered);
        // serialize() gives plain text, and the file holds its encoded form, so the expected bytes
        // go through IO::encode().
        EXPECT_EQ(disk::describe(numbered), "file " + IO::encode(text));
    }

    // Renames an ordinary file to the entry's name. The old name must vanish and the bytes arrive
    // unchanged under the numbered name, without replacing the entry.
    void rename()
    {
        const QString other = app.docs.path("other.txt");
        ASSERT_TRUE(disk::writeFile(other, "mine"));
        // other.txt is written after app.start() filled the list, so the folder is read again
        // before the rename.
        home().reloadCircuitList();
        MDialog2::renameFile(other, base, &home());
        EXPECT_EQ(disk::describe(other), "missing");
        EXPECT_EQ(disk::describe(numbered), "file mine");
        EXPECT_TRUE(rowNames(home()).contains(platform::displayName(base + "(1)")));
    }

    // A failed ASSERT inside an operation returns from that operation only, so check() still goes
    // on to compare the disk afterwards.
    void operate()
    {
        switch (operation) {
        case Operation::List: return list();
        case Operation::Open: return open();
        case Operation::Export: return exportIt();
        case Operation::Import: return import();
        case Operation::SaveAs: return saveAs();
        case Operation::Rename: return rename();
        }
    }

    void check(const char* operationName)
    {
        // The directory has to exist before the entry is made: a write through the dangling link
        // would otherwise fail for want of a directory and prove nothing.
        ASSERT_TRUE(QDir().mkpath(app.docs.outside("out")));
        ASSERT_TRUE(entry.make(app, path));
        const QByteArray entryBefore = disk::describe(path);
        // Recorded before app.start(), so writes during startup count too. "docs" is left out
        // because import, save as and rename are meant to write there.
        auto outsideBefore = disk::snapshot(root, "docs");
        app.start();
        {
            // The inner block limits the watch to the operation itself; late() is asked while the
            // watchdog still exists, and the disk is compared after it has gone.
            const Watchdog watchdog(std::string(entry.what) + ", " + operationName, {path});
            operate();
            EXPECT_FALSE(watchdog.late()) << "it blocked";
        }
        EXPECT_EQ(disk::describe(path), entryBefore) << "the entry itself is left as it was";
        // Export of a readable circuit is the one case that may add a file outside, so it is added
        // to the expected state instead of relaxing the comparison.
        if (operation == Operation::Export && entry.holdsCircuit)
            outsideBefore.insert("exported.txt", "file " + kCircuit); // where the user chose
        EXPECT_EQ(disk::snapshot(root, "docs"), outsideBefore) << "nothing written outside the folder";
    }
};

// Eight entries times six operations give 48 cases, each with its own App and folder, so no case
// sees files or screens left by another.
TEST(DiskEntriesTest, NothingHangsNothingIsWrittenOutsideAndTheUserIsTold)
{
    for (const Entry& entry : kEntries) {
        for (const auto& [operation, name] : kOperations) {
            SCOPED_TRACE(std::string(entry.what) + ", " + name);
            Case c(entry, operation);
            c.check(name);
        }
    }
}

} // namespace
