#include "platform/UserDefaults.h"

#include "platform/Files.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

namespace platform {

// The settings as QSettings holds them, over a private copy of the file, so
// that QSettings itself never opens the user's file: it would block on a
// FIFO and write through a link.
struct UserDefaults::Store {
    explicit Store(const QString& path);

    QTemporaryDir copyFolder;
    std::unique_ptr<QSettings> settings;
    QString target;       // the settings file; empty when it is not to be written
    bool changed = false; // since the last write to target
    bool writeScheduled = false;
};

UserDefaults::Store::Store(const QString& path)
{
    Files::ReadError error;
    const std::optional<QByteArray> bytes = Files::readBytes(path, &error);
    if (bytes || error.kind == Files::ReadError::Missing)
        target = path;
    else
        qDebug().noquote() << "The settings in" << path << "are not used:" << error.text;
    QString copy = copyFolder.filePath(QStringLiteral("settings.ini"));
    QFile file(copy);
    if (!copyFolder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes.value_or(QByteArray())) < 0) {
        qDebug().noquote() << "The settings cannot be kept:" << copyFolder.errorString() << file.errorString();
        target.clear();
    }
    file.close();
    settings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
}

UserDefaults::UserDefaults() = default;

UserDefaults::~UserDefaults() { writeOut(); }

UserDefaults& UserDefaults::standard()
{
    static UserDefaults instance;
    return instance;
}

void UserDefaults::useFileForTesting(const QString& iniPath)
{
    UserDefaults& defaults = standard();
    defaults.writeOut();
    defaults.m_store.reset();
    defaults.m_testFile = iniPath;
}

QString UserDefaults::userFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/relaysim/relaysim.conf");
}

UserDefaults::Store& UserDefaults::store() const
{
    if (!m_store)
        m_store = std::make_unique<Store>(m_testFile.isEmpty() ? userFilePath() : m_testFile);
    return *m_store;
}

QSettings& UserDefaults::settings() const { return *store().settings; }

void UserDefaults::changed()
{
    Store& current = store();
    current.changed = true;
    if (current.writeScheduled)
        return;
    if (!QCoreApplication::instance()) {
        writeOut();
        return;
    }
    // One write for a burst of changes (a reset sets twenty-three keys).
    current.writeScheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] { standard().writeOut(); });
}

void UserDefaults::writeOut()
{
    if (!m_store)
        return;
    Store& current = *m_store;
    current.writeScheduled = false;
    current.settings->sync();
    if (!current.changed || current.target.isEmpty())
        return;
    current.changed = false;
    Files::ReadError error;
    std::optional<QByteArray> bytes = Files::readBytes(current.settings->fileName(), &error);
    if (!bytes && error.kind != Files::ReadError::Missing) {
        qDebug().noquote() << "The settings could not be written:" << error.text;
        return;
    }
    QDir().mkpath(QFileInfo(current.target).absolutePath());
    if (const auto failure = Files::writeAtomically(current.target, bytes.value_or(QByteArray()), Files::Existing::Replace))
        qDebug().noquote() << "The settings could not be written:" << *failure;
}

bool UserDefaults::boolForKey(const QString& key) const
{
    return settings().value(key, false).toBool();
}

std::optional<QString> UserDefaults::stringForKey(const QString& key) const
{
    const QVariant value = settings().value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void UserDefaults::setBool(const QString& key, bool value)
{
    settings().setValue(key, value);
    changed();
}

void UserDefaults::setString(const QString& key, const QString& value)
{
    settings().setValue(key, value);
    changed();
}

void UserDefaults::remove(const QString& key)
{
    // QSettings reads an empty key as "every key".
    if (key.isEmpty())
        return;
    settings().remove(key);
    changed();
}

void UserDefaults::sync() { writeOut(); }

} // namespace platform
