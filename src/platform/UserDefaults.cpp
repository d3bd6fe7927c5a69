#include "platform/UserDefaults.h"

#include <QSettings>

namespace platform {

UserDefaults::UserDefaults() = default;
UserDefaults::~UserDefaults() = default;

UserDefaults& UserDefaults::standard()
{
    static UserDefaults instance;
    return instance;
}

void UserDefaults::useFileForTesting(const QString& iniPath)
{
    UserDefaults& defaults = standard();
    if (defaults.m_settings)
        defaults.m_settings->sync();
    defaults.m_settings.reset();
    defaults.m_testFile = iniPath;
}

QSettings& UserDefaults::settings() const
{
    if (!m_settings) {
        if (m_testFile.isEmpty())
            m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                     QStringLiteral("relaysim"),
                                                     QStringLiteral("relaysim"));
        else
            m_settings = std::make_unique<QSettings>(m_testFile, QSettings::IniFormat);
    }
    return *m_settings;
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
}

void UserDefaults::setString(const QString& key, const QString& value)
{
    settings().setValue(key, value);
}

void UserDefaults::remove(const QString& key)
{
    // QSettings reads an empty key as "every key".
    if (key.isEmpty())
        return;
    settings().remove(key);
}

void UserDefaults::sync()
{
    settings().sync();
}

} // namespace platform
