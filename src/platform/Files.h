#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The application's files: its document folder, and the few file operations
// every caller must do the same way.
namespace platform::Files {

// The folder of the user's circuits, absolute and clean: the folder set for
// tests, else $RELAYSIM_DOCUMENTS when set, else the application's data
// folder + "/Documents". Not created here (saving creates it). Never the
// user's own documents folder, whose unrelated text files would show up as
// circuits.
QString documentFolder();

// Points documentFolder() at another folder (tests); empty goes back.
void useDocumentFolderForTesting(const QString& path);

// Where a dialog over the user's own files starts (exports, imports, saved
// pictures): their Documents folder, or their home folder when they have no
// Documents folder (a dialog sent to a missing folder would fall back to the
// process's working folder).
QString userFilesFolder();

// Whether anything, a file or a folder, is at the path.
bool exists(const QString& path);

// Writes the bytes to the path atomically: the old file stays whole until the
// new one is complete. The system's error text on failure, else nothing.
std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes);

// A file's text: UTF-16 or UTF-8 by its byte order mark, else strict UTF-8.
// Nothing when the file cannot be read or is no such text; `error` then
// tells why.
std::optional<QString> readText(const QString& path, QString* error = nullptr);

} // namespace platform::Files
