#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the file store asks of the screen it works for: a dialog that saves a
// copy of a file where the user chooses (the export of a circuit or a
// picture), a dialog that picks text files to import, and short messages on
// that screen. The widget side implements it with file dialogs; tests
// install a fake.
class IFileDialogs {
public:
    enum class Outcome { Completed, Cancelled, Failed };
    // Runs once when the copy dialog closes; `error` is the system's text
    // when the copy failed.
    using CopyDone = std::function<void(Outcome outcome, const QString& error)>;
    // Runs once when the picker closes: the chosen files, none when cancelled.
    using Picked = std::function<void(const QStringList& paths)>;

    IFileDialogs();
    virtual ~IFileDialogs();
    IFileDialogs(const IFileDialogs&) = delete;
    IFileDialogs& operator=(const IFileDialogs&) = delete;

    // Shows the dialog and returns; nothing waits for the user.
    virtual void saveCopy(const QString& path, CopyDone done) = 0;
    virtual void pickTextFiles(Picked done) = 0;
    // Information in white on the accent colour, errors in white on orange,
    // at the bottom of the screen.
    virtual void showToast(const QString& text, bool isError) = 0;
};
