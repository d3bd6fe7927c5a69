#include "platform/Files.h"

#include "platform/Encoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>

namespace platform::Files {

namespace {

QString& testFolder()
{
    static QString folder;
    return folder;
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

bool exists(const QString& path) { return QFileInfo::exists(path); }

std::optional<QString> writeAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    errno = 0;
    // A write cut short by a full disk is not an error to QSaveFile: it would
    // commit the truncated file over the good one. The size tells.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const int cause = errno;
        QString error = file.error() != QFileDevice::NoError ? file.errorString() : QString();
        if (error.isEmpty() || file.error() == QFileDevice::UnspecifiedError)
            error = cause ? qt_error_string(cause) : QCoreApplication::translate("Files", "The file could not be written whole");
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> readText(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
    if (bom && *bom != QStringConverter::Utf8) {
        QStringDecoder decoder(*bom, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        if (!decoder.hasError())
            return text;
    } else if (std::optional<QString> text = decodeUtf8Strict(bytes)) {
        return text;
    }
    if (error)
        *error = QCoreApplication::translate("Files", "The file is not UTF-8 or UTF-16 text");
    return std::nullopt;
}

} // namespace platform::Files
