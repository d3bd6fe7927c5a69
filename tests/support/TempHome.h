#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Makes a fresh temporary folder the user's home for the lifetime of this
// object, so its "Documents" (absent until made) is theirs. The configuration
// folder stays the test process's own (see TestMain.cpp), which holds no
// user-dirs file naming another documents folder: Qt keeps writing its own
// settings there after this folder is gone.
class TempHome {
public:
    TempHome() { qputenv("HOME", QFile::encodeName(m_dir.path())); }
    ~TempHome() { restore("HOME", m_oldHome); }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QByteArray m_oldHome = qgetenv("HOME");
    QTemporaryDir m_dir;
};
