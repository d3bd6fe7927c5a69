#include "files/IOStore.h"

#include "files/IFileDialogs.h"
#include "files/IO.h"
#include "model/IScreen.h"
#include "model/MProject.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/SystemColors.h"
#include "render/MColors.h"
#include "render/MGraphics.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace IO {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("IO", text); }

void toast(MProject& project, const QString& text, bool isError)
{
    if (IScreen* screen = project.screen())
        screen->showToast(text, false, platform::SystemColors::white(),
                          isError ? platform::SystemColors::plainOrange() : MColors::colorAccent);
}

// A file directly in the document folder: a name typed by the user must never
// place a circuit anywhere else.
bool isInDocumentFolder(const QString& path)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && QDir::cleanPath(file.absolutePath()) == platform::Files::documentFolder();
}

// Stores the text at the path; the error logged, else nothing.
std::optional<QString> store(const QString& path, const QString& text, platform::Files::Existing existing)
{
    std::optional<QString> error = platform::Files::writeAtomically(path, encode(text), existing);
    if (error)
        qDebug().noquote() << *error;
    return error;
}

// "<base>(1).txt", "<base>(2).txt", ... in the folder: the first at which
// nothing exists.
QString firstFreeNumbered(const QDir& folder, const QString& base)
{
    for (qint64 i = 1;; ++i) {
        const QString candidate = folder.filePath(base + QLatin1Char('(') + QString::number(i) + QStringLiteral(").txt"));
        if (!platform::Files::isTaken(candidate))
            return candidate;
    }
}

// How a message names a file that was refused, and why: "<name> (<reason>)".
QString refusedFile(const QString& path, const QString& reason)
{
    return platform::displayName(QFileInfo(path).fileName()) + QStringLiteral(" (") + reason + QLatin1Char(')');
}

// What an import writes for a picked file's bytes: its text as UTF-8; else,
// for a circuit file that is not all text (a stray byte the reader skips),
// its bytes as they are, so that the copy opens as the file itself does.
// Nothing, and why, for anything else.
std::optional<QByteArray> importedContent(const QByteArray& bytes, QString* error)
{
    if (const std::optional<QString> text = platform::Files::textOf(bytes, error))
        return text->toUtf8();
    if (isCircuitFile(bytes))
        return bytes;
    return std::nullopt;
}

// A picked file copied into the document folder, as a new file that never
// replaces anything; the reason when it is not (running out of memory is one
// more reason).
std::optional<QString> importFile(const QString& picked)
{
    try {
        platform::Files::ReadError failure;
        const std::optional<QByteArray> bytes = platform::Files::readBytes(picked, &failure);
        if (!bytes)
            return failure.text;
        QString error;
        const std::optional<QByteArray> content = importedContent(*bytes, &error);
        if (!content)
            return error;
        const QString destination =
            uniqueImportURL(QDir(platform::Files::documentFolder()).filePath(QFileInfo(picked).fileName()));
        return platform::Files::writeAtomically(destination, *content, platform::Files::Existing::Refuse);
    } catch (const std::bad_alloc&) {
        return tr("Not enough memory");
    }
}

} // namespace

void save(MProject& project, const QString& text)
{
    if (!project.url)
        return;
    // The circuit's own file is replaced; when that is a link, the link is
    // replaced, and what it pointed at, outside the folder, is left alone.
    if (const auto error = store(*project.url, text, platform::Files::Existing::Replace))
        toast(project, *error, true);
    else
        toast(project, tr("File saved"), false);
}

void saveAs(MProject& project, const QString& text, const QString& path)
{
    if (!isInDocumentFolder(path)) {
        toast(project, tr("A circuit can only be saved in the circuit folder"), true);
        return;
    }
    QDir().mkpath(platform::Files::documentFolder());
    if (const auto error = store(path, text, platform::Files::Existing::Refuse)) {
        toast(project, *error, true);
        return;
    }
    if (!project.url)
        project.url = path;
    toast(project, tr("File saved"), false);
}

std::optional<QString> uniqueFileURL(const QString& path, const QString& name)
{
    if (!platform::isAcceptableFileName(name))
        return std::nullopt;
    const QDir folder = QFileInfo(path).absoluteDir();
    const QString candidate = folder.filePath(name + QStringLiteral(".txt"));
    if (!platform::Files::isTaken(candidate))
        return candidate;
    return firstFreeNumbered(folder, name);
}

QString uniqueImportURL(const QString& path)
{
    if (!platform::Files::isTaken(path))
        return path;
    const QFileInfo file(path);
    return firstFreeNumbered(file.absoluteDir(), platform::withoutLastExtension(file.fileName()));
}

std::optional<QStringList> circuitFiles()
{
    const QString folder = platform::Files::documentFolder();
    const QFileInfo info(folder);
    if (!info.exists())
        return QStringList();
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        qDebug().noquote() << tr("The circuit folder cannot be read:") << folder;
        return std::nullopt;
    }
    // Read byte for byte: Qt's own listing leaves out names that are not
    // UTF-8, and those files could then never be opened or removed.
    QString error;
    const std::optional<QStringList> entries = platform::Files::entryNames(folder, &error);
    if (!entries) {
        qDebug().noquote() << tr("The circuit folder cannot be read:") << folder << error;
        return std::nullopt;
    }
    // Sorted by scalar values: QString compares UTF-16 units, which order
    // characters beyond U+FFFF before some below it.
    std::vector<std::pair<QList<uint>, QString>> named;
    for (const QString& name : *entries) {
        if (platform::lastExtension(name) == QLatin1String("txt"))
            named.emplace_back(name.normalized(QString::NormalizationForm_C).toUcs4(), folder + QLatin1Char('/') + name);
    }
    std::sort(named.begin(), named.end());
    QStringList files;
    files.reserve(qsizetype(named.size()));
    for (auto& [key, path] : named)
        files << std::move(path);
    return files;
}

void shareFile(IFileDialogs& dialogs, const QString& path)
{
    // Only what can be read is offered (not a FIFO, a folder or a huge file).
    platform::Files::ReadError error;
    if (!platform::Files::readBytes(path, &error)) {
        qDebug().noquote() << path << error.text;
        dialogs.showToast(tr("Not exported: ") + refusedFile(path, error.text), true);
        return;
    }
    IFileDialogs* shown = &dialogs;
    dialogs.saveCopy(path, [shown](IFileDialogs::Outcome outcome, const QString& error) {
        if (outcome == IFileDialogs::Outcome::Failed)
            shown->showToast(error, true);
    });
}

void shareImage(MProject& project, IFileDialogs& dialogs, const QImage& picture)
{
    auto folder = std::make_shared<QTemporaryDir>();
    const QString path = folder->filePath(QStringLiteral("screenshot.png"));
    if (!folder->isValid() || !picture.save(path, "PNG")) {
        if (project.mGraphics)
            project.mGraphics->isCapturing = false;
        dialogs.showToast(tr("The picture could not be written"), true);
        if (IScreen* screen = project.screen())
            screen->updateBars();
        return;
    }
    IFileDialogs* shown = &dialogs;
    dialogs.saveCopy(path, [shown, folder](IFileDialogs::Outcome outcome, const QString& error) {
        if (outcome == IFileDialogs::Outcome::Completed)
            shown->showToast(tr("Completed!"), false);
        else if (outcome == IFileDialogs::Outcome::Failed)
            shown->showToast(error, true);
    });
    if (project.mGraphics)
        project.mGraphics->isCapturing = false;
    if (IScreen* screen = project.screen())
        screen->updateBars();
}

void showDocumentPicker(IFileDialogs& dialogs, std::function<void()> imported)
{
    IFileDialogs* shown = &dialogs;
    dialogs.pickTextFiles([shown, imported = std::move(imported)](const QStringList& paths) {
        if (paths.isEmpty())
            return;
        // Nothing may have been saved yet to make the folder.
        QDir().mkpath(platform::Files::documentFolder());
        QStringList skipped;
        for (const QString& picked : paths) {
            if (const auto error = importFile(picked)) {
                qDebug().noquote() << picked << *error;
                skipped << refusedFile(picked, *error);
            }
        }
        if (!skipped.isEmpty())
            shown->showToast(tr("Not imported: ") + skipped.join(QStringLiteral(", ")), true);
        if (imported)
            imported();
    });
}

} // namespace IO
