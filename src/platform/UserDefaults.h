#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace platform {

// The user's persistent settings, over QSettings (organisation "relaysim",
// application "relaysim", native format). Keys are used exactly as given.
// Main thread only.
//
// The settings file is read once, the way every file of the application is
// read (platform::Files::readBytes: never blocking, bounded), and its values
// kept in memory; changes go back to the file by an atomic write soon after
// they are made (at the latest on sync() and at exit). A
// settings path that holds something other than a regular file (a FIFO, a
// folder, a device, a huge file) gives the defaults and is never written.
class UserDefaults {
public:
    static UserDefaults& standard();

    // Points the standard instance at an INI file, so tests never touch the
    // user's real settings; an empty path goes back to them. Pending changes
    // of the previous store are written out first.
    static void useFileForTesting(const QString& iniPath);

    // The user's settings file: "relaysim/relaysim.conf" in the user's
    // configuration folder, where QSettings keeps it.
    static QString userFilePath();

    bool boolForKey(const QString& key) const;                   // missing -> false
    std::optional<QString> stringForKey(const QString& key) const; // missing -> nullopt
    void setBool(const QString& key, bool value);
    void setString(const QString& key, const QString& value);
    void remove(const QString& key);
    // Writes pending changes to the settings file now.
    void sync();

    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

private:
    UserDefaults();
    struct Store;
    Store& store() const;
    void changed();
    void writeOut();

    QString m_testFile;
    // Opened on first use, so a test that switches to its own file first
    // never opens the real settings.
    mutable std::unique_ptr<Store> m_store;
};

} // namespace platform
