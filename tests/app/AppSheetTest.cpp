// Pictures of the application's screens for people to look at, written as
// app-*.png to $RELAYSIM_SCREENSHOTS, else <build>/sheets (scripts/screenshots
// runs these alone): the home screen with a few circuits, its menus, every
// question and file dialog it opens and a toast; the settings screen from top
// to bottom with the colour picker and the DEFAULT question; the about screen;
// every dialog of the editor in its dark and its light theme. Each dialog is
// checked to have the look of the screen under it and to stand within the
// window.
#include "app/AppFixture.h"

#include "app/AboutActivity.h"
#include "app/MSettingCell.h"
#include "app/SettingActivity.h"
#include "editor/EditorFixture.h"
#include "editor/widgets/MDialog2.h"
#include "render/MGraphics.h"
#include "support/DialogSeen.h"
#include "support/Eventually.h"
#include "support/TempHome.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

QString sheets()
{
    const QString chosen = qEnvironmentVariable("RELAYSIM_SCREENSHOTS");
    return chosen.isEmpty() ? QStringLiteral(RELAYSIM_BUILD_DIR "/sheets") : chosen;
}

// The window as a person sees it: the screen, and any dialog open over it,
// where it stands, over a dimmed screen.
QImage seen(QWidget& window)
{
    QImage picture = window.grab().toImage();
    QPainter p(&picture);
    for (QDialog* d : window.findChildren<QDialog*>()) {
        if (!d->isVisible())
            continue;
        p.fillRect(picture.rect(), QColor(0, 0, 0, 100));
        const QPoint at = d->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0));
        p.drawPixmap(at, d->grab());
    }
    return picture;
}

void save(const QImage& picture, const QString& name)
{
    QDir().mkpath(sheets());
    EXPECT_TRUE(picture.save(sheets() + "/app-" + name + ".png")) << name.toStdString();
}

// The dialog open over the window that was opened last.
QDialog* topDialog(QWidget& window)
{
    QDialog* top = nullptr;
    for (QDialog* d : window.findChildren<QDialog*>())
        if (d->isVisible())
            top = d;
    return top;
}

// Waits until the file dialog open over the window lists its folder, which it
// reads in the background.
void waitForListing(QWidget& window)
{
    auto* dialog = qobject_cast<QFileDialog*>(topDialog(window));
    ASSERT_NE(dialog, nullptr);
    const auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(eventually([&] { return list->model()->rowCount(list->rootIndex()) > 0; }));
}

// The picture of the window with its dialog, once the dialog is seen to have
// the look of the screen under it and to stand within the window.
void saveDialog(QWidget& window, const QString& name, bool dark)
{
    QDialog* dialog = topDialog(window);
    ASSERT_NE(dialog, nullptr) << name.toStdString();
    EXPECT_TRUE(drawnInLook(*dialog, dark)) << name.toStdString();
    EXPECT_TRUE(areaOnScreen(window).contains(areaOnScreen(*dialog))) << name.toStdString();
    save(seen(window), name);
}

// Waits until an animated presentation has come in.
void settle(const QWidget* screen)
{
    ASSERT_TRUE(eventually([&] { return !screen->graphicsEffect(); }));
    QTest::qWait(10);
}

TEST(AppSheetTest, HomeScreen)
{
    // The export and import dialogs start in the user's Documents, where a
    // copy of one of the circuits already is.
    TempHome user;
    ASSERT_TRUE(QDir(user.path()).mkpath("Documents"));
    App app;
    // The circuits the application's own writer made, under the names a user
    // might give them, and one damaged file.
    const QString corpus = QStringLiteral(RELAYSIM_FIXTURES "/corpus/");
    for (const auto& [file, name] : {std::pair{"start-stop.txt", "Start-stop with latching relay.txt"},
                                     std::pair{"timers-and-texts.txt", "Timers and overload.txt"},
                                     std::pair{"every-class.txt", "Every component.txt"},
                                     std::pair{"empty.txt", "New circuit(1).txt"}})
        ASSERT_TRUE(QFile::copy(corpus + file, app.docs.path(name))) << file;
    app.write("Damaged.txt", "not a circuit");
    app.write("notes.text", "x");
    app.start();
    HomeActivity& home = *app.home();
    ASSERT_EQ(rowNames(home).size(), 5);
    save(seen(app.window), "home");

    ASSERT_TRUE(QFile::copy(app.docs.path("Start-stop with latching relay.txt"),
                            user.path("Documents/Start-stop with latching relay.txt")));

    QTest::mouseClick(home.btnMore, Qt::LeftButton);
    saveDialog(app.window, "home-menu", true);
    pressButton(home, "Import");
    waitForListing(app.window);
    saveDialog(app.window, "home-import", true);
    pickFiles(home, {});

    tapRow(home, 3, true);
    saveDialog(app.window, "home-file-menu", true);
    pressButton(home, "Rename");
    saveDialog(app.window, "home-rename", true);
    pressButton(home, "CANCEL");
    tapRow(home, 3, true);
    pressButton(home, "Remove");
    saveDialog(app.window, "home-remove", true);
    pressButton(home, "CANCEL");

    tapRow(home, 3, true);
    pressButton(home, "Export");
    waitForListing(app.window);
    saveDialog(app.window, "home-export", true);
    auto* exporting = qobject_cast<QFileDialog*>(topDialog(app.window));
    ASSERT_NE(exporting, nullptr);
    // Saving over the copy already there asks first, in a window of its own.
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* question = qobject_cast<QMessageBox*>(topDialog(app.window));
        asked = question != nullptr;
        if (!question)
            return;
        saveDialog(app.window, "home-export-replace", true);
        question->button(QMessageBox::No)->click();
    });
    exporting->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    EXPECT_TRUE(asked);
    exporting->reject();

    tapRow(home, 0);
    ASSERT_TRUE(home.dialog->isToastShown());
    save(seen(app.window), "home-toast");
}

// Only a picture: the test suite does not run it.
TEST(AppPictures, HomeScreenEmpty)
{
    App app;
    app.start();
    save(seen(app.window), "home-empty");
}

TEST(AppSheetTest, SettingsScreen)
{
    App app;
    app.start();
    app.home()->goSetting();
    auto* settings = app.current<SettingActivity>();
    ASSERT_NE(settings, nullptr);
    settle(settings);
    save(seen(app.window), "settings");
    settings->scrollView->verticalScrollBar()->setValue(settings->scrollView->verticalScrollBar()->maximum());
    save(seen(app.window), "settings-bottom");

    QTest::mouseClick(settings->colorRows[7].cell, Qt::LeftButton);
    ASSERT_NE(settings->colorPicker(), nullptr);
    saveDialog(app.window, "settings-color-picker", true);
    settings->colorPicker()->reject();

    settings->btnDefault->click();
    saveDialog(app.window, "settings-default", true);
    pressButton(*settings, "CANCEL");
}

TEST(AppSheetTest, AboutScreen)
{
    App app;
    app.start();
    app.home()->goAbout();
    auto* about = app.current<AboutActivity>();
    ASSERT_NE(about, nullptr);
    settle(about);
    save(seen(app.window), "about");
}

// Every dialog the editor opens, over its dark and its light theme.
TEST(AppSheetTest, EditorDialogs)
{
    TempHome user;
    ASSERT_TRUE(QDir(user.path()).mkpath("Documents"));
    App app;
    ASSERT_TRUE(QFile::copy(QStringLiteral(RELAYSIM_FIXTURES "/corpus/start-stop.txt"), app.docs.path("Start-stop.txt")));
    app.start();
    tapRow(*app.home(), 0);
    auto* editor = app.current<ViewController>();
    ASSERT_NE(editor, nullptr);
    settle(editor);
    CommandBar& commands = *editor->commandBar;
    Element* part = nullptr;
    for (const auto& v : editor->mProject->mVisuals)
        if (auto* e = as<Element>(v.get()); e && !part)
            part = e;
    ASSERT_NE(part, nullptr);

    for (const bool dark : {true, false}) {
        EditorWindow::tap(dark ? commands.btnDark : commands.btnLight);
        const QString theme = dark ? "-dark" : "-light";

        EditorWindow::tap(commands.btnHome);
        saveDialog(app.window, "editor-exit" + theme, dark);
        pressButton(*editor, "CANCEL");

        EditorWindow::tap(commands.btnSaveAs);
        saveDialog(app.window, "editor-save" + theme, dark);
        pressButton(*editor, "CANCEL");

        touch(*editor, touchPoint(*editor, *part));
        MDialog2::showCommentDialog(editor, editor->mProject.get());
        saveDialog(app.window, "editor-comment" + theme, dark);
        pressButton(*editor, "CANCEL");

        MDialog2::showShortedDialog(editor);
        saveDialog(app.window, "editor-shorted" + theme, dark);
        pressButton(*editor, "DISMISS");

        EditorWindow::tap(commands.btnCapture);
        EditorWindow::tap(commands.btnDone);
        ASSERT_TRUE(eventually([&] { return qobject_cast<QFileDialog*>(topDialog(app.window)) != nullptr; }));
        saveDialog(app.window, "editor-capture-save" + theme, dark);
        topDialog(app.window)->reject();
        ASSERT_TRUE(eventually([&] { return !editor->mProject->mGraphics->isCapturing; }));
    }
}

} // namespace
