#pragma once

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

} // namespace platform
