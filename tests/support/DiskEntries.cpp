/*
 * Makes and inspects disk entries through POSIX calls, turning each path into native bytes first.
 * describe sums up one entry without following links; removeAll uses it to decide what to descend
 * into, and snapshot to record a whole tree. Two snapshots can then be compared, though a file
 * over 4096 bytes is known only by its size.
 */
#include "support/DiskEntries.h"

#include "platform/FileNames.h"
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace disk {

// Plain system calls, apart from the application's own file code under test.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(platform::nativePath(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as failure; it is not continued.
    const bool written = ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    // Closing comes first in the condition, so the descriptor is released even when the write
    // failed.
    return ::close(fd) == 0 && written;
}

bool makeFifo(const QString& path) { return ::mkfifo(platform::nativePath(path).constData(), 0600) == 0; }

bool makeLink(const QString& path, const QString& target)
{
    // The target is stored as given and need not exist, so dangling links can be made too.
    return ::symlink(platform::nativePath(target).constData(), platform::nativePath(path).constData()) == 0;
}

bool makeSparse(const QString& path, qint64 size)
{
    // O_EXCL makes this fail on an existing path instead of resizing what is there.
    const int fd = ::open(platform::nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool sized = ::ftruncate(fd, size) == 0;
    return ::close(fd) == 0 && sized;
}

void removeAll(const QString& folder)
{
    for (const QString& name : platform::Files::entryNames(folder).value_or(QStringList())) {
        const QString path = folder + QLatin1Char('/') + name;
        // A link to a folder is described as a link, so it is unlinked and its target left alone.
        // Contents must go first, since rmdir takes only empty folders.
        if (describe(path) == "folder")
            removeAll(path);
        else
            ::unlink(platform::nativePath(path).constData());
    }
    ::rmdir(platform::nativePath(folder).constData());
}

QByteArray describe(const QString& path)
{
    const QByteArray native = platform::nativePath(path);
    struct stat status {};
    // Any failure of lstat reads as missing, not just an absent entry.
    if (::lstat(native.constData(), &status) != 0)
        return "missing";
    if (S_ISDIR(status.st_mode))
        return "folder";
    if (S_ISFIFO(status.st_mode))
        return "fifo";
    if (S_ISLNK(status.st_mode)) {
        QByteArray target(4096, '\0');
        const ssize_t n = ::readlink(native.constData(), target.data(), std::size_t(target.size()));
        // readlink adds no terminator, so its result sets the length; a failure leaves the target
        // empty.
        return "link to " + target.left(n < 0 ? 0 : n);
    }
    if (!S_ISREG(status.st_mode))
        return "other";
    if (status.st_size > 4096)
        return "file of " + QByteArray::number(qint64(status.st_size)) + " bytes";
    QByteArray bytes(status.st_size, '\0');
    // Without O_NONBLOCK, the open could hang if a fifo had taken the file's place since lstat.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const bool read = fd >= 0 && ::read(fd, bytes.data(), std::size_t(bytes.size())) == bytes.size();
    if (fd >= 0)
        ::close(fd);
    return read ? "file " + bytes : QByteArray("file <unreadable>");
}

QMap<QString, QByteArray> snapshot(const QString& folder, const QString& skip)
{
    QMap<QString, QByteArray> entries;
    // The lambda gets itself as an argument, as it cannot call itself by name.
    const auto walk = [&](const auto& self, const QString& relative) -> void {
        const QString path = relative.isEmpty() ? folder : folder + QLatin1Char('/') + relative;
        for (const QString& name : platform::Files::entryNames(path).value_or(QStringList())) {
            const QString inner = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
            // The skipped entry is itself left out, along with its contents.
            if (inner == skip)
                continue;
            const QByteArray what = describe(folder + QLatin1Char('/') + inner);
            entries.insert(inner, what);
            // Only real folders are entered, so links cannot lead the walk in circles.
            if (what == "folder")
                self(self, inner);
        }
    };
    walk(walk, QString());
    return entries;
}

} // namespace disk
