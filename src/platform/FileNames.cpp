#include "platform/FileNames.h"

#include <utility>

namespace platform {

namespace {

// Where the last extension starts (its full stop), or -1.
qsizetype extensionDot(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? dot : -1;
}

constexpr char16_t firstEscape = 0xDC80; // stands for the byte 0x80
constexpr char16_t lastEscape = 0xDCFF;

// The code point of the UTF-8 sequence at bytes[i], and its length; a length
// of 0 when no valid sequence starts there (overlong forms, surrogates and
// values beyond U+10FFFF are not valid).
std::pair<char32_t, qsizetype> utf8At(QByteArrayView bytes, qsizetype i)
{
    const auto lead = uchar(bytes[i]);
    qsizetype length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 2, point = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, point = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, point = lead & 0x07, least = 0x10000;
    if (length == 0 || i + length > bytes.size())
        return {0, 0};
    for (qsizetype k = 1; k < length; ++k) {
        const auto next = uchar(bytes[i + k]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        point = (point << 6) | (next & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return {0, 0};
    return {point, length};
}

void appendUtf8(QByteArray& bytes, char32_t point)
{
    if (point < 0x80) {
        bytes += char(point);
    } else if (point < 0x800) {
        bytes += char(0xC0 | (point >> 6));
        bytes += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        bytes += char(0xE0 | (point >> 12));
        bytes += char(0x80 | ((point >> 6) & 0x3F));
        bytes += char(0x80 | (point & 0x3F));
    } else {
        bytes += char(0xF0 | (point >> 18));
        bytes += char(0x80 | ((point >> 12) & 0x3F));
        bytes += char(0x80 | ((point >> 6) & 0x3F));
        bytes += char(0x80 | (point & 0x3F));
    }
}

// Whether the unit at i stands for a byte that is not UTF-8 (the low half of
// a surrogate pair is looked at together with its high half, before this).
bool isEscape(const QString& text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    return unit >= firstEscape && unit <= lastEscape;
}

bool isPairAt(const QString& text, qsizetype i)
{
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

} // namespace

bool isAcceptableFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        // Control characters include NUL, line breaks and the C1 range.
        if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString lastExtension(const QString& fileName)
{
    const qsizetype dot = extensionDot(fileName);
    return dot < 0 ? QString() : fileName.mid(dot + 1);
}

QString withoutLastExtension(const QString& fileName)
{
    const qsizetype dot = extensionDot(fileName);
    return dot < 0 ? fileName : fileName.left(dot);
}

QString pathFromNative(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const auto byte = uchar(bytes[i]);
        if (byte < 0x80) {
            text += QChar(byte);
            ++i;
        } else if (const auto [point, length] = utf8At(bytes, i); length > 0) {
            text += QString::fromUcs4(&point, 1);
            i += length;
        } else {
            text += QChar(char16_t(firstEscape + (byte - 0x80)));
            ++i;
        }
    }
    return text;
}

QByteArray nativePath(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (isPairAt(path, i)) {
            appendUtf8(bytes, QChar::surrogateToUcs4(path[i], path[i + 1]));
            ++i;
        } else if (isEscape(path, i)) {
            bytes += char(0x80 + (path[i].unicode() - firstEscape));
        } else if (path[i].isSurrogate()) {
            appendUtf8(bytes, QChar::ReplacementCharacter); // as Qt writes any other lone half
        } else {
            appendUtf8(bytes, path[i].unicode());
        }
    }
    return bytes;
}

QString displayName(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isPairAt(shown, i))
            ++i;
        else if (isEscape(shown, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace platform
