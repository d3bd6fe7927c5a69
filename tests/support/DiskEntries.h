#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The things a real disk holds besides plain files, made for tests, and a
// way to see afterwards that nothing changed. Paths may hold bytes that are
// not UTF-8 (platform::pathFromNative).
namespace disk {

bool writeFile(const QString& path, const QByteArray& bytes);
bool makeFifo(const QString& path);
bool makeLink(const QString& path, const QString& target);
// A file of that size that holds no data blocks.
bool makeSparse(const QString& path, qint64 size);

// Removes the folder and everything in it, links not followed. Qt's own
// removal cannot reach names that are not UTF-8.
void removeAll(const QString& folder);

// What stands at the path, links not followed: "missing", "folder", "fifo",
// "link to <target>", "file <bytes>" (or only its size when large), or
// "other".
QByteArray describe(const QString& path);

// Every entry under the folder, by its path relative to the folder, with
// describe(); nothing under `skip` (a path relative to the folder).
QMap<QString, QByteArray> snapshot(const QString& folder, const QString& skip = {});

} // namespace disk
