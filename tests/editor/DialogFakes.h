#pragma once

#include "editor/widgets/DialogScreens.h"
#include "editor/widgets/DocumentStore.h"
#include "files/IOStore.h"
#include "platform/widgets/Alert.h"
#include "support/FakeFileDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A file store over a document folder inside a temporary folder, so that a
// file landing next to the document folder can be seen. It numbers names as
// the real store does and records what it is asked.
class FakeStore : public DocumentStore {
public:
    FakeStore()
    {
        QDir(temp.path()).mkdir(QStringLiteral("Documents"));
        install(this);
    }
    ~FakeStore() override { install(nullptr); }

    QTemporaryDir temp;
    QStringList saved;  // the locations written by saveAs
    QStringList shared; // the locations handed out
    int pickers = 0;

    QString outside() const { return temp.path(); }
    QString documentFolder() const override { return temp.path() + QStringLiteral("/Documents"); }
    QString path(const QString& fileName) const { return documentFolder() + QLatin1Char('/') + fileName; }

    void createFile(const QString& fileName, const QByteArray& content = "x") const
    {
        QFile f(path(fileName));
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
    }

    // Every entry of the document folder and of the folder around it.
    QStringList everything() const
    {
        QStringList out;
        for (const QString& name : QDir(outside()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            out << name;
        for (const QString& name :
             QDir(documentFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
            out << QStringLiteral("Documents/") + name;
        return out;
    }

    QString uniqueFileURL(const QString& url, const QString& name) const override
    {
        const QDir dir = QFileInfo(url).dir();
        QString candidate = dir.filePath(name + QStringLiteral(".txt"));
        for (int i = 1; QFileInfo::exists(candidate); ++i)
            candidate = dir.filePath(QStringLiteral("%1(%2).txt").arg(name).arg(i));
        return candidate;
    }

    void saveAs(MProject&, const QString& text, const QString& url) override
    {
        saved << url;
        QFile f(url);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }

    void shareFile(QWidget*, const QString& url) override { shared << url; }
    // The real picture hand-over, with dialogs a test answers for the user.
    void shareImage(QWidget*, MProject& project, const QImage& picture) override
    {
        IO::shareImage(project, imageDialogs, picture);
    }
    FakeFileDialogs imageDialogs;
    void showDocumentPicker(QWidget*) override { ++pickers; }
};

class FakeHome : public CircuitListScreen {
public:
    int reloads = 0;
    void reloadCircuitList() override { ++reloads; }
};

class FakeSettings : public SettingsScreen {
public:
    int loads = 0;
    void loadValues() override { ++loads; }
};

// What an open alert shows.
struct AlertView {
    platform::Alert* alert = nullptr;
    QString title;
    QString message;
    bool hasField = false;
    QString placeholder;
    QString text;
    QStringList buttons;
};

inline std::vector<platform::Alert*> openAlerts(const QWidget& screen)
{
    std::vector<platform::Alert*> out;
    for (auto* a : screen.findChildren<platform::Alert*>())
        if (a->isVisible())
            out.push_back(a);
    return out;
}

// The one alert open on the screen (a default view when there is not exactly one).
inline AlertView openAlert(const QWidget& screen)
{
    AlertView v;
    const auto alerts = openAlerts(screen);
    if (alerts.size() != 1)
        return v;
    v.alert = alerts.front();
    if (const auto* l = v.alert->findChild<QLabel*>(QStringLiteral("alertTitle")))
        v.title = l->text();
    if (const auto* l = v.alert->findChild<QLabel*>(QStringLiteral("alertMessage")))
        v.message = l->text();
    if (const QLineEdit* f = v.alert->textField()) {
        v.hasField = true;
        v.placeholder = f->placeholderText();
        v.text = f->text();
    }
    for (const auto* b : v.alert->findChildren<QPushButton*>())
        v.buttons << b->text();
    return v;
}

// Clicks the button of the one open alert; false when there is none.
inline bool pressButton(const QWidget& screen, const QString& caption)
{
    const AlertView v = openAlert(screen);
    if (!v.alert)
        return false;
    for (auto* b : v.alert->findChildren<QPushButton*>())
        if (b->text() == caption) {
            b->click();
            return true;
        }
    return false;
}
