/*
 * Passes the dialogs' file requests on to the IO functions, adding what those need from the asking
 * screen. Sharing and importing use one FileDialogs object per screen, which dialogsOf finds among
 * the screen's children or creates. With a null screen these requests do nothing.
 */
#include "app/FileStore.h"

#include "app/HomeActivity.h"
#include "editor/widgets/MDialog2.h"
#include "editor/widgets/ViewController.h"
#include "files/IOStore.h"
#include "files/widgets/FileDialogs.h"
#include "platform/Files.h"

#include <QPointer>

namespace {

// The file dialogs of a screen, made on first use and gone with the screen,
// which closes any of them still open.
FileDialogs& dialogsOf(QWidget* screen)
{
    if (auto* dialogs = screen->findChild<FileDialogs*>(QString(), Qt::FindDirectChildrenOnly))
        return *dialogs;
    // Stays null for a screen that is neither the home screen nor the editor.
    MDialog2* toasts = nullptr;
    if (auto* home = qobject_cast<HomeActivity*>(screen))
        toasts = home->dialog.get();
    else if (auto* editor = qobject_cast<ViewController*>(screen))
        toasts = editor->dialog.get();
    auto* dialogs = new FileDialogs(screen, toasts);
    // Being a direct child of the screen is what lets the next call find this object again.
    dialogs->setParent(screen);
    return *dialogs;
}

} // namespace

QString FileStore::documentFolder() const { return platform::Files::documentFolder(); }

QString FileStore::uniqueFileURL(const QString& url, const QString& name) const
{
    return IO::uniqueFileURL(url, name).value_or(QString());
}

void FileStore::saveAs(MProject& project, const QString& text, const QString& url) { IO::saveAs(project, text, url); }

void FileStore::shareFile(QWidget* screen, const QString& url)
{
    if (screen)
        IO::shareFile(dialogsOf(screen), url);
}

void FileStore::shareImage(QWidget* screen, MProject& project, const QImage& picture)
{
    if (screen)
        IO::shareImage(project, dialogsOf(screen), picture);
}

void FileStore::showDocumentPicker(QWidget* screen)
{
    if (!screen)
        return;
    // The screen may be gone when the picker reports back, and the cast gives null for a screen
    // that is no circuit list; in both cases nothing is reloaded.
    const QPointer<CircuitListScreen> list(qobject_cast<CircuitListScreen*>(screen));
    IO::showDocumentPicker(dialogsOf(screen), [list] {
        if (list)
            list->reloadCircuitList();
    });
}
