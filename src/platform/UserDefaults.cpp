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

namespace {

// QSettings reads and writes only files it opens itself, and would block on a
// FIFO and write through a link. So the INI text is turned into values, and
// back, over a file of a private folder that lives only for that moment.
QVariantMap valuesOf(const QByteArray& ini)
{
    QVariantMap values;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size()) {
        qDebug().noquote() << "The settings cannot be read:" << folder.errorString() << file.errorString();
        return values;
    }
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

std::optional<QByteArray> iniOf(const QVariantMap& values)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return std::nullopt;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
    }
    Files::ReadError error;
    std::optional<QByteArray> bytes = Files::readBytes(path, &error);
    if (!bytes && error.kind == Files::ReadError::Missing)
        return QByteArray(); // no value: QSettings writes no file
    return bytes;
}

} // namespace

// The settings as they were read, with the changes made since.
struct UserDefaults::Store {
    explicit Store(const QString& path);

    QVariantMap values;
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
    if (bytes)
        values = valuesOf(*bytes);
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
    if (!current.changed || current.target.isEmpty())
        return;
    current.changed = false;
    const std::optional<QByteArray> bytes = iniOf(current.values);
    if (!bytes) {
        qDebug().noquote() << "The settings could not be written.";
        return;
    }
    QDir().mkpath(QFileInfo(current.target).absolutePath());
    if (const auto failure = Files::writeAtomically(current.target, *bytes, Files::Existing::Replace))
        qDebug().noquote() << "The settings could not be written:" << *failure;
}

bool UserDefaults::boolForKey(const QString& key) const
{
    return store().values.value(key, false).toBool();
}

std::optional<QString> UserDefaults::stringForKey(const QString& key) const
{
    const QVariant value = store().values.value(key);
    if (!value.isValid())
        return std::nullopt;
    return value.toString();
}

void UserDefaults::setBool(const QString& key, bool value)
{
    store().values.insert(key, value);
    changed();
}

void UserDefaults::setString(const QString& key, const QString& value)
{
    store().values.insert(key, value);
    changed();
}

void UserDefaults::remove(const QString& key)
{
    if (store().values.remove(key) > 0)
        changed();
}

void UserDefaults::sync() { writeOut(); }

} // namespace platform
