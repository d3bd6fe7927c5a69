#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The application's files: its document folder, and the few file operations
// every caller must do the same way. Paths are QStrings whose names may hold
// bytes that are not UTF-8 (see platform::pathFromNative), so every file of
// the folder can be reached by its real name.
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

// The most bytes the application reads from one file. The largest circuit
// the editor can make (every class at its limit) is about 1.3 MB stored, six
// times less; yet the worst file of this size (nothing but line breaks) is
// still read and refused in about a second with some 200 MB, where four
// times the size takes four times the time and 850 MB.
inline constexpr qint64 maxFileBytes = 8 * 1024 * 1024;

// Whether a name is taken: anything at all stands at the path, a file, a
// folder, a FIFO, a link, even a link whose target does not exist. Where
// nothing can be told (no such folder, a name too long to exist), the name
// counts as free; writing there then fails instead of replacing anything.
bool isTaken(const QString& path);

// Why a file could not be read, for callers that treat a missing file apart.
struct ReadError {
    enum Kind { Missing, NotRegular, TooLarge, Failed };
    Kind kind = Failed;
    QString text; // the reason, in words
};

// The bytes of a regular file (through a link, too), at most `limit` of
// them. Never blocks: a FIFO or a device is refused, and so is what turns
// out to be one when opened, whatever was there when looked at. A larger
// file is refused before anything of it is read. Never throws.
std::optional<QByteArray> readBytes(const QString& path, ReadError* error = nullptr, qint64 limit = maxFileBytes);

// The text a file's bytes (readBytes) hold: UTF-16 or UTF-8 by its byte
// order mark, else strict UTF-8. Nothing when they are no such text; `error`
// then tells why.
std::optional<QString> textOf(const QByteArray& bytes, QString* error = nullptr);

// What a write may do to whatever already stands at its path.
enum class Existing {
    Refuse,  // fail: the write only ever makes a new entry
    Replace, // replace the entry itself: a link is replaced, never written through
};

// Writes the bytes to the path atomically: they go to a short temporary
// name beside it, which always fits the file system, and take the path's
// place only once complete, so the old file stays whole until then and
// after any failure. The system's error text on failure, else nothing.
std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes,
                                       Existing existing);

// Gives an entry another name, never replacing anything at the new path and
// never copying: a file that cannot be renamed stays where it is. The
// system's error text on failure.
std::optional<QString> moveWithoutReplacing(const QString& from, const QString& to);

// Removes one entry (a link, not what it points at); folders are not
// removed. The system's error text on failure.
std::optional<QString> remove(const QString& path);

// The names of every entry of a folder, hidden ones included, byte for byte
// (see platform::pathFromNative). Nothing when the folder cannot be read;
// `error` then tells why.
std::optional<QStringList> entryNames(const QString& folder, QString* error = nullptr);

} // namespace platform::Files
