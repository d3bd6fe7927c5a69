#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// Standard base64 alphabet with '=' padding and no line breaks.
QByteArray base64Encode(const QByteArray& data);

// Reads base64 that may be broken into lines or padded with spaces: every
// character outside the alphabet (A-Z a-z 0-9 + / =) is skipped first. What
// remains must be whole groups of four characters with at most two '=' and
// only at the very end; otherwise the text is refused (nullopt), so a
// truncated text never decodes to a part of the data. Empty input gives an
// empty array.
std::optional<QByteArray> base64Decode(QByteArrayView text);

// Strict UTF-8: nullopt when any byte sequence is invalid or incomplete
// (QString::fromUtf8 would silently put replacement characters there).
// A leading byte order mark is dropped.
std::optional<QString> decodeUtf8Strict(QByteArrayView bytes);

} // namespace platform
