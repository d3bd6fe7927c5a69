/*
 * Runs the saving, naming, sharing, importing and listing of circuit files against a real
 * temporary document folder, with fake dialogs and a fake screen that record the messages shown.
 * The fixture supplies the folder and a project, and a test then calls the store and compares the
 * disk, the project's file path and the recorded toasts. Failures are brought about for real, by a
 * limit on file size, a folder without write permission, a name that is too long or a missing
 * folder. Dialogs work in two steps: the store opens one, and the test ends it by hand, so the
 * state in between can be examined.
 */
#include "support/CircuitFixture.h"
#include "support/DiskEntries.h"
#include "support/FakeFileDialogs.h"
#include "support/TempDocuments.h"

#include "files/IO.h"
#include "files/IOStore.h"
#include "render/MGraphics.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QImage>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <string>

#include <sys/resource.h>

namespace {

// The marker differs from the contents the tests expect, so a missing file fails a comparison
// instead of passing for an empty one.
QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The assertion leaves this helper, not the test that called it: the test is marked as failed but
// runs on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(disk::writeFile(path, bytes)) << path.toStdString();
}

// Built anew for each test. The two references point into the circuit, so they must stay declared
// after it.
struct FileStoreTest : ::testing::Test {
    TempDocuments docs;
    CircuitFixture circuit{true};
    MProject& project = *circuit.project;
    QStringList& toasts = circuit.screen->toasts;

    void SetUp() override { QDir().mkpath(docs.folder()); }

    // The names in the document folder, sorted.
    QStringList names() const { return QDir(docs.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name); }
};

TEST_F(FileStoreTest, FreeNamesCountFilesAndFoldersAsTaken)
{
    struct Case {
        const char* what;
        QStringList present; // a trailing "/" makes a folder
        QString name;
        QString chosen;
    };
    const Case cases[] = {
        {"free", {}, "plan", "plan.txt"},
        {"taken once", {"plan.txt"}, "plan", "plan(1).txt"},
        {"taken twice", {"plan.txt", "plan(1).txt"}, "plan", "plan(2).txt"},
        {"a gap is used first", {"plan.txt", "plan(2).txt"}, "plan", "plan(1).txt"},
        {"a folder is in the way", {"plan.txt/"}, "plan", "plan(1).txt"},
        {"a folder is in the way of the numbered name", {"plan.txt", "plan(1).txt/"}, "plan", "plan(2).txt"},
        {"an extension typed is kept", {}, "plan.txt", "plan.txt.txt"},
        {"dots inside a name are plain characters", {}, "a..b", "a..b.txt"},
    };
    // A folder of its own for each case, so that the names taken in one case do not shift the
    // numbers in the next.
    for (const Case& c : cases) {
        TempDocuments own;
        QDir().mkpath(own.folder());
        for (const QString& p : c.present) {
            if (p.endsWith('/'))
                QDir().mkpath(own.path(p));
            else
                writeFile(own.path(p), "x");
        }
        // The number counts up from 1 until a name is free: with "plan.txt" and "plan(1).txt"
        // present it stops at 2. The typed name gets ".txt" added even if it has one already.
        EXPECT_EQ(IO::uniqueFileURL(own.path(c.name + ".txt"), c.name), own.path(c.chosen)) << c.what;
    }
    // A name that is empty, is a path, or holds a NUL or a line feed gives no path at all; it is
    // not turned into a similar name.
    for (const QString& unsafe : {QString(), QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("a") + QChar(0), QStringLiteral(".."), QStringLiteral("\n")})
        EXPECT_EQ(IO::uniqueFileURL(docs.path("x.txt"), unsafe), std::nullopt) << unsafe.toStdString();
}

TEST_F(FileStoreTest, ImportNamesKeepAFreeNameAndNumberATakenOne)
{
    struct Case {
        QString picked;
        QStringList present;
        QString chosen;
    };
    // A free name is kept with its extension. For a taken one the last extension is dropped and
    // the number and ".txt" follow: "plan.tar.gz" becomes "plan.tar(1).txt". The leading dot of
    // ".notes" starts no extension, so the name stays whole.
    const Case cases[] = {
        {"plan.txt", {}, "plan.txt"},
        {"plan.txt", {"plan.txt"}, "plan(1).txt"},
        {"notes.text", {}, "notes.text"},
        {"notes.text", {"notes.text"}, "notes(1).txt"},
        {"plan.tar.gz", {"plan.tar.gz"}, "plan.tar(1).txt"},
        {"README", {"README"}, "README(1).txt"},
        {".notes", {".notes"}, ".notes(1).txt"},
    };
    for (const Case& c : cases) {
        TempDocuments own;
        QDir().mkpath(own.folder());
        for (const QString& p : c.present)
            writeFile(own.path(p), "x");
        EXPECT_EQ(IO::uniqueImportURL(own.path(c.picked)), own.path(c.chosen)) << c.picked.toStdString();
    }
}

TEST_F(FileStoreTest, SaveWritesOneBase64LineAndSaysSo)
{
    const QString text = IO::serialize(project);
    IO::saveAs(project, text, docs.path("a.txt"));
    EXPECT_EQ(contentOf(docs.path("a.txt")), IO::encode(text));
    EXPECT_EQ(project.url, docs.path("a.txt")) << "a circuit without a file adopts the new one";
    EXPECT_EQ(toasts, QStringList{"File saved"});

    // A circuit with a file keeps it: save as makes a copy, the next save
    // goes to the old file.
    IO::saveAs(project, text, docs.path("b.txt"));
    EXPECT_EQ(project.url, docs.path("a.txt"));
    // Changes the header's next identifier, so that the second text differs from the first and the
    // two files can be told apart below.
    project.currId = 99;
    IO::save(project, IO::serialize(project));
    EXPECT_EQ(contentOf(docs.path("b.txt")), IO::encode(text));
    EXPECT_NE(contentOf(docs.path("a.txt")), IO::encode(text));
    EXPECT_EQ(names(), QStringList({"a.txt", "b.txt"}));
}

TEST_F(FileStoreTest, SaveAsCreatesTheDocumentFolderButNeverWritesOutsideIt)
{
    // The set-up has already made the folder; it has to go for the save to show that it creates
    // it.
    QDir(docs.folder()).removeRecursively();
    IO::saveAs(project, IO::serialize(project), docs.path("first.txt"));
    EXPECT_TRUE(QFile::exists(docs.path("first.txt")));

    // A path elsewhere, one that climbs out with "..", and one in a subfolder: a target must lie
    // directly in the document folder. Each refusal shows one message.
    for (const QString& path : {docs.outside("escape.txt"), docs.path("../escape2.txt"), docs.path("sub/x.txt")}) {
        toasts.clear();
        IO::saveAs(project, IO::serialize(project), path);
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
        ASSERT_EQ(toasts.size(), 1);
        EXPECT_NE(toasts.front(), "File saved");
    }
}

// Makes writes in this process fail as on a full disk (files may not grow
// beyond a few bytes), which holds even for the superuser.
class DiskFull {
public:
    DiskFull()
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Going over the limit raises this signal, whose default action ends the process. It has
        // to be ignored before the limit is set, and then the write returns an error instead.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tiny = m_old;
        // Lowers the soft limit alone. An ordinary user cannot raise a hard limit again, and the
        // destructor could then not restore it. Even an empty circuit is stored in 52 characters,
        // so a save fails after its first 8 bytes, with part of the file written.
        tiny.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~DiskFull()
    {
        // The limit goes first and the signal's handling second, so at no moment is the small
        // limit in force with the default action.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_old{};
    void (*m_handler)(int) = nullptr;
};

// A failed save shows the system's error, and loses nothing: the old file
// stays as it was, no other file appears, and the circuit keeps its file.
TEST_F(FileStoreTest, AFailedSaveLosesNothing)
{
    const QString a = docs.path("a.txt");
    // The causes strike at different points: the small limit lets a file be created and stops the
    // writing, while the read-only folder stops new files from being created. In that folder
    // "a.txt" itself could still be opened for writing, so a save that overwrote it in place would
    // lose the old content.
    for (const char* cause : {"full disk", "read-only folder"}) {
        writeFile(a, "old content");
        project.url = a;
        toasts.clear();
        {
            // Lives until the end of this block, so the limit is gone before the checks and before
            // the next round writes its own file.
            std::optional<DiskFull> full;
            if (cause == std::string("full disk"))
                full.emplace();
            else
                QFile::setPermissions(docs.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            // Tries whether the permissions have any effect, as the superuser passes them by. It
            // is skipped under the small limit, where creating an empty file works. The probe must
            // be removed again, or it would stay in the folder.
            if (!full && QFile(docs.path("probe")).open(QIODevice::WriteOnly)) {
                QFile::remove(docs.path("probe"));
                QFile::setPermissions(docs.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                continue; // the superuser writes into read-only folders; the full disk stands for it
            }
            IO::save(project, IO::serialize(project));
            IO::saveAs(project, IO::serialize(project), docs.path("b.txt"));
        }
        // Needed before the next round or the clean-up can change the folder again.
        QFile::setPermissions(docs.folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(contentOf(a), "old content") << cause;
        // Neither "b.txt" nor a temporary file is left behind.
        EXPECT_EQ(names(), QStringList{"a.txt"}) << cause;
        EXPECT_EQ(project.url, a) << cause;
        ASSERT_EQ(toasts.size(), 2) << cause;
        EXPECT_NE(toasts[0], "File saved") << cause;
        EXPECT_FALSE(toasts[0].isEmpty()) << cause;
        EXPECT_NE(toasts[1], "File saved") << cause;
    }
}

TEST_F(FileStoreTest, ASaveIntoAMissingFolderFailsVisibly)
{
    CircuitFixture fresh(true);
    // Unlike the first save as, which creates the document folder, a plain save does not make the
    // folder its path names. The project still keeps that path afterwards.
    fresh.project->url = docs.path("gone/a.txt");
    IO::save(*fresh.project, IO::serialize(*fresh.project));
    EXPECT_FALSE(QFile::exists(docs.path("gone/a.txt")));
    EXPECT_FALSE(QDir(docs.path("gone")).exists());
    ASSERT_EQ(fresh.screen->toasts.size(), 1);
    EXPECT_NE(fresh.screen->toasts.front(), "File saved");
    EXPECT_EQ(fresh.project->url, docs.path("gone/a.txt"));
}

// A name the store accepted saves again and again: the temporary file of a
// save has a short name of its own. A numbered name that no longer fits the
// file system's 255 bytes is refused with the system's word for it.
TEST_F(FileStoreTest, ANameOfNearlyTheLongestLengthSavesAgain)
{
    const QString name(83, QChar(0x4E2D)); // 249 bytes, 253 with ".txt"
    // The path given first supplies the folder; its "x.txt" plays no part in the name that is
    // chosen.
    const std::optional<QString> path = IO::uniqueFileURL(docs.path("x.txt"), name);
    ASSERT_TRUE(path);
    IO::saveAs(project, IO::serialize(project), *path);
    project.currId = 99;
    const QString changed = IO::serialize(project);
    IO::save(project, changed);
    EXPECT_EQ(toasts, QStringList({"File saved", "File saved"}));
    EXPECT_EQ(contentOf(*path), IO::encode(changed));

    toasts.clear();
    // The choice of a name does not check its length: it hands back the 256-byte name, and the
    // save is what fails.
    IO::saveAs(project, changed, *IO::uniqueFileURL(docs.path("x.txt"), name)); // "(1)" makes 256 bytes
    EXPECT_EQ(toasts, QStringList{qt_error_string(ENAMETOOLONG)});
    EXPECT_EQ(names(), QStringList{name + ".txt"});
}

// Saving a circuit that was opened from a link replaces the link in the
// folder with the saved file; the file it pointed at, outside, stays as it was.
TEST_F(FileStoreTest, ACircuitOpenedFromALinkIsSavedInTheFolderNotThroughTheLink)
{
    writeFile(docs.outside("real.txt"), "outside");
    ASSERT_TRUE(disk::makeLink(docs.path("linked.txt"), docs.outside("real.txt")));
    project.url = docs.path("linked.txt");
    const QString text = IO::serialize(project);
    IO::save(project, text);
    EXPECT_EQ(toasts, QStringList{"File saved"});
    // The description covers the kind of the entry as well as its bytes, so it shows that a plain
    // file now stands where the link was.
    EXPECT_EQ(disk::describe(docs.path("linked.txt")), "file " + IO::encode(text));
    EXPECT_EQ(disk::describe(docs.outside("real.txt")), "file outside");
}

TEST_F(FileStoreTest, SharingAFileShowsOnlyAnError)
{
    writeFile(docs.path("a.txt"), "x");
    FakeFileDialogs dialogs;
    // A finished or cancelled copy stays silent. The fake keeps its toasts over all three rounds,
    // so the one counted at the end is the failure's.
    for (const auto outcome : {IFileDialogs::Outcome::Completed, IFileDialogs::Outcome::Cancelled}) {
        IO::shareFile(dialogs, docs.path("a.txt"));
        dialogs.finishCopy(outcome);
    }
    EXPECT_TRUE(dialogs.toasts.empty());
    IO::shareFile(dialogs, docs.path("a.txt"));
    dialogs.finishCopy(IFileDialogs::Outcome::Failed, "Disk full");
    EXPECT_EQ(dialogs.copiesOffered, QStringList(3, docs.path("a.txt")));
    ASSERT_EQ(dialogs.toasts.size(), 1u);
    EXPECT_EQ(dialogs.toasts[0].text, "Disk full");
    EXPECT_TRUE(dialogs.toasts[0].isError);
}

TEST_F(FileStoreTest, SharingAPictureFromAPrivateFolder)
{
    struct Case {
        IFileDialogs::Outcome outcome;
        const char* error;
        std::vector<FakeFileDialogs::Toast> toasts;
    };
    // Unlike a shared file, a shared picture is also announced when it succeeds.
    const Case cases[] = {
        {IFileDialogs::Outcome::Completed, "", {{"Completed!", false}}},
        {IFileDialogs::Outcome::Cancelled, "", {}},
        {IFileDialogs::Outcome::Failed, "No space left", {{"No space left", true}}},
    };
    QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    for (const Case& c : cases) {
        FakeFileDialogs dialogs;
        project.mGraphics->isCapturing = true;
        // Read in each round, as the screen is shared by the cases and its count goes on rising.
        const int barUpdates = circuit.screen->barUpdates;
        IO::shareImage(project, dialogs, picture);
        ASSERT_EQ(dialogs.copiesOffered.size(), 1);
        const QString shared = dialogs.copiesOffered.front();
        EXPECT_TRUE(shared.endsWith("/screenshot.png"));
        EXPECT_FALSE(shared.startsWith(QDir::tempPath() + "/screenshot.png"));
        // These checks must come before the dialog is finished, because the picture is deleted
        // with it.
        EXPECT_EQ(QImage(shared).size(), QSize(40, 30)) << "written before the dialog opens";
        EXPECT_FALSE(project.mGraphics->isCapturing) << "the frame goes once the dialog is up";
        EXPECT_EQ(circuit.screen->barUpdates, barUpdates + 1);

        dialogs.finishCopy(c.outcome, c.error);
        ASSERT_EQ(dialogs.toasts.size(), c.toasts.size());
        for (std::size_t i = 0; i < c.toasts.size(); ++i) {
            EXPECT_EQ(dialogs.toasts[i].text, c.toasts[i].text);
            EXPECT_EQ(dialogs.toasts[i].isError, c.toasts[i].isError);
        }
        // Holds for the cancelled and the failed copy as well as for the completed one.
        EXPECT_FALSE(QFile::exists(shared)) << "the private folder goes with the dialog";
    }
}

TEST_F(FileStoreTest, ImportCopiesReadableTextAndNamesWhatItSkips)
{
    const QString picked = docs.outside("picked");
    QDir().mkpath(picked);
    writeFile(picked + "/plan.txt", "cGxhbg==");
    // Starts with a UTF-8 byte order mark, which the import drops.
    writeFile(picked + "/notes.text", QByteArray("\xef\xbb\xbfnotes \xc3\xa9"));
    // UTF-16 text, low byte first, which is stored as the UTF-8 "ab". The literal is split because
    // "a" is a hexadecimal digit and would be read as part of the escape before it, and the length
    // is given because the text holds zero bytes.
    writeFile(picked + "/wide.txt", QByteArray("\xff\xfe" "a\0b\0", 6));
    writeFile(picked + "/binary.txt", QByteArray("\x89PNG\xff\x00", 6));
    // A circuit with a stray byte that is not UTF-8 opens, so it imports as it
    // is; the same byte after base64 that is no circuit is refused.
    const QByteArray strayCircuit = IO::encode(IO::serialize(project)) + "\xe9";
    // Makes sure that the stray byte does not stop the file from counting as a circuit; without
    // that the case below would test something else.
    ASSERT_TRUE(IO::isCircuitFile(strayCircuit));
    writeFile(picked + "/stray.txt", strayCircuit);
    writeFile(picked + "/noncircuit.txt", "cGxhbg==\xe9");
    writeFile(docs.path("plan.txt"), "mine");

    FakeFileDialogs dialogs;
    int imported = 0;
    IO::showDocumentPicker(dialogs, [&] { ++imported; });
    ASSERT_EQ(dialogs.pickersShown, 1);
    dialogs.pick({picked + "/plan.txt", picked + "/notes.text", picked + "/wide.txt", picked + "/binary.txt",
                  picked + "/missing.txt", picked + "/stray.txt", picked + "/noncircuit.txt"});

    // Once for the whole selection, not once for each file, and although three of the seven were
    // skipped.
    EXPECT_EQ(imported, 1);
    EXPECT_EQ(names(), QStringList({"notes.text", "plan(1).txt", "plan.txt", "stray.txt", "wide.txt"}));
    EXPECT_EQ(contentOf(docs.path("plan.txt")), "mine");
    EXPECT_EQ(contentOf(docs.path("plan(1).txt")), "cGxhbg==");
    EXPECT_EQ(contentOf(docs.path("notes.text")), "notes \xc3\xa9");
    EXPECT_EQ(contentOf(docs.path("wide.txt")), "ab");
    EXPECT_EQ(contentOf(docs.path("stray.txt")), strayCircuit);
    // One message names all the skipped files.
    ASSERT_EQ(dialogs.toasts.size(), 1u);
    EXPECT_TRUE(dialogs.toasts[0].isError);
    EXPECT_TRUE(dialogs.toasts[0].text.contains("binary.txt"));
    EXPECT_TRUE(dialogs.toasts[0].text.contains("missing.txt"));
    EXPECT_TRUE(dialogs.toasts[0].text.contains("noncircuit.txt (The file is not UTF-8 or UTF-16 text)"));
    EXPECT_FALSE(dialogs.toasts[0].text.contains("plan.txt"));
    EXPECT_FALSE(dialogs.toasts[0].text.contains("stray.txt"));

    IO::showDocumentPicker(dialogs, [&] { ++imported; });
    // An empty selection neither calls back nor shows a message, so both counts stay at 1.
    dialogs.pick({}); // cancelled
    EXPECT_EQ(imported, 1);
    EXPECT_EQ(dialogs.toasts.size(), 1u);
}

TEST_F(FileStoreTest, AnImportBeforeAnySaveMakesTheFolder)
{
    const QString picked = docs.outside("plan.txt");
    writeFile(picked, "cGxhbg==");
    ASSERT_TRUE(QDir(docs.folder()).removeRecursively());
    FakeFileDialogs dialogs;
    // The callback is empty, and the import must cope with that.
    IO::showDocumentPicker(dialogs, {});
    dialogs.pick({picked});
    EXPECT_EQ(contentOf(docs.path("plan.txt")), "cGxhbg==");
    EXPECT_TRUE(dialogs.toasts.empty());
}

TEST_F(FileStoreTest, CircuitFilesAreTheTxtEntriesInScalarValueOrder)
{
    // Sorted as it is spelled, with a plain "e" first, this name would come before "f.txt".
    // Composed it starts with U+00E9, which is above all ASCII letters, so it belongs after
    // "sub.txt".
    const QString decomposed = QStringLiteral("e\u0301.txt"); // é after composition
    const QString beyondBmp = QString::fromUcs4(U"\U0001F600.txt");
    // In UTF-16 this name starts with the surrogate 0xD83D, which is below 0xFF5E. Comparing code
    // units would therefore put it before lastOfBmp, while comparing whole characters, 0x1F600
    // against 0xFF5E, puts it last.
    const QString lastOfBmp = QStringLiteral("\uFF5E.txt");
    for (const QString& name : {QStringLiteral("lamp.txt"), QStringLiteral("Motor.txt"), QStringLiteral("Motor(1).txt"),
                                QStringLiteral("plan.TXT"), QStringLiteral("plan.text"), QStringLiteral("a.b.txt"),
                                QStringLiteral(".hidden.txt"), QStringLiteral(".txt"), QStringLiteral("f.txt"),
                                QStringLiteral("txt"), decomposed, beyondBmp, lastOfBmp})
        writeFile(docs.path(name), "x");
    // A folder is listed too if its name ends in ".txt", so the listing goes by names and not by
    // the kind of entry.
    QDir().mkpath(docs.path("sub.txt"));
    QDir().mkpath(docs.path("folder"));

    const std::optional<QStringList> files = IO::circuitFiles();
    ASSERT_TRUE(files);
    QStringList names;
    for (const QString& path : *files) {
        EXPECT_EQ(QFileInfo(path).absolutePath(), docs.folder());
        names << QFileInfo(path).fileName();
    }
    // The ending is compared with case, so "plan.TXT" is left out, and a bare ".txt" has no name
    // in front of its ending. Capitals come before small letters, and "(" before ".", which puts
    // "Motor(1).txt" ahead of "Motor.txt".
    EXPECT_EQ(names, QStringList({".hidden.txt", "Motor(1).txt", "Motor.txt", "a.b.txt", "f.txt", "lamp.txt",
                                  "sub.txt", decomposed, lastOfBmp, beyondBmp}));
}

TEST_F(FileStoreTest, CircuitFilesOfAMissingOrUnreadableFolder)
{
    ASSERT_TRUE(QDir(docs.folder()).removeRecursively());
    EXPECT_EQ(IO::circuitFiles(), QStringList()) << "nothing saved yet";
    // A plain file now stands where the folder should be. That gives no list at all, which a
    // caller can tell from the empty list of a folder not yet made.
    writeFile(docs.folder(), "not a folder");
    EXPECT_EQ(IO::circuitFiles(), std::nullopt);
}

} // namespace
