/*
 * Feeds tables of strings to characterCount, cutToUnits and limitComment and compares each result
 * with the one in its row. The strings mix plain letters with characters that take several UTF-16
 * units, because the functions differ in what they measure: characters for counting, units for
 * cutting. Most rows carry a name, printed on failure to tell which case broke.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString emoji = QString::fromUtf16(u"\U0001F600");          // one character, two units
const QString eAcute = QString::fromUtf16(u"e\u0301");            // e + combining acute
// Four units: two code points, each a surrogate pair. A cut that only looked out for surrogate
// pairs could still halve it.
const QString flag = QString::fromUtf16(u"\U0001F1E9\U0001F1EA"); // regional indicators D E

TEST(Text, CharacterCountCountsGraphemes)
{
    const struct {
        QString text;
        int expected;
    } cases[] = {
        {QString(), 0},
        {QStringLiteral("abc"), 3},
        {emoji, 1},
        {emoji.repeated(3), 3},
        {eAcute + QStringLiteral("x"), 2},
        {flag, 1},
        {QStringLiteral("a\r\nb"), 3}, // CR LF is one character
    };
    for (const auto& c : cases)
        EXPECT_EQ(characterCount(c.text), c.expected) << c.text.toStdString();
}

TEST(Text, CutToUnitsNeverSplitsACharacter)
{
    // The limit is in units, and a character that does not fit whole is dropped. Two flags take 8
    // units, so a limit of 6 falls between the halves of the second and leaves 4 units, one flag.
    const struct {
        const char* name;
        QString text;
        int maxUnits;
        QString expected;
    } cases[] = {
        {"short enough", QStringLiteral("abc"), 5, QStringLiteral("abc")},
        {"exact", QStringLiteral("abc"), 3, QStringLiteral("abc")},
        {"plain cut", QStringLiteral("abcdef"), 4, QStringLiteral("abcd")},
        {"zero", QStringLiteral("abc"), 0, QString()},
        {"negative", QStringLiteral("abc"), -1, QString()},
        {"inside a surrogate pair", QStringLiteral("a") + emoji, 2, QStringLiteral("a")},
        {"after a surrogate pair", QStringLiteral("a") + emoji + QStringLiteral("b"), 3,
         QStringLiteral("a") + emoji},
        {"inside a combining sequence", QStringLiteral("x") + eAcute, 2, QStringLiteral("x")},
        {"inside a flag", flag + flag, 6, flag},
        {"first character too long", emoji, 1, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cutToUnits(c.text, c.maxUnits), c.expected) << c.name;
}

TEST(Text, LimitComment)
{
    // The limit of 80 is tested in characters but the cut is made in units: 50 emoji pass although
    // they take 100 units, while 81 are cut to 80 units, which is 40 emoji.
    const QString ascii81 = QString(81, QLatin1Char('a'));
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"81 letters keep 80", ascii81, ascii81.left(80)},
        {"80 letters stay", ascii81.left(80), ascii81.left(80)},
        {"50 emoji (100 units) stay", emoji.repeated(50), emoji.repeated(50)},
        {"81 emoji keep 40 whole ones", emoji.repeated(81), emoji.repeated(40)},
        {"empty", QString(), QString()},
    };
    for (const auto& c : cases) {
        const QString limited = limitComment(c.text, 80);
        EXPECT_EQ(limited, c.expected) << c.name;
        // Whatever is kept is still valid UTF-16 (no lone surrogate).
        EXPECT_EQ(QString::fromUtf8(limited.toUtf8()), limited) << c.name;
    }
}

} // namespace
