/*
 * Asks the user for files to export to or import from, and reports the answer through a callback.
 * Both requests take a fresh dialog from makeDialog, connect their handlers and open it without
 * waiting, so the callback runs after the request has returned. An accepted dialog answers through
 * its file signal, a rejected one through finished. A request that is replaced, or outlived by its
 * dialog's owner, is never answered.
 */
#include "files/widgets/FileDialogs.h"

#include "editor/widgets/MDialog2.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/SystemColors.h"
#include "render/MColors.h"

#include <QFileDialog>
#include <QFileInfo>


FileDialogs::FileDialogs(QWidget* screen, MDialog2* toasts)
    : m_screen(screen)
    , m_toasts(toasts)
{
}

FileDialogs::~FileDialogs()
{
    if (m_dialog) {
        // Cut off first, so that no signal from the dying dialog runs a callback.
        m_dialog->disconnect(this);
        delete m_dialog;
    }
}

QFileDialog* FileDialogs::makeDialog(const QString& caption)
{
    // One dialog at a time: a second request replaces the first unanswered.
    if (m_dialog) {
        m_dialog->disconnect(this);
        // Deleted later rather than at once, since the new request may come from one of the old
        // dialog's own signals.
        m_dialog->deleteLater();
    }
    auto* dialog = new QFileDialog(m_screen, caption);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Exports, imports and pictures go to and come from the user's own files.
    dialog->setDirectory(platform::Files::userFilesFolder());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog = dialog;
    return dialog;
}

void FileDialogs::saveCopy(const QString& path, CopyDone done)
{
    QFileDialog* dialog = makeDialog(tr("Save a copy as…"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(platform::displayName(QFileInfo(path).fileName()));
    // The source is read only now, so it must exist until the user accepts; done, held by this
    // connection, can keep a temporary folder alive that long.
    connect(dialog, &QFileDialog::fileSelected, this, [path, done](const QString& target) {
        platform::Files::ReadError error;
        const std::optional<QByteArray> bytes = platform::Files::readBytes(path, &error);
        if (!bytes) {
            done(Outcome::Failed, error.text);
            return;
        }
        // Written in one piece, so an existing file the user agreed to
        // replace is never left half overwritten.
        if (const auto failure = platform::Files::writeAtomically(target, *bytes, platform::Files::Existing::Replace))
            done(Outcome::Failed, *failure);
        else
            done(Outcome::Completed, QString());
    });
    // Acceptance is left to the handler above; without the test, a finished copy would also be
    // reported as cancelled.
    connect(dialog, &QDialog::finished, this, [done](int result) {
        if (result != QDialog::Accepted)
            done(Outcome::Cancelled, QString());
    });
    dialog->open();
}

void FileDialogs::pickTextFiles(Picked done)
{
    QFileDialog* dialog = makeDialog(tr("Import"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    // The second type lets files through that are not recognised as text.
    dialog->setMimeTypeFilters({QStringLiteral("text/plain"), QStringLiteral("application/octet-stream")});
    connect(dialog, &QFileDialog::filesSelected, this, [done](const QStringList& files) { done(files); });
    // An empty list tells the caller that nothing was picked.
    connect(dialog, &QDialog::finished, this, [done](int result) {
        if (result != QDialog::Accepted)
            done({});
    });
    dialog->open();
}

void FileDialogs::showToast(const QString& text, bool isError)
{
    if (m_toasts)
        m_toasts->showToast(text, false, platform::SystemColors::white(),
                            isError ? platform::SystemColors::plainOrange() : MColors::colorAccent);
}
