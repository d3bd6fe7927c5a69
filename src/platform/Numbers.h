#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace platform {

// Strict integer field: an optional '+' or '-' followed by one or more ASCII
// digits, nothing else (no white space), within the int64 range.
std::optional<int64_t> parseInt(QStringView s);

// Strict floating-point field: the whole text must be one number in the forms
// C's strtod reads in the "C" locale, whatever the process locale:
//   [+-] digits [. digits] [e|E [+-] digits], also ".5" and "5.";
//   [+-] hexadecimal "0x1.8p3" (the binary exponent is optional);
//   [+-] "inf", "infinity", "nan", "nan(chars)", in any letter case.
// No leading or trailing white space. A decimal too large for a double reads
// as +-infinity and one too small as zero (or the nearest subnormal), as
// strtod gives them. Infinities and NaN are returned as written; callers that
// need finite values check for them.
std::optional<double> parseDouble(QStringView s);

// The shortest text that reads back as exactly v.
// Plain notation when 1e-4 <= |v| < 1e16 (or v is zero), always with a
// fractional part: 2 -> "2.0", -0.0 -> "-0.0", 127.5 -> "127.5".
// Otherwise exponent notation with a signed, at least two-digit exponent:
// 1e16 -> "1e+16", 0.00001 -> "1e-05", 1.5e300 -> "1.5e+300".
// NaN -> "nan", infinities -> "inf" and "-inf".
QString formatDouble(double v);

// v truncated toward zero and written as an integer: -0.5 -> "0",
// 2.9 -> "2", -2.9 -> "-2". Non-finite values give "0"; values beyond the
// int64 range are clamped to it.
QString formatTruncated(double v);

// v truncated toward zero, clamped to the int64 range; NaN gives 0 and the
// infinities give the range's ends. Never undefined behaviour.
int64_t truncateToInt(double v);

// Whether v is finite and its integer part fits the int64 range: the values
// formatTruncated writes as they are truncated, which read back.
bool fitsWholeRange(double v);

// v brought into that range: NaN gives 0, anything beyond it the nearest end.
double clampToWholeRange(double v);

// v truncated toward zero and clamped to [lo, hi]; NaN gives lo.
// Expects lo <= hi.
int clampToInt(double v, int lo, int hi);

} // namespace platform
