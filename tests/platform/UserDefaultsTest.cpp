#include "platform/UserDefaults.h"

#include "support/TempDefaults.h"

#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

using platform::UserDefaults;

namespace {

TEST(UserDefaults, MissingKeysReadFalseAndAbsent)
{
    TempDefaults temp;
    UserDefaults& defaults = UserDefaults::standard();
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("keyIsSaved")));
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("keyColorNDark")), std::nullopt);
}

TEST(UserDefaults, ValuesSurviveReopeningTheFile)
{
    const QString colour = QStringLiteral("127.5#127.5#127.5");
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
    defaults.remove(QString()); // not "every key"
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("b")), QStringLiteral("2"));
}

TEST(UserDefaults, EachTempDefaultsStartsEmpty)
{
    {
        TempDefaults first;
        UserDefaults::standard().setBool(QStringLiteral("keyIsSaved"), true);
    }
    TempDefaults second;
    EXPECT_FALSE(UserDefaults::standard().boolForKey(QStringLiteral("keyIsSaved")));
}

} // namespace
