#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace platform {

// The user's persistent settings, over QSettings (organisation "relaysim",
// application "relaysim", native format). Keys are used exactly as given.
// Main thread only.
class UserDefaults {
public:
    static UserDefaults& standard();

    // Points the standard instance at an INI file, so tests never touch the
    // user's real settings; an empty path goes back to them. Pending changes
    // of the previous store are written out first.
    static void useFileForTesting(const QString& iniPath);

    bool boolForKey(const QString& key) const;                   // missing -> false
    std::optional<QString> stringForKey(const QString& key) const; // missing -> nullopt
    void setBool(const QString& key, bool value);
    void setString(const QString& key, const QString& value);
    void remove(const QString& key);
    void sync();

    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

private:
    UserDefaults();
    QSettings& settings() const;

    QString m_testFile;
    // Opened on first use, so a test that switches to its own file first
    // never opens the real settings.
    mutable std::unique_ptr<QSettings> m_settings;
};

} // namespace platform
