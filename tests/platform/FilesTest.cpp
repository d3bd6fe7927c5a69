/*
 * Exercises reading, writing, renaming, listing and removing on real disk entries, including
 * FIFOs, folders and links. Each test works in the folder "in" of its own temporary directory,
 * while "outside" holds a file that shows whether an operation followed a link. Many tests loop
 * over obstacles(): put one at a name, run the operation, compare the disk with what is expected,
 * then clear "in" for the next. Writing, moving and removing return an optional error, so nullopt
 * there means success, whereas for reading and listing nullopt means failure.
 */
#include "platform/FileNames.h"
#include "platform/Files.h"

#include "support/DiskEntries.h"
#include "support/Watchdog.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <functional>

using platform::Files::Existing;
using platform::Files::ReadError;

namespace {

// A folder with an entry of each kind a disk may hold at a name, beside a
// folder "outside" that links may point into.
struct FilesTest : ::testing::Test {
    // The fixture is built anew for each test, and the directory is deleted with it, so tests
    // share no files.
    QTemporaryDir temp;
    QString in(const QString& name) const { return temp.filePath(QStringLiteral("in/") + name); }
    QString outside(const QString& name) const { return temp.filePath(QStringLiteral("outside/") + name); }

    // Empties the folder "in".
    void clear() const
    {
        // Removing the tree and making it again lets the next obstacle take the same name;
        // "outside" is left alone.
        QDir(temp.filePath("in")).removeRecursively();
        QDir().mkpath(temp.filePath("in"));
    }

    void SetUp() override
    {
        ASSERT_TRUE(QDir(temp.path()).mkpath("in"));
        ASSERT_TRUE(QDir(temp.path()).mkpath("outside"));
        // Links in the obstacle list point at this file, so its content reveals a write that went
        // through a link.
        ASSERT_TRUE(disk::writeFile(outside("target.txt"), "outside"));
    }

    struct Obstacle {
        const char* what;
        // Takes the fixture as an argument because obstacles() is static and has no access to
        // outside() otherwise. Returns whether the entry could be made.
        std::function<bool(const FilesTest&, const QString&)> make;
    };
    // The order matters: AReplacingWriteReplacesTheEntryItself pairs its expected results with
    // this list by index.
    static std::vector<Obstacle> obstacles()
    {
        return {
            {"a file", [](const FilesTest&, const QString& p) { return disk::writeFile(p, "old"); }},
            {"a folder", [](const FilesTest&, const QString& p) { return QDir().mkpath(p); }},
            {"a FIFO", [](const FilesTest&, const QString& p) { return disk::makeFifo(p); }},
            {"a link to a file outside",
             [](const FilesTest& t, const QString& p) { return disk::makeLink(p, t.outside("target.txt")); }},
            {"a dangling link to outside",
             [](const FilesTest& t, const QString& p) { return disk::makeLink(p, t.outside("escape.txt")); }},
            {"a link to /dev/null", [](const FilesTest&, const QString& p) { return disk::makeLink(p, "/dev/null"); }},
        };
    }
};

TEST_F(FilesTest, OnlyRegularFilesWithinTheLimitAreReadAndNothingBlocks)
{
    // The limit is inclusive: 64 bytes are read and 65 are refused.
    const qint64 limit = 64;
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
        std::optional<QByteArray> bytes;
        // Compared just when no bytes are expected; rows that succeed leave it at the default
        // value.
        ReadError::Kind refusal;
    };
    // Several rows would hang or exhaust memory in a plain read: opening a FIFO for reading waits
    // for a writer, /dev/zero has no end, and the sparse file claims 1 TiB while using hardly any
    // disk. Links are followed here, so the kind of the target decides, and a dangling link counts
    // as missing.
    const Case cases[] = {
        {"a file", [](const QString& p) { return disk::writeFile(p, "abc"); }, "abc", {}},
        {"an empty file", [](const QString& p) { return disk::writeFile(p, ""); }, "", {}},
        {"a file at the limit", [&](const QString& p) { return disk::writeFile(p, QByteArray(limit, 'x')); },
         QByteArray(limit, 'x'), {}},
        {"a link to a file", [this](const QString& p) { return disk::makeLink(p, outside("target.txt")); }, "outside", {}},
        {"a file over the limit", [&](const QString& p) { return disk::writeFile(p, QByteArray(limit + 1, 'x')); },
         std::nullopt, ReadError::TooLarge},
        {"a large sparse file", [](const QString& p) { return disk::makeSparse(p, qint64(1) << 40); }, std::nullopt,
         ReadError::TooLarge},
        {"a FIFO", [](const QString& p) { return disk::makeFifo(p); }, std::nullopt, ReadError::NotRegular},
        {"a folder", [](const QString& p) { return QDir().mkpath(p); }, std::nullopt, ReadError::NotRegular},
        {"a link to /dev/zero", [](const QString& p) { return disk::makeLink(p, "/dev/zero"); }, std::nullopt,
         ReadError::NotRegular},
        {"a dangling link", [this](const QString& p) { return disk::makeLink(p, outside("none")); }, std::nullopt,
         ReadError::Missing},
        {"nothing", [](const QString&) { return true; }, std::nullopt, ReadError::Missing},
    };
    int i = 0;
    for (const Case& c : cases) {
        // Each row gets its own numbered name, so no clearing is needed between rows.
        const QString path = in(QString::number(i++));
        ASSERT_TRUE(c.make(path)) << c.what;
        ReadError error;
        std::optional<QByteArray> bytes;
        {
            // The inner scope ends the watchdog right after the read, so it covers that call and
            // not the checks below.
            const Watchdog watchdog(c.what, {path});
            bytes = platform::Files::readBytes(path, &error, limit);
            EXPECT_FALSE(watchdog.late()) << c.what;
        }
        EXPECT_EQ(bytes, c.bytes) << c.what;
        if (!c.bytes) {
            EXPECT_EQ(error.kind, c.refusal) << c.what;
            // A refusal must carry a message as well as a kind.
            EXPECT_FALSE(error.text.isEmpty()) << c.what;
        }
    }
}

TEST_F(FilesTest, ANameIsTakenWhenAnythingAtAllStandsThere)
{
    for (const Obstacle& o : obstacles()) {
        const QString path = in(QStringLiteral("x.txt"));
        ASSERT_TRUE(o.make(*this, path)) << o.what;
        // The dangling link is the telling row: an existence check that follows links would report
        // the name as free.
        EXPECT_TRUE(platform::Files::isTaken(path)) << o.what;
        clear();
    }
    EXPECT_FALSE(platform::Files::isTaken(in("x.txt")));
    // A missing parent folder also means that nothing stands at the name.
    EXPECT_FALSE(platform::Files::isTaken(in("missing/x.txt")));
    EXPECT_FALSE(platform::Files::isTaken(in(QString(300, 'n')))) << "too long to exist: the write will say so";
}

// A new file is only ever made: whatever stands at its name stays as it was,
// nothing appears outside, and no temporary file is left behind.
TEST_F(FilesTest, ANewFileNeverReplacesNorWritesThroughAnything)
{
    for (const Obstacle& o : obstacles()) {
        const QString path = in(QStringLiteral("x.txt"));
        ASSERT_TRUE(o.make(*this, path)) << o.what;
        // Taken after the obstacle is made and over the whole temporary directory, so the
        // comparison catches a changed obstacle, a file created outside and a leftover temporary
        // alike.
        const auto before = disk::snapshot(temp.path());
        std::optional<QString> error;
        {
            // Opening a FIFO for writing waits for a reader, so a write that opened the entry
            // directly could block here.
            const Watchdog watchdog(o.what, {path});
            error = platform::Files::writeAtomically(path, "new", Existing::Refuse);
        }
        EXPECT_TRUE(error) << o.what;
        EXPECT_EQ(disk::snapshot(temp.path()), before) << o.what;
        clear();
    }
    // With the folder cleared the same call succeeds, which shows that the refusals above came
    // from the obstacles.
    EXPECT_EQ(platform::Files::writeAtomically(in("x.txt"), "new", Existing::Refuse), std::nullopt);
    EXPECT_EQ(disk::describe(in("x.txt")), "file new");
}

// Replacing replaces the entry at the path, never what a link points at.
TEST_F(FilesTest, AReplacingWriteReplacesTheEntryItself)
{
    struct Case {
        const char* what;
        QByteArray after;
    };
    // One row for each entry of obstacles(), in the same order; what is just a label here and is
    // not compared.
    const Case expected[] = {
        {"a file", "file new"},
        {"a folder", "folder"}, // refused
        {"a FIFO", "file new"},
        {"a link to a file outside", "file new"},
        {"a dangling link to outside", "file new"},
        {"a link to /dev/null", "file new"},
    };
    const std::vector<Obstacle> all = obstacles();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const QString path = in(QStringLiteral("x.txt"));
        ASSERT_TRUE(all[i].make(*this, path)) << all[i].what;
        {
            const Watchdog watchdog(all[i].what, {path});
            const bool written = !platform::Files::writeAtomically(path, "new", Existing::Replace);
            // The expected state also tells whether the write should succeed: "file new" means
            // yes, and "folder" means it must report an error and leave the folder in place.
            EXPECT_EQ(written, expected[i].after == "file new") << all[i].what;
        }
        EXPECT_EQ(disk::describe(path), expected[i].after) << all[i].what;
        // Following the first link would change target.txt, and following the dangling one would
        // create escape.txt; either shows up in this comparison.
        EXPECT_EQ(disk::snapshot(temp.filePath("outside")),
                  (QMap<QString, QByteArray>{{"target.txt", "file outside"}}))
            << all[i].what;
        EXPECT_EQ(platform::Files::entryNames(temp.filePath("in")), QStringList{"x.txt"}) << all[i].what << ": no temporary left";
        clear();
    }
}

TEST_F(FilesTest, AReplacedFileKeepsItsPermissions)
{
    ASSERT_TRUE(disk::writeFile(in("a.txt"), "old"));
    // Mode 0604 differs from the common defaults 0600 and 0644, so a new file that merely took a
    // default mode would fail the check.
    ASSERT_EQ(::chmod(platform::nativePath(in("a.txt")).constData(), 0604), 0);
    ASSERT_EQ(platform::Files::writeAtomically(in("a.txt"), "new", Existing::Replace), std::nullopt);
    struct stat status {};
    ASSERT_EQ(::stat(platform::nativePath(in("a.txt")).constData(), &status), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(status.st_mode & 0777, 0604u);
}

// The temporary name is short, so a name of the longest length a file system
// takes (255 bytes) is written, made new and replaced alike.
TEST_F(FilesTest, TheLongestNameIsWrittenAndALongerOneSaysItIsTooLong)
{
    // U+4E2D takes three bytes in UTF-8, so 82 of them make 246. The limit counts bytes, while the
    // QString has just 91 characters.
    const QString longest = QString(82, QChar(0x4E2D)) + QStringLiteral("xxxxx.txt"); // 246 + 9 bytes
    ASSERT_EQ(platform::nativePath(longest).size(), 255);
    EXPECT_EQ(platform::Files::writeAtomically(in(longest), "one", Existing::Refuse), std::nullopt);
    // Both modes are tried at full length, since a temporary name made by adding a suffix to this
    // one would go over the limit.
    EXPECT_EQ(platform::Files::writeAtomically(in(longest), "two", Existing::Replace), std::nullopt);
    EXPECT_EQ(disk::describe(in(longest)), "file two");

    const QString tooLong = QStringLiteral("x") + longest;
    const std::optional<QString> error = platform::Files::writeAtomically(in(tooLong), "x", Existing::Refuse);
    ASSERT_TRUE(error);
    // The error has to be the system's own text for an overlong name, so the user learns the real
    // cause.
    EXPECT_EQ(*error, qt_error_string(ENAMETOOLONG));
    EXPECT_EQ(platform::Files::entryNames(temp.filePath("in")), QStringList{longest}) << "no temporary left";
}

TEST_F(FilesTest, RenamingNeverReplacesNorCopies)
{
    for (const Obstacle& o : obstacles()) {
        // Written again in each round because clear() removes the source along with the obstacle.
        ASSERT_TRUE(disk::writeFile(in("a.txt"), "mine"));
        const QString path = in(QStringLiteral("x.txt"));
        ASSERT_TRUE(o.make(*this, path)) << o.what;
        const auto before = disk::snapshot(temp.path());
        EXPECT_TRUE(platform::Files::moveWithoutReplacing(in("a.txt"), path)) << o.what;
        // Equal snapshots mean that a.txt still exists under its old name and that the obstacle is
        // unchanged, even when it is a folder the file could have been moved into.
        EXPECT_EQ(disk::snapshot(temp.path()), before) << o.what;
        clear();
    }
    ASSERT_TRUE(disk::writeFile(in("a.txt"), "mine"));
    EXPECT_EQ(platform::Files::moveWithoutReplacing(in("a.txt"), in("b.txt")), std::nullopt);
    // The old name must be gone, which a copy that left its source behind would not satisfy.
    EXPECT_EQ(disk::snapshot(temp.filePath("in")), (QMap<QString, QByteArray>{{"b.txt", "file mine"}}));
}

// Names that are not UTF-8 are listed too, and the listed name reaches the
// file: it is read, renamed and removed by it.
TEST_F(FilesTest, EveryEntryIsListedAndReachedByItsBytes)
{
    // The byte E9 alone is not valid UTF-8, so this name can reach the disk intact just through
    // pathFromNative() and nativePath().
    const QString latin1 = platform::pathFromNative("caf\xe9.txt");
    ASSERT_TRUE(disk::writeFile(in(latin1), "bytes"));
    ASSERT_TRUE(disk::writeFile(in("plain.txt"), "plain"));
    const std::optional<QStringList> names = platform::Files::entryNames(temp.filePath("in"));
    ASSERT_TRUE(names);
    // Compared as sets because the order of the listing is not being tested.
    EXPECT_EQ(QSet<QString>(names->begin(), names->end()), (QSet<QString>{latin1, "plain.txt"}));

    EXPECT_EQ(platform::Files::readBytes(in(latin1)), "bytes");
    const QString renamed = platform::pathFromNative("caf\xe9(1).txt");
    EXPECT_EQ(platform::Files::moveWithoutReplacing(in(latin1), in(renamed)), std::nullopt);
    EXPECT_EQ(platform::Files::remove(in(renamed)), std::nullopt);
    EXPECT_EQ(platform::Files::entryNames(temp.filePath("in")), QStringList{"plain.txt"});
    // A folder that cannot be listed gives nullopt, not an empty list.
    EXPECT_FALSE(platform::Files::entryNames(in("missing")));
}

} // namespace
