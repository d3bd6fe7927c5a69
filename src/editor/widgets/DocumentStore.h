#pragma once

#include <QString>

class MProject;
class QImage;
class QWidget;

// What the dialogs hand on to the circuit file store: free names, writing a
// circuit under a name, and moving files in and out of the application. The
// application installs the store once; tests install a fake.
class DocumentStore {
public:
    virtual ~DocumentStore();

    // The installed store, or null.
    static DocumentStore* installed();
    // Installs a store (null to remove it); not owned.
    static void install(DocumentStore* store);

    // The folder that holds the circuit files.
    virtual QString documentFolder() const = 0;
    // "<name>.txt" in the folder of url, or its first free numbered form.
    virtual QString uniqueFileURL(const QString& url, const QString& name) const = 0;
    // Writes the circuit text to url; a project without a file takes it.
    virtual void saveAs(MProject& project, const QString& text, const QString& url) = 0;
    // Hands one circuit file out of the application.
    virtual void shareFile(QWidget* screen, const QString& url) = 0;
    // Offers to save a copy of a picture of the circuit shown on the screen;
    // once the offer is up, the circuit's capture mode ends and its bars are
    // updated. A picture that cannot be written is never offered.
    virtual void shareImage(QWidget* screen, MProject& project, const QImage& picture) = 0;
    // Lets the user pick text files to bring into the document folder.
    virtual void showDocumentPicker(QWidget* screen) = 0;
};
