#pragma once

#include "files/IFileDialogs.h"

#include <QStringList>

#include <utility>
#include <vector>

// File dialogs that remember what they were asked to show; a test then
// answers for the user.
class FakeFileDialogs : public IFileDialogs {
public:
    struct Toast {
        QString text;
        bool isError;
    };

    QStringList copiesOffered;
    int pickersShown = 0;
    std::vector<Toast> toasts;

    void saveCopy(const QString& path, CopyDone done) override
    {
        copiesOffered << path;
        copyDone = std::move(done);
    }
    void pickTextFiles(Picked done) override
    {
        ++pickersShown;
        picked = std::move(done);
    }
    void showToast(const QString& text, bool isError) override { toasts.push_back({text, isError}); }

    // The user's answer to the open dialog.
    void finishCopy(Outcome outcome, const QString& error = {}) { std::exchange(copyDone, {})(outcome, error); }
    void pick(const QStringList& paths) { std::exchange(picked, {})(paths); }

private:
    CopyDone copyDone;
    Picked picked;
};
