/*
 * Counts and cuts text at Qt's grapheme boundaries; the comment limit is tested in characters but
 * cut in UTF-16 units.
 */
#include "platform/Text.h"

#include <QTextBoundaryFinder>

namespace platform {

int characterCount(const QString& s)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString cutToUnits(const QString& s, int maxUnits)
{
    if (maxUnits <= 0)
        return QString();
    if (s.size() <= maxUnits)
        return s;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    finder.setPosition(maxUnits);
    // For two emoji of two units and maxUnits 3, position 3 splits the second, so the end moves
    // back to 2.
    const qsizetype end = finder.isAtBoundary() ? maxUnits : finder.toPreviousBoundary();
    return s.left(end < 0 ? 0 : end);
}

QString limitComment(const QString& s, int maxChars)
{
    // With maxChars 80, 41 such emoji stay whole despite their 82 units.
    if (characterCount(s) > maxChars)
        return cutToUnits(s, maxChars);
    return s;
}

} // namespace platform
