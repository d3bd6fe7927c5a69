#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include <locale.h>

namespace platform {

namespace {

// 2^63 is exactly representable; every double below it and at or above -2^63
// converts to int64 without overflow.
constexpr double wholeLimit = 9223372036854775808.0;

// The text as ASCII bytes; nullopt when it holds anything else (including
// NUL, which would end the text early for C functions).
std::optional<std::string> toAscii(QStringView s)
{
    std::string out;
    out.reserve(size_t(s.size()));
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u == 0 || u > 0x7f)
            return std::nullopt;
        out.push_back(char(u));
    }
    return out;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// strtod in the "C" locale, for the values std::from_chars reports as out of
// range (it leaves those unset, strtod rounds them to infinity or zero).
double strtodC(const std::string& text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

} // namespace

std::optional<int64_t> parseInt(QStringView s)
{
    const auto ascii = toAscii(s);
    if (!ascii || ascii->empty())
        return std::nullopt;
    const std::string& text = *ascii;
    size_t digitsAt = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (digitsAt == text.size())
        return std::nullopt;
    for (size_t i = digitsAt; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
    }
    // from_chars takes '-' but not '+'.
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last)
        return std::nullopt;
    return value;
}

std::optional<double> parseDouble(QStringView s)
{
    const auto ascii = toAscii(s);
    if (!ascii || ascii->empty())
        return std::nullopt;
    const std::string& text = *ascii;

    // The sign is ours: from_chars refuses '+' and hexadecimal prefixes, so
    // the body after the sign and prefix must not carry a sign of its own.
    size_t at = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        at = 1;
    }
    std::chars_format format = std::chars_format::general;
    if (text.size() - at >= 2 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        format = std::chars_format::hex;
        at += 2;
    }
    if (at == text.size() || text[at] == '+' || text[at] == '-')
        return std::nullopt;
    // After "0x" strtod wants hexadecimal digits; from_chars would also take
    // "inf" or "nan" there.
    if (format == std::chars_format::hex && !std::isxdigit(static_cast<unsigned char>(text[at]))
        && text[at] != '.')
        return std::nullopt;

    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value, format);
    if (ptr != last)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        return strtodC(text); // the whole text is a valid number; let strtod round it
    if (ec != std::errc())
        return std::nullopt;
    return negative ? -value : value;
}

QString formatDouble(double v)
{
    if (std::isnan(v))
        return QStringLiteral("nan");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");

    const double magnitude = std::abs(v);
    const bool plain = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v,
                                         plain ? std::chars_format::fixed
                                               : std::chars_format::scientific);
    if (ec != std::errc())
        return QStringLiteral("nan"); // cannot happen: the buffer is large enough
    QString out = QString::fromLatin1(buffer, ptr - buffer);
    if (plain && !out.contains(QLatin1Char('.')))
        out += QStringLiteral(".0");
    return out;
}

bool fitsWholeRange(double v) { return v >= -wholeLimit && v < wholeLimit; }

double clampToWholeRange(double v)
{
    if (std::isnan(v))
        return 0;
    return std::clamp(v, -wholeLimit, std::nextafter(wholeLimit, 0.0));
}

int64_t truncateToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= wholeLimit)
        return std::numeric_limits<int64_t>::max();
    if (v < -wholeLimit)
        return std::numeric_limits<int64_t>::min();
    return int64_t(v);
}

QString formatTruncated(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    return QString::number(qint64(truncateToInt(v)));
}

int clampToInt(double v, int lo, int hi)
{
    if (std::isnan(v) || v <= lo)
        return lo;
    if (v >= hi)
        return hi;
    return int(v); // lo < v < hi, so the truncation fits
}

} // namespace platform
