#pragma once

#include <QString>

namespace platform {

// The number of user-perceived characters (grapheme clusters): an emoji, a
// flag or a letter with combining marks counts as one.
int characterCount(const QString& s);

// The longest prefix of s of at most maxUnits UTF-16 code units that ends on a
// character (grapheme cluster) boundary, so a surrogate pair or a combining
// sequence is never split. maxUnits <= 0 gives the empty text.
QString cutToUnits(const QString& s, int maxUnits);

// A comment limit: when s holds more than maxChars characters it is cut to at
// most maxChars UTF-16 units on a character boundary; otherwise it is returned
// unchanged. (81 ASCII letters keep 80; 81 emoji of two units keep 40.)
QString limitComment(const QString& s, int maxChars);

} // namespace platform
