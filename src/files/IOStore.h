#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class IFileDialogs;
class MProject;
class QImage;

// The file store: circuits as files in the document folder, their free
// names, and files moving in (import) and out (export) of the application.
namespace IO {

// Writes the circuit text, stored (base64), atomically to the circuit's own
// file. The screen then shows "File saved", or the system's error in orange;
// a failed save leaves the old file whole. When the circuit's file is a link,
// the link is replaced by the saved file: nothing is written outside the
// folder.
void save(MProject& project, const QString& text);

// Like save, to `path`, which must be a new file directly in the document
// folder: whatever stands there already is never replaced. A circuit without
// a file of its own adopts the new one; one that has a file keeps it (the new
// file is a copy).
void saveAs(MProject& project, const QString& text, const QString& path);

// "<name>.txt" in the folder of `path`, or when that name is taken (anything
// at all is there, platform::Files::isTaken), the first free "<name>(1).txt",
// "<name>(2).txt", ... Nothing for an empty name or one that holds a path
// separator or NUL, which would reach out of the folder.
std::optional<QString> uniqueFileURL(const QString& path, const QString& name);

// `path` itself when nothing is there; else the first free "<base>(i).txt"
// beside it, base being its name without its last extension.
QString uniqueImportURL(const QString& path);

// The circuit files of the document folder: every entry (hidden ones and
// folders too) whose last extension is exactly "txt", ordered by the Unicode
// scalar values of their names after canonical composition, with no case
// folding and no locale ("Motor(1).txt", "Motor.txt", "lamp.txt"). No folder
// yet: no files. Nothing when the folder cannot be listed; the console says
// why.
std::optional<QStringList> circuitFiles();

// Offers to save a copy of the circuit file elsewhere; an error is shown. A
// file that cannot be read (not a regular file, too large) is never offered:
// an orange message names it.
void shareFile(IFileDialogs& dialogs, const QString& path);

// Offers to save a copy of a picture of the circuit, written as
// "screenshot.png" into a private temporary folder that lives until the
// dialog closes. Once the dialog is up, the capture frame goes and the bars
// are updated; when it closes, "Completed!" or the error is shown.
void shareImage(MProject& project, IFileDialogs& dialogs, const QImage& picture);

// Lets the user pick text files and copies each into the document folder
// under a free name (uniqueImportURL): its text as UTF-8, or a circuit file
// that is not all text (isCircuitFile) byte for byte. A file that is neither,
// or cannot be read or written, is skipped, and one orange message names the
// skipped files.
// `imported` runs after the last file, not when the picker is cancelled.
void showDocumentPicker(IFileDialogs& dialogs, std::function<void()> imported);

} // namespace IO
