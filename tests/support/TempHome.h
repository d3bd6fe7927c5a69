#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// Makes a fresh temporary folder the user's home for the lifetime of this
// object, with no user-dirs file naming another documents folder, so its
// "Documents" (absent until made) is theirs.
class TempHome {
public:
    TempHome()
    {
        qputenv("HOME", QFile::encodeName(m_dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(".config")));
    }
    ~TempHome()
    {
        restore("HOME", m_oldHome);
        restore("XDG_CONFIG_HOME", m_oldConfig);
    }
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
    QByteArray m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir m_dir;
};
