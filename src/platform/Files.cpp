#include "platform/Files.h"

#include "platform/Encoding.h"
#include "platform/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <new>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::Files {

namespace {

QString& testFolder()
{
    static QString folder;
    return folder;
}

QString tr(const char* text) { return QCoreApplication::translate("Files", text); }

QString systemError(int code) { return qt_error_string(code); }

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, for the error that closing may report.
    int close() { return ::close(std::exchange(m_fd, -1)); }

private:
    int m_fd;
};

std::optional<QByteArray> refuse(ReadError* error, ReadError::Kind kind, const QString& text)
{
    if (error)
        *error = {kind, text};
    return std::nullopt;
}

std::optional<QByteArray> refuseForErrno(ReadError* error, int code)
{
    return refuse(error, code == ENOENT ? ReadError::Missing : ReadError::Failed, systemError(code));
}

QString notEnoughMemory() { return tr("Not enough memory to read the file"); }

std::optional<QByteArray> refuseAsTooLarge(ReadError* error, qint64 limit)
{
    return refuse(error, ReadError::TooLarge, tr("The file is larger than %1 MB").arg(double(limit) / (1024 * 1024)));
}

// What a file must be to be read: a regular file within the limit.
bool isReadable(const struct stat& status, qint64 limit, ReadError* error)
{
    if (!S_ISREG(status.st_mode)) {
        refuse(error, ReadError::NotRegular, tr("Not a regular file"));
        return false;
    }
    if (status.st_size > limit) {
        refuseAsTooLarge(error, limit);
        return false;
    }
    return true;
}

// Reads an open file to its end, refusing it once it holds more than limit
// bytes (it may have grown since it was looked at).
std::optional<QByteArray> readToEnd(int fd, qint64 expected, qint64 limit, ReadError* error)
{
    QByteArray bytes(expected + 1, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (total == bytes.size()) {
            if (total > limit)
                return refuseAsTooLarge(error, limit);
            bytes.resize(std::min(limit + 1, total * 2 + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + total, std::size_t(bytes.size() - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return refuseForErrno(error, errno);
        if (n == 0)
            break;
        total += n;
    }
    bytes.truncate(total);
    return bytes;
}

// The folder part and the name of a path, as the system holds them.
std::pair<QByteArray, QByteArray> splitPath(const QString& path)
{
    const QByteArray native = nativePath(path);
    const qsizetype slash = native.lastIndexOf('/');
    if (slash < 0)
        return {QByteArrayLiteral("."), native};
    return {slash == 0 ? QByteArrayLiteral("/") : native.left(slash), native.mid(slash + 1)};
}

// Renames within or between folders without replacing anything. Where the
// file system cannot rename exclusively, the target is looked at first.
int renameWithoutReplacing(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return -1;
    struct stat status {};
    if (::fstatat(toFolder, to, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::renameat(fromFolder, from, toFolder, to);
}

// A new, empty file with a short hidden name in the folder, so that the
// name fits whatever the length of the name it stands in for.
std::pair<int, QByteArray> createTemporary(int folder)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = ".relaysim-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
        const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return {fd, name};
    }
    return {-1, {}};
}

// Writes all bytes and makes them durable; errno is set when it returns false.
bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A full disk may first accept a part and then report nothing.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return ::fsync(fd) == 0;
}

// Gives a replacing write the permissions of the regular file it replaces.
void keepPermissions(int folder, const char* name, int fd)
{
    struct stat old {};
    if (::fstatat(folder, name, &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
}

} // namespace

QString documentFolder()
{
    QString folder = testFolder();
    if (folder.isEmpty())
        folder = qEnvironmentVariable("RELAYSIM_DOCUMENTS");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents");
    return QDir::cleanPath(QDir(folder).absolutePath());
}

void useDocumentFolderForTesting(const QString& path) { testFolder() = path; }

QString userFilesFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool isTaken(const QString& path)
{
    struct stat status {};
    return ::lstat(nativePath(path).constData(), &status) == 0;
}

std::optional<QByteArray> readBytes(const QString& path, ReadError* error, qint64 limit)
{
    const QByteArray native = nativePath(path);
    struct stat status {};
    // Looked at first, so that a FIFO or a device is not even opened.
    if (::stat(native.constData(), &status) != 0)
        return refuseForErrno(error, errno);
    if (!isReadable(status, limit, error))
        return std::nullopt;
    // Opening never waits (for a FIFO's writer, say), and what was opened is
    // checked again: the entry may have been replaced in between.
    Descriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return refuseForErrno(error, errno);
    if (::fstat(file.get(), &status) != 0)
        return refuseForErrno(error, errno);
    if (!isReadable(status, limit, error))
        return std::nullopt;
    try {
        return readToEnd(file.get(), status.st_size, limit, error);
    } catch (const std::bad_alloc&) {
        return refuse(error, ReadError::Failed, notEnoughMemory());
    }
}

std::optional<QString> textOf(const QByteArray& bytes, QString* error)
{
    try {
        const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
        if (bom && *bom != QStringConverter::Utf8) {
            QStringDecoder decoder(*bom, QStringDecoder::Flag::Stateless);
            QString text = decoder.decode(bytes);
            if (!decoder.hasError())
                return text;
        } else if (std::optional<QString> text = decodeUtf8Strict(bytes)) {
            return text;
        }
    } catch (const std::bad_alloc&) {
        if (error)
            *error = notEnoughMemory();
        return std::nullopt;
    }
    if (error)
        *error = tr("The file is not UTF-8 or UTF-16 text");
    return std::nullopt;
}

std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes, Existing existing)
{
    const auto [folderPath, name] = splitPath(path);
    if (name.isEmpty() || name == "." || name == "..")
        return systemError(EISDIR);
    Descriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return systemError(errno);
    auto [fd, temporary] = createTemporary(folder.get());
    if (fd < 0)
        return systemError(errno);
    Descriptor file(fd);
    if (existing == Existing::Replace)
        keepPermissions(folder.get(), name.constData(), file.get());
    const bool written = writeAll(file.get(), bytes) && file.close() == 0
        && (existing == Existing::Replace
                ? ::renameat(folder.get(), temporary.constData(), folder.get(), name.constData())
                : renameWithoutReplacing(folder.get(), temporary.constData(), folder.get(), name.constData()))
            == 0;
    if (written)
        return std::nullopt;
    const int cause = errno;
    ::unlinkat(folder.get(), temporary.constData(), 0);
    return systemError(cause);
}

std::optional<QString> moveWithoutReplacing(const QString& from, const QString& to)
{
    if (renameWithoutReplacing(AT_FDCWD, nativePath(from).constData(), AT_FDCWD, nativePath(to).constData()) == 0)
        return std::nullopt;
    return systemError(errno);
}

std::optional<QString> remove(const QString& path)
{
    if (::unlink(nativePath(path).constData()) == 0)
        return std::nullopt;
    return systemError(errno);
}

std::optional<QStringList> entryNames(const QString& folder, QString* error)
{
    DIR* entries = ::opendir(nativePath(folder).constData());
    if (!entries) {
        if (error)
            *error = systemError(errno);
        return std::nullopt;
    }
    QStringList names;
    errno = 0;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArrayView name(entry->d_name);
        if (name != "." && name != "..")
            names << pathFromNative(name);
        errno = 0;
    }
    const int cause = errno;
    ::closedir(entries);
    if (cause != 0) {
        if (error)
            *error = systemError(cause);
        return std::nullopt;
    }
    return names;
}

} // namespace platform::Files
