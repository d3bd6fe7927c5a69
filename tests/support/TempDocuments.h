#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the document folder at "docs" in a fresh temporary folder for the
// lifetime of this object (the folder itself is not created).
class TempDocuments {
public:
    TempDocuments();
    ~TempDocuments();
    TempDocuments(const TempDocuments&) = delete;
    TempDocuments& operator=(const TempDocuments&) = delete;

    QString folder() const { return m_folder; }
    // A path in the document folder.
    QString path(const QString& name) const { return m_folder + QLatin1Char('/') + name; }
    // A path in the temporary folder, beside the document folder.
    QString outside(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_folder;
};
