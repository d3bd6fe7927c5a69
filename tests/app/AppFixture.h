#pragma once

#include "app/Application.h"
#include "app/CircuitTableViewCell.h"
#include "app/HomeActivity.h"
#include "app/Storyboard.h"
#include "editor/DialogFakes.h"
#include "platform/SystemColors.h"
#include "platform/widgets/ScreenHost.h"
#include "support/TempDefaults.h"
#include "support/TempDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

// The application as main() starts it, over a temporary document folder and
// settings file.
struct App {
    TempDefaults defaults;
    TempDocuments docs;
    Application application;
    platform::ScreenHost& window = application.window();

    void start() { application.start(); }

    QWidget* screen() const { return window.currentScreen(); }
    template <class Screen>
    Screen* current() const
    {
        return qobject_cast<Screen*>(window.currentScreen());
    }
    HomeActivity* home() const { return current<HomeActivity>(); }

    void write(const QString& name, const QByteArray& content) const
    {
        QFile f(docs.path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write(content);
    }
};

// The names the home screen's rows show, top to bottom.
inline QStringList rowNames(const HomeActivity& home)
{
    QStringList names;
    const QAbstractItemModel* model = home.tableView->model();
    for (int i = 0; i < model->rowCount(); ++i)
        names << model->index(i, 0).data().toString();
    return names;
}

// Whether the screen shows a toast on the orange of every error.
inline bool showsErrorToast(const QWidget& screen)
{
    const auto* toast = screen.findChild<QFrame*>("toast");
    return toast && toast->styleSheet().contains(platform::SystemColors::plainOrange().toQColor().name().mid(1));
}

// A click on row i of the home screen's list: on its name, or on its more
// button.
inline void tapRow(HomeActivity& home, int i, bool onMore = false)
{
    QListView& view = *home.tableView;
    const QRect row = view.visualRect(view.model()->index(i, 0));
    const QPoint at = onMore ? CircuitTableViewCell::btnRect(row).center() : CircuitTableViewCell::labelRect(row).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
}

// The user picks these files in the import dialog open on the screen, or
// closes it without a choice.
inline void pickFiles(QWidget& screen, const QStringList& files)
{
    QFileDialog* dialog = nullptr;
    for (QFileDialog* d : screen.findChildren<QFileDialog*>())
        if (d->isVisible())
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    if (files.isEmpty()) {
        dialog->reject();
        return;
    }
    Q_EMIT dialog->filesSelected(files);
    static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
}
