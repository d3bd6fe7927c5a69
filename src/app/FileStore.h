#pragma once

#include "editor/widgets/DocumentStore.h"

// The circuit file store as the dialogs reach it: the document folder and its
// files, with the file dialogs and toasts of the screen that asks.
class FileStore : public DocumentStore {
public:
    QString documentFolder() const override;
    // Empty for a name that could leave the folder.
    QString uniqueFileURL(const QString& url, const QString& name) const override;
    void saveAs(MProject& project, const QString& text, const QString& url) override;
    void shareFile(QWidget* screen, const QString& url) override;
    void shareImage(QWidget* screen, MProject& project, const QImage& picture) override;
    // The picked files are copied into the folder; a circuit list asking for
    // them is then read again, once.
    void showDocumentPicker(QWidget* screen) override;
};
