/*
 * Each character is handled by itself, so the text keeps its length and a carriage return with
 * line feed becomes two spaces.
 */
#include "model/FieldText.h"

namespace {

bool breaksAField(QChar c)
{
    switch (c.unicode()) {
    case '@':
    case '\n':
    case '\r':
    case '\v':
    case '\f':
    case 0x0085: // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

QString toFieldText(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        if (breaksAField(c))
            c = QLatin1Char(' ');
    return out;
}
