/*
 * Exercises the settings store through its shared instance, UserDefaults::standard(), while the
 * file behind it is switched to a temporary one. Most tests hold a TempDefaults for that; the last
 * calls useFileForTesting itself to put odd things at the path. Values are set, then read back
 * through the store, after a reopening, or from the file's own text. Because the instance is
 * shared, the file has to be chosen before standard() is used.
 */
#include "platform/UserDefaults.h"

#include "platform/Files.h"
#include "support/DiskEntries.h"
#include "support/TempDefaults.h"
#include "support/Watchdog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using platform::UserDefaults;

namespace {

TEST(UserDefaults, MissingKeysReadFalseAndAbsent)
{
    TempDefaults temp;
    UserDefaults& defaults = UserDefaults::standard();
    // A missing bool reads as false, the same as a stored false; only stringForKey can report that
    // a key is absent.
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("keyIsSaved")));
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("keyColorNDark")), std::nullopt);
}

TEST(UserDefaults, ValuesSurviveReopeningTheFile)
{
    const QString colour = QStringLiteral("127.5#127.5#127.5");
    // These characters have a meaning of their own in an INI file (separators, quotes, comment
    // marks, the escape sign) or lie outside ASCII, so they come back intact only if writing and
    // reading agree on the escaping.
    const QString awkward = QStringLiteral("a;b,c=d \"q\" #x \\ \u00e9");
    TempDefaults temp;
    {
        UserDefaults& defaults = UserDefaults::standard();
        defaults.setBool(QStringLiteral("keyIsSaved"), true);
        defaults.setBool(QStringLiteral("keyIsTerminals"), false);
        defaults.setString(QStringLiteral("keyColorNDark"), colour);
        defaults.setString(QStringLiteral("keyEmpty"), QString());
        defaults.setString(QStringLiteral("keyAwkward"), awkward);
        defaults.sync();
    }
    EXPECT_TRUE(QFile::exists(temp.filePath()));
    // Reopen: the values come from the file, not from memory.
    UserDefaults::useFileForTesting(temp.filePath());
    UserDefaults& defaults = UserDefaults::standard();
    EXPECT_TRUE(defaults.boolForKey(QStringLiteral("keyIsSaved")));
    // A lost key would read false as well, so the proof that bools are stored is keyIsSaved above.
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("keyIsTerminals")));
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("keyColorNDark")), colour);
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("keyEmpty")), QString()); // present, empty
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("keyAwkward")), awkward);
    // Keys are case-sensitive, used exactly as given.
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("keycolorndark")), std::nullopt);
}

TEST(UserDefaults, RemoveDeletesOneKey)
{
    TempDefaults temp;
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setString(QStringLiteral("a"), QStringLiteral("1"));
    defaults.setString(QStringLiteral("b"), QStringLiteral("2"));
    defaults.remove(QStringLiteral("a"));
    // QSettings::remove with an empty key clears the whole current group, so passing the empty key
    // straight on would delete "b" too.
    defaults.remove(QString()); // not "every key"
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("b")), QStringLiteral("2"));
}

TEST(UserDefaults, EachTempDefaultsStartsEmpty)
{
    {
        // The inner scope ends this one before the second is made, so the two never overlap.
        TempDefaults first;
        UserDefaults::standard().setBool(QStringLiteral("keyIsSaved"), true);
    }
    TempDefaults second;
    EXPECT_FALSE(UserDefaults::standard().boolForKey(QStringLiteral("keyIsSaved")));
}

TEST(UserDefaults, AChangeReachesTheFileWithoutWaitingForTheEnd)
{
    TempDefaults temp;
    UserDefaults::standard().setBool(QStringLiteral("keyIsSaved"), true);
    // No sync() here: qWaitFor keeps processing events while it polls, so a write put off to the
    // event loop gets its chance, for up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return disk::describe(temp.filePath()).contains("keyIsSaved=true"); }, 2000));
}

// Compared in the configuration folder the process started with: QSettings
// fixes its folder on first use, so moving XDG_CONFIG_HOME here would make the
// test depend on which test ran before it.
TEST(UserDefaults, TheUserFileIsWhereQSettingsKeepsIt)
{
    const QString qtsOwn =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("relaysim"), QStringLiteral("relaysim"))
            .fileName();
    EXPECT_EQ(UserDefaults::userFilePath(), qtsOwn);
    // The slash keeps a sibling folder whose name merely begins the same way from matching.
    EXPECT_TRUE(UserDefaults::userFilePath().startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')));
}

// Whatever stands at the settings path, the settings are read without
// blocking. Only a regular file is read, and the file is only ever replaced
// as a whole, never written through a link or into a FIFO, device or folder.
TEST(UserDefaults, ASettingsPathThatIsNoRegularFileGivesTheDefaultsAndIsNeverWrittenThrough)
{
    struct Case {
        const char* what;
        // Puts the odd entry at `path` and may use the folder `outside` as a link's target.
        // Returns false if that failed, which ends the test.
        std::function<bool(const QString& path, const QString& outside)> make;
        bool keyIsSaved;        // as read
        QByteArray afterwards;  // what stands at the path after a change is written
    };
    const QByteArray stored = "[General]\nkeyIsSaved=true\n";
    // The rows end in two ways. The FIFO, the folder, the /dev/null link and the file one byte
    // over maxFileBytes stay as they were, and the change lives in memory only. The two links to
    // outside are replaced by a regular file: the dangling one yields just the new key, the other
    // also keeps keyIsSaved, read through the link beforehand.
    const Case cases[] = {
        {"a FIFO", [](const QString& p, const QString&) { return disk::makeFifo(p); }, false, "fifo"},
        {"a folder", [](const QString& p, const QString&) { return QDir().mkpath(p); }, false, "folder"},
        {"a link to /dev/null", [](const QString& p, const QString&) { return disk::makeLink(p, "/dev/null"); }, false,
         "link to /dev/null"},
        {"a huge sparse file",
         [](const QString& p, const QString&) { return disk::makeSparse(p, platform::Files::maxFileBytes + 1); }, false,
         "file of " + QByteArray::number(platform::Files::maxFileBytes + 1) + " bytes"},
        {"a dangling link to outside",
         [](const QString& p, const QString& o) { return disk::makeLink(p, o + "/escape.ini"); }, false,
         "file [General]\nkeyIsTerminals=true\n"},
        {"a link to a settings file outside",
         [&](const QString& p, const QString& o) {
             return disk::writeFile(o + "/real.ini", stored) && disk::makeLink(p, o + "/real.ini");
         },
         true, "file [General]\nkeyIsSaved=true\nkeyIsTerminals=true\n"},
    };
    for (const Case& c : cases) {
        QTemporaryDir temp;
        const QString path = temp.filePath("settings.ini");
        const QString outside = temp.filePath("outside");
        ASSERT_TRUE(QDir().mkpath(outside));
        ASSERT_TRUE(c.make(path, outside)) << c.what;
        // Taken after make(), which may itself have put real.ini there; from here on nothing
        // outside may change.
        const auto outsideBefore = disk::snapshot(outside);
        UserDefaults::useFileForTesting(path);
        {
            // Opening a FIFO for reading normally waits for a writer, so the read, the change and
            // the sync all happen while the watchdog is alive, and late() is asked last.
            const Watchdog watchdog(c.what, {path});
            UserDefaults& defaults = UserDefaults::standard();
            EXPECT_EQ(defaults.boolForKey(QStringLiteral("keyIsSaved")), c.keyIsSaved) << c.what;
            defaults.setBool(QStringLiteral("keyIsTerminals"), true);
            EXPECT_TRUE(defaults.boolForKey(QStringLiteral("keyIsTerminals"))) << c.what << ": kept for the session";
            defaults.sync();
            EXPECT_FALSE(watchdog.late()) << c.what;
        }
        // Leaves this path before its entry is inspected and before `temp` deletes the folder at
        // the end of the round.
        UserDefaults::useFileForTesting(QString());
        EXPECT_EQ(disk::describe(path), c.afterwards) << c.what;
        EXPECT_EQ(disk::snapshot(outside), outsideBefore) << c.what;
    }
}

} // namespace
