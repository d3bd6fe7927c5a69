#pragma once

#include <QString>

namespace platform {

// Whether a name the user typed can be used as one file name directly inside
// a folder: not empty, not "." or "..", and free of the path separator, NUL
// and every other control character. Such a name never selects another
// folder, whatever is appended to it.
bool isAcceptableFileName(const QString& name);

} // namespace platform
