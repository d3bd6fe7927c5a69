/*
 * Checks how palette colours travel between stored text, the user entries and the colours in use.
 * resetColors and loadColors fill the dark and light user entries from settings text, and
 * applyTheme is the separate step that copies one side of each pair into the current colours. The
 * tests walk two tables of pointers to these static colours and paint them with distinct markers
 * beforehand, so that a colour left alone can be told from one that was written. Because the
 * colours belong to the whole process, the fixture saves them before a test and puts them back
 * afterwards.
 */
#include "render/MColors.h"

#include "platform/UserDefaults.h"
#include "support/TempDefaults.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <vector>

using platform::RGBA;
using platform::UserDefaults;

namespace {

// The fallback of parseColor for a missing value and for a part that is not a number from 0 to
// 255.
const RGBA gray{0.5, 0.5, 0.5, 1};
// The other fallback, for text with fewer than three parts. Keeping the two apart lets a test tell
// which check rejected the text.
const RGBA red{1, 0, 0, 1};

// The twenty user palette entries, their keys and stored defaults.
struct UserEntry {
    // Points at the static colour itself, so the loops can both paint it and read it back.
    RGBA* colour;
    const char* key;
    // The exact text resetColors has to store: three channels on the 0 to 255 scale, with a
    // decimal, joined by #.
    const char* stored;
};

// Most dark and light defaults are equal; just the tags and text entries differ. Tests that must
// notice a dark and light mix-up therefore paint markers over these values first.
const UserEntry userEntries[] = {
    {&MColors::colorNDark, "keyColorNDark", "0.0#145.0#234.0"},
    {&MColors::colorNLight, "keyColorNLight", "0.0#145.0#234.0"},
    {&MColors::colorL1Dark, "keyColorL1Dark", "209.0#106.0#68.0"},
    {&MColors::colorL1Light, "keyColorL1Light", "209.0#106.0#68.0"},
    {&MColors::colorL2Dark, "keyColorL2Dark", "87.0#105.0#141.0"},
    {&MColors::colorL2Light, "keyColorL2Light", "87.0#105.0#141.0"},
    {&MColors::colorL3Dark, "keyColorL3Dark", "164.0#160.0#217.0"},
    {&MColors::colorL3Light, "keyColorL3Light", "164.0#160.0#217.0"},
    {&MColors::colorPlusDark, "keyColorPlusDark", "240.0#0.0#0.0"},
    {&MColors::colorPlusLight, "keyColorPlusLight", "240.0#0.0#0.0"},
    {&MColors::colorNegativeDark, "keyColorNegativeDark", "0.0#191.0#165.0"},
    {&MColors::colorNegativeLight, "keyColorNegativeLight", "0.0#191.0#165.0"},
    {&MColors::colorPEDark, "keyColorPEDark", "255.0#215.0#60.0"},
    {&MColors::colorPELight, "keyColorPELight", "255.0#215.0#60.0"},
    {&MColors::colorCommentDark, "keyColorCommentDark", "131.0#174.0#121.0"},
    {&MColors::colorCommentLight, "keyColorCommentLight", "131.0#174.0#121.0"},
    {&MColors::colorTagsDark, "keyColorTagsDark", "39.0#250.0#180.0"},
    {&MColors::colorTagsLight, "keyColorTagsLight", "40.0#145.0#145.0"},
    {&MColors::colorTextDark, "keyColorTextDark", "249.0#255.0#146.0"},
    {&MColors::colorTextLight, "keyColorTextLight", "40.0#40.0#40.0"},
};

// Each current colour with the dark and light entries it is taken from.
struct ThemePair {
    // Writable, since tests paint markers over it; the two sources below are const because they
    // are read through this table and never written.
    RGBA* current;
    const RGBA* dark;
    const RGBA* light;
};

// Ten pairs are backed by user entries. Background, inside label, element and guides have no key
// in the table above, so they take part in applying a theme but not in saving or loading.
const ThemePair themePairs[] = {
    {&MColors::colorBackground, &MColors::colorBackgroundDark, &MColors::colorBackgroundLight},
    {&MColors::colorN, &MColors::colorNDark, &MColors::colorNLight},
    {&MColors::colorL1, &MColors::colorL1Dark, &MColors::colorL1Light},
    {&MColors::colorL2, &MColors::colorL2Dark, &MColors::colorL2Light},
    {&MColors::colorL3, &MColors::colorL3Dark, &MColors::colorL3Light},
    {&MColors::colorPlus, &MColors::colorPlusDark, &MColors::colorPlusLight},
    {&MColors::colorNegative, &MColors::colorNegativeDark, &MColors::colorNegativeLight},
    {&MColors::colorPE, &MColors::colorPEDark, &MColors::colorPELight},
    {&MColors::colorComment, &MColors::colorCommentDark, &MColors::colorCommentLight},
    {&MColors::colorTags, &MColors::colorTagsDark, &MColors::colorTagsLight},
    {&MColors::colorText, &MColors::colorTextDark, &MColors::colorTextLight},
    {&MColors::colorLabelInside, &MColors::colorLabelInsideDark, &MColors::colorLabelInsideLight},
    {&MColors::colorElement, &MColors::colorElementDark, &MColors::colorElementLight},
    {&MColors::colorGuides, &MColors::colorGuidesDark, &MColors::colorGuidesLight},
};

std::vector<RGBA*> allMutableColours()
{
    // Current colours first, then the user entries. SetUp and TearDown each call this and match
    // the values by position, so the order must not vary between calls.
    std::vector<RGBA*> all;
    for (const auto& p : themePairs)
        all.push_back(p.current);
    for (const auto& e : userEntries)
        all.push_back(e.colour);
    return all;
}

// Keeps the process-wide colours and the settings of one test from leaking
// into the next.
class MColorsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Copies the values, not the pointers, as the test is about to overwrite what they point
        // at.
        for (RGBA* c : allMutableColours())
            m_saved.push_back(*c);
    }
    void TearDown() override
    {
        // Walks the saved values in step with a second call of allMutableColours; both lists have
        // the same length and order.
        auto it = m_saved.begin();
        for (RGBA* c : allMutableColours())
            *c = *it++;
    }

    // A distinct colour per index, equal to no palette value.
    static RGBA marker(int i) { return RGBA::fromRgb255(1 + i, 2 + i, 3 + i); }

    // Built with the fixture, so it exists before SetUp runs and until after TearDown. Its path is
    // where the reset test looks for the written file.
    TempDefaults m_defaults;
    std::vector<RGBA> m_saved;
};

TEST_F(MColorsTest, ParseColor)
{
    // The text is split at # with empty parts dropped, and the first three parts count. "#12##34#"
    // leaves 12 and 34, which is too few and gives red; "10#20#30#x" gives a colour because the
    // fourth part is not looked at. A part outside 0 to 255, or one with spaces or a decimal
    // comma, gives gray.
    const struct {
        const char* name;
        // An absent value is kept distinct from a text, as it is when a key was never stored.
        std::optional<QString> text;
        RGBA expected;
    } cases[] = {
        {"nothing stored", std::nullopt, gray},
        {"empty", QString(), gray},
        {"pure red", QStringLiteral("255.0#0.0#0.0"), RGBA{1, 0, 0, 1}},
        {"black", QStringLiteral("0.0#0.0#0.0"), RGBA{0, 0, 0, 1}},
        {"whole numbers", QStringLiteral("0#145#234"), RGBA::fromRgb255(0, 145, 234)},
        {"fractional", QStringLiteral("127.5#127.5#127.5"), RGBA{0.5, 0.5, 0.5, 1}},
        {"one part", QStringLiteral("12"), red},
        {"two parts", QStringLiteral("12#34"), red},
        {"only separators", QStringLiteral("###"), red},
        {"two parts among separators", QStringLiteral("#12##34#"), red},
        {"leading #", QStringLiteral("#10#20#30"), RGBA::fromRgb255(10, 20, 30)},
        {"trailing #", QStringLiteral("10#20#30#"), RGBA::fromRgb255(10, 20, 30)},
        {"doubled #", QStringLiteral("10##20###30"), RGBA::fromRgb255(10, 20, 30)},
        {"four parts: the fourth ignored", QStringLiteral("10#20#30#40"), RGBA::fromRgb255(10, 20, 30)},
        {"ignored fourth part need not be a number", QStringLiteral("10#20#30#x"),
         RGBA::fromRgb255(10, 20, 30)},
        {"limits", QStringLiteral("0#255#255.0"), RGBA{0, 1, 1, 1}},
        {"above 255", QStringLiteral("256#0#0"), gray},
        {"just above 255", QStringLiteral("0#0#255.00001"), gray},
        {"below 0", QStringLiteral("-1#0#0"), gray},
        {"negative zero is in range", QStringLiteral("-0#0#0"), RGBA{0, 0, 0, 1}},
        {"not a number", QStringLiteral("abc#0#0"), gray},
        {"nan", QStringLiteral("nan#0#0"), gray},
        {"nan last", QStringLiteral("0#0#NaN"), gray},
        {"inf", QStringLiteral("0#inf#0"), gray},
        {"-inf", QStringLiteral("0#-inf#0"), gray},
        {"leading space", QStringLiteral(" 12#0#0"), gray},
        {"trailing space", QStringLiteral("12#0#0 "), gray},
        {"comma decimal", QStringLiteral("12,5#0#0"), gray},
        {"exponent form", QStringLiteral("1e2#0#0"), RGBA::fromRgb255(100, 0, 0)},
    };
    for (const auto& c : cases) {
        const RGBA got = MColors::parseColor(c.text);
        EXPECT_EQ(got, c.expected) << c.name << ": " << got.r << " " << got.g << " " << got.b << " " << got.a;
    }
}

TEST_F(MColorsTest, ColorToString)
{
    // Channels are scaled by 255 and written with a decimal even when whole, so 0.5 becomes 127.5
    // and 1 becomes 255.0. Alpha is dropped, which means it cannot be restored from the text.
    const struct {
        RGBA colour;
        const char* expected;
    } cases[] = {
        {RGBA::fromRgb255(40, 145, 145), "40.0#145.0#145.0"}, // default light tags
        {RGBA{0.5, 0.5, 0.5, 1}, "127.5#127.5#127.5"},
        {RGBA{1, 0, 0, 1}, "255.0#0.0#0.0"},
        {RGBA{0, 0, 0, 0.25}, "0.0#0.0#0.0"}, // no alpha
    };
    for (const auto& c : cases)
        EXPECT_EQ(MColors::colorToString(c.colour).toStdString(), c.expected);
}

TEST_F(MColorsTest, EveryHalfStepRoundTripsExactly)
{
    // Counts in whole numbers and halves them, so the values 0, 0.5, up to 255 are exact in binary
    // and the loop gathers no rounding error.
    for (int twice = 0; twice <= 510; ++twice) {
        const double v = twice / 2.0;
        // The middle channel runs the other way: v = 0.5 gives 0.5, 254.5 and 0.5.
        const QString text = MColors::colorToString(RGBA::fromRgb255(v, 255 - v, v));
        const RGBA back = MColors::parseColor(text);
        ASSERT_EQ(back, RGBA::fromRgb255(v, 255 - v, v)) << text.toStdString();
        // Converting back to text must not drift either, so saving a loaded colour again leaves
        // the setting unchanged.
        ASSERT_EQ(MColors::colorToString(back), text);
    }
}

TEST_F(MColorsTest, ResetColorsWritesDefaultsAndFlagsButKeepsCurrentColours)
{
    // User entries take markers 0 to 19 and current colours 100 to 113. The two ranges do not
    // meet, so a value copied from one group to the other is noticed.
    for (int i = 0; const auto& e : userEntries)
        *e.colour = marker(i++);
    for (int i = 0; const auto& p : themePairs)
        *p.current = marker(100 + i++);

    MColors::resetColors();

    UserDefaults& defaults = UserDefaults::standard();
    for (const char* flag : {"keyIsSaved", "keyIsAlignment", "keyIsTerminals"})
        EXPECT_TRUE(defaults.boolForKey(QString::fromLatin1(flag))) << flag;
    for (const auto& e : userEntries) {
        EXPECT_EQ(defaults.stringForKey(QString::fromLatin1(e.key)), QString::fromLatin1(e.stored))
            << e.key;
        // The colour in memory must agree with the text just stored, without a call of loadColors.
        EXPECT_EQ(*e.colour, MColors::parseColor(QString::fromLatin1(e.stored))) << e.key;
    }
    // A reset stops at the user entries; the markers survive here because applyTheme has not run.
    for (int i = 0; const auto& p : themePairs)
        EXPECT_EQ(*p.current, marker(100 + i++));

    // Those 23 keys and nothing else reach the file.
    defaults.sync();
    // Opens the ini file through a separate QSettings, after the sync, so the count is of what was
    // really written.
    const QSettings file(m_defaults.filePath(), QSettings::IniFormat);
    // Twenty palette keys and the three flags checked above.
    EXPECT_EQ(file.allKeys().size(), 23);
}

TEST_F(MColorsTest, LoadColorsReadsEveryKeyAndMissingOnesAsGray)
{
    UserDefaults& defaults = UserDefaults::standard();
    // Stores a different colour under each key, so a key read into the wrong entry shows up.
    for (int i = 0; const auto& e : userEntries)
        defaults.setString(QString::fromLatin1(e.key), MColors::colorToString(marker(i++)));
    // The three entries changed here cover the ways a stored value can fail: no key, too few
    // parts, and a part that is not a finite number.
    defaults.remove(QStringLiteral("keyColorL2Light"));                          // missing
    defaults.setString(QStringLiteral("keyColorPEDark"), QStringLiteral("1#2"));  // too short
    defaults.setString(QStringLiteral("keyColorTagsDark"), QStringLiteral("nan#0#0"));
    for (int i = 0; const auto& p : themePairs)
        *p.current = marker(100 + i++);

    MColors::loadColors();

    for (int i = 0; const auto& e : userEntries) {
        const QString key = QString::fromLatin1(e.key);
        const RGBA expected = key == QLatin1String("keyColorL2Light")    ? gray
                              : key == QLatin1String("keyColorPEDark")   ? red
                              : key == QLatin1String("keyColorTagsDark") ? gray
                                                                         : marker(i);
        EXPECT_EQ(*e.colour, expected) << e.key;
        // Advanced at the end of the body, not inside marker(i): the conditional skips that branch
        // for the three damaged entries, and the later markers would then be off.
        ++i;
    }
    // The current colours wait for the next theme.
    for (int i = 0; const auto& p : themePairs)
        EXPECT_EQ(*p.current, marker(100 + i++));
}

TEST_F(MColorsTest, ApplyThemeCopiesExactlyTheFourteenCurrentColours)
{
    // Makes the dark and light side of each user pair differ. With the defaults, colorNDark and
    // colorNLight are equal and taking the wrong side would go unnoticed; here they are markers 0
    // and 1.
    for (int i = 0; const auto& e : userEntries)
        *e.colour = marker(i++);
    for (bool isDark : {true, false}) {
        SCOPED_TRACE(isDark ? "dark" : "light");
        // Painted again in each pass, so the light pass cannot succeed on values the dark pass
        // left behind.
        for (int i = 0; const auto& p : themePairs)
            *p.current = marker(100 + i++);

        MColors::applyTheme(isDark);

        for (const auto& p : themePairs)
            EXPECT_EQ(*p.current, isDark ? *p.dark : *p.light);
        // Applying a theme reads the user entries and must leave them as they were.
        for (int i = 0; const auto& e : userEntries)
            EXPECT_EQ(*e.colour, marker(i++)) << e.key;
    }
}

} // namespace
