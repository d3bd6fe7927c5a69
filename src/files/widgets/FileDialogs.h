#pragma once

#include "files/IFileDialogs.h"

#include <QFileDialog>
#include <QObject>
#include <QPointer>

class MDialog2;
class QWidget;

// The file store's dialogs on a screen: "Save a copy as…" for exports and a
// multi-select picker of text files for imports, both Qt's own file dialogs
// (the same on every desktop) opened with open(), so no nested event loop
// runs. Toasts go through the screen's dialog service.
class FileDialogs : public QObject, public IFileDialogs {
    Q_OBJECT
public:
    FileDialogs(QWidget* screen, MDialog2* toasts);
    // Closes any dialog still open, without running its completion.
    ~FileDialogs() override;

    void saveCopy(const QString& path, CopyDone done) override;
    void pickTextFiles(Picked done) override;
    void showToast(const QString& text, bool isError) override;

    // The dialog on screen, if any (for tests).
    QFileDialog* openDialog() const { return m_dialog; }

private:
    QFileDialog* makeDialog(const QString& caption);

    QPointer<QWidget> m_screen;
    MDialog2* m_toasts;
    QPointer<QFileDialog> m_dialog;
};
