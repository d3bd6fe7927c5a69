#pragma once

#include <QString>
#include <QTemporaryDir>

// Points platform::UserDefaults::standard() at an INI file in a fresh
// temporary folder for the lifetime of this object, then back to the real
// settings. Tests that read or write settings hold one.
class TempDefaults {
public:
    TempDefaults();
    ~TempDefaults();
    TempDefaults(const TempDefaults&) = delete;
    TempDefaults& operator=(const TempDefaults&) = delete;

    // The INI file the settings are written to.
    QString filePath() const { return m_filePath; }

private:
    QTemporaryDir m_dir;
    QString m_filePath;
};
