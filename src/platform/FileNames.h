#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// Whether a name the user typed can be used as one file name directly inside
// a folder: not empty, not "." or "..", and free of the path separator, NUL
// and every other control character. Such a name never selects another
// folder, whatever is appended to it.
bool isAcceptableFileName(const QString& name);

// The part of a file name after its last full stop ("txt" of "a.b.txt"),
// case kept; empty when there is none. A name whose only full stop is its
// first character (".txt", ".profile") is a hidden name without extension.
QString lastExtension(const QString& fileName);

// The file name without its last extension and its full stop ("a.b" of
// "a.b.txt"); the whole name when it has no extension.
QString withoutLastExtension(const QString& fileName);

// Paths as the system holds them, bytes, and as the application holds them,
// QStrings. A name may hold bytes that are not UTF-8: each such byte (0x80 to
// 0xFF) stands in the QString as the lone surrogate U+DC80 to U+DCFF, which
// no UTF-8 text decodes to, so every byte string has exactly one QString and
// comes back from it unchanged. UTF-8 paths are their plain text.
QString pathFromNative(QByteArrayView bytes);
QByteArray nativePath(const QString& path);

// A name to show: each byte that is not UTF-8 becomes U+FFFD.
QString displayName(const QString& name);

} // namespace platform
