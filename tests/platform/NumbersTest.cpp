/*
 * Pins down the conversions between text and numbers: parsing that reads the whole string or
 * returns nullopt, shortest formatting of doubles, and conversion of doubles to integers that
 * saturates instead of overflowing. The tests are mainly tables of input and expected result. For
 * the finite texts it accepts, parseDouble is compared with strtod itself, and formatDouble is
 * tied to parseDouble by a round trip. One test changes the process-wide numeric locale and has to
 * restore it on each way out.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

using namespace platform;

namespace {

constexpr int64_t int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t int64Min = std::numeric_limits<int64_t>::min();

TEST(Numbers, ParseInt)
{
    // The negative range reaches one further than the positive: 9223372036854775808 is refused,
    // yet the same digits after a minus are int64Min. Reading the digits into an int64 first and
    // negating afterwards would lose that value.
    const struct {
        const char16_t* text;
        std::optional<int64_t> expected;
    } cases[] = {
        {u"0", 0},
        {u"42", 42},
        {u"-42", -42},
        {u"+5", 5},
        {u"007", 7},
        {u"-0", 0},
        {u"9223372036854775807", int64Max},
        {u"-9223372036854775808", int64Min},
        {u"9223372036854775808", std::nullopt}, // beyond int64
        {u"-9223372036854775809", std::nullopt},
        {u"", std::nullopt},
        {u"-", std::nullopt},
        {u"+", std::nullopt},
        {u"+-5", std::nullopt},
        {u"--5", std::nullopt},
        {u" 5", std::nullopt},
        {u"5 ", std::nullopt},
        {u"5\r", std::nullopt},
        {u"1.0", std::nullopt},
        {u"1e3", std::nullopt},
        {u"0x10", std::nullopt},
        {u"\u0663", std::nullopt}, // ARABIC-INDIC DIGIT THREE
        {u"\uFF15", std::nullopt}, // FULLWIDTH DIGIT FIVE
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(parseInt(text), c.expected) << "\"" << text.toStdString() << "\"";
    }
    // The literal is split so that the escape is not read as octal \03. QStringLiteral keeps the
    // full length, so a parser that stopped at the NUL would return 12 here.
    EXPECT_EQ(parseInt(QStringLiteral("12\0" "3")), std::nullopt) << "embedded NUL";
}

TEST(Numbers, ParseDoubleAcceptsWhatStrtodReadsWhole)
{
    // Hexadecimal texts are read as strtod reads them, with a binary exponent after p: 0X1.8P1 is
    // 1.5 * 2 = 3, and 0x.8 is 8/16 = 0.5.
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"2.0", 2.0},
        {"-37.5", -37.5},
        {"+5", 5.0},
        {"127.5", 127.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1E+3", 1000.0},
        {"-2.5e-3", -0.0025},
        {"0.1", 0.1},
        {"007", 7.0},
        {"0x1p3", 8.0},
        {"0X1.8P1", 3.0},
        {"-0x10", -16.0},
        {"0x.8", 0.5},
        {"4e-320", 4e-320}, // subnormal
        {"1e-400", 0.0},    // underflows to zero, as strtod gives it
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = parseDouble(QString::fromLatin1(c.text));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(*value, c.expected);
        // The same value strtod reads in the "C" locale.
        EXPECT_EQ(*value, std::strtod(c.text, nullptr));
    }
    const auto negativeZero = parseDouble(u"-0.0");
    ASSERT_TRUE(negativeZero.has_value());
    // -0.0 compares equal to 0.0, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(*negativeZero));
}

TEST(Numbers, ParseDoubleInfinityAndNan)
{
    const struct {
        const char* text;
        bool isNan;
        double infinity;
    } cases[] = {
        {"inf", false, HUGE_VAL},
        {"-INF", false, -HUGE_VAL},
        {"+Infinity", false, HUGE_VAL},
        {"1e400", false, HUGE_VAL}, // overflow reads as infinity, as with strtod
        {"-1e400", false, -HUGE_VAL},
        {"nan", true, 0},
        {"NaN", true, 0},
        {"-nan", true, 0},
        {"nan(123)", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto value = parseDouble(QString::fromLatin1(c.text));
        ASSERT_TRUE(value.has_value());
        // NaN is unequal even to itself, so it needs isnan; the infinity column is unused in those
        // rows.
        if (c.isNan)
            EXPECT_TRUE(std::isnan(*value));
        else
            EXPECT_EQ(*value, c.infinity);
    }
}

TEST(Numbers, ParseDoubleRefusesEverythingElse)
{
    // strtod would accept a prefix of many of these: "1e" as 1, "0x" as 0, "infinit" as infinity.
    // It also skips leading blanks, so checking that it consumed everything would not by itself
    // refuse " 2.0".
    const char16_t* cases[] = {
        u"", u" 2.0", u"2.0 ", u"2.0\r", u"\t1", u"2,5", u"1e", u"1e+", u"e5", u".", u"-", u"+",
        u"+-1", u"-+1", u"--1", u"0x", u"0x-1", u"0x+1", u"0xinf", u"0xp1", u"1p3", u"infinit",
        u"in", u"nanx", u"abc", u"1.0.0", u"1_000", u"\u0661", u"\uFF11.0", u"1.0f", u"0b101",
    };
    for (const char16_t* c : cases) {
        const QString text = QString::fromUtf16(c);
        EXPECT_EQ(parseDouble(text), std::nullopt) << "\"" << text.toStdString() << "\"";
    }
    EXPECT_EQ(parseDouble(QStringLiteral("1\0" "5")), std::nullopt) << "embedded NUL";
}

TEST(Numbers, ParseDoubleIgnoresTheProcessLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because a later setlocale call may overwrite the buffer the pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    // Any locale with a decimal comma will do; skip when none is installed.
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"}) {
        // On a match the loop leaves the comma locale in force for the checks below.
        if (std::setlocale(LC_NUMERIC, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            comma = true;
            break;
        }
    }
    if (!comma) {
        // Restored before the skip, which returns from the test: a locale tried above may have
        // been set even though its decimal point was no comma.
        std::setlocale(LC_NUMERIC, saved.c_str());
        GTEST_SKIP() << "no decimal-comma locale installed";
    }
    // EXPECT and not ASSERT, so that a failure still goes on to restore the locale.
    EXPECT_EQ(parseDouble(u"2.5"), 2.5);
    EXPECT_EQ(parseDouble(u"2,5"), std::nullopt);
    EXPECT_EQ(parseDouble(u"1e400"), HUGE_VAL);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Numbers, FormatDoubleIsShortestWithAFraction)
{
    // Plain notation runs from 0.0001 to just below 1e16 and gives whole numbers a ".0"; outside
    // it the exponent has a sign and at least two digits, and no ".0" is added. Zero keeps its
    // sign, NaN loses it.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {2, "2.0"},
        {-37.5, "-37.5"},
        {0, "0.0"},
        {-0.0, "-0.0"},
        {127.5, "127.5"},
        {0.1, "0.1"},
        {145, "145.0"},
        {1.0 / 3, "0.3333333333333333"},
        {123456.789, "123456.789"},
        {0.0001, "0.0001"},
        {0.00015, "0.00015"},
        {9999999999999998, "9999999999999998.0"}, // last plain value below 1e16
        {1e16, "1e+16"},
        {0.00001, "1e-05"},
        {-1.5e300, "-1.5e+300"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "nan"},
        {HUGE_VAL, "inf"},
        {-HUGE_VAL, "-inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatDouble(c.value).toStdString(), c.expected) << c.expected;
    }
}

TEST(Numbers, FormattedDoublesReadBackExactly)
{
    // 0.2 + 0.1 is 0.30000000000000004, which needs 17 significant digits; cut to 15 it would read
    // back as 0.3. The values around 1e-5 and 1e16 lie on both sides of the switch to exponents.
    const double values[] = {0.1, 0.2 + 0.1, 1.0 / 3, 2.0 / 3 * 255, 1e-4, 1e-5, 9.87654321e15, 1e16,
                             1.7976931348623157e308, 4.9e-324, -2.5e-300, 255.0 * 127.5 / 255};
    for (double v : values) {
        SCOPED_TRACE(v);
        const auto back = parseDouble(formatDouble(v));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, v);
    }
}

TEST(Numbers, FormatTruncated)
{
    // Truncation goes toward zero, and -0.5 leaves no minus behind. Finite values out of range
    // saturate, but infinities give "0", unlike in truncateToInt.
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {-0.5, "0"},
        {-0.0, "0"},
        {2.9, "2"},
        {-2.9, "-2"},
        {30.0, "30"},
        {1e300, "9223372036854775807"},
        {-1e300, "-9223372036854775808"},
        {9223372036854775808.0, "9223372036854775807"},
        {-9223372036854775808.0, "-9223372036854775808"},
        {std::nan(""), "0"},
        {HUGE_VAL, "0"},
        {-HUGE_VAL, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTruncated(c.value).toStdString(), c.expected) << c.value;
}

TEST(Numbers, TruncateToIntNeverOverflows)
{
    // Casting an out-of-range double to int64 is undefined, so the range must be settled before
    // the cast. int64Max has no exact double and rounds up to 2^63, so comparing with value <=
    // double(int64Max) would let 2^63 through.
    const struct {
        double value;
        int64_t expected;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {9223372036854774784.0, 9223372036854774784}, // largest double below 2^63
        {9223372036854775808.0, int64Max},
        {-9223372036854775808.0, int64Min},
        {-9223372036854777856.0, int64Min}, // next double below -2^63
        {HUGE_VAL, int64Max},
        {-HUGE_VAL, int64Min},
        {std::nan(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(truncateToInt(c.value), c.expected) << c.value;
}

TEST(Numbers, ClampToInt)
{
    // NaN gives the lower bound, here 2. Fractions are cut toward zero, so -2.5 becomes -2, and
    // 3e9 must be limited before it is narrowed to int.
    const struct {
        double value;
        int lo, hi, expected;
    } cases[] = {
        {2.9, 0, 3, 2},  {3.9, 0, 3, 3},     {-0.5, 0, 3, 0}, {-1, 0, 3, 0},
        {4, 0, 3, 3},    {1e300, 0, 5, 5},   {-1e300, 0, 5, 0}, {HUGE_VAL, 0, 5, 5},
        {std::nan(""), 2, 5, 2},  {-2.5, -5, 5, -2},
        {3e9, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampToInt(c.value, c.lo, c.hi), c.expected) << c.value;
}

} // namespace
