// Pictures of the application's screens for people to look at, written as
// app-*.png to $RELAYSIM_SCREENSHOTS, else <build>/sheets (scripts/screenshots
// runs these alone): the home screen with a few circuits, its menus, the
// rename question and a toast; the settings screen from top to bottom with the
// colour picker and the DEFAULT question; the about screen.
#include "app/AppFixture.h"

#include "app/AboutActivity.h"
#include "app/MSettingCell.h"
#include "app/SettingActivity.h"
#include "editor/widgets/MDialog2.h"
#include "support/Eventually.h"

#include <QColorDialog>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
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

// Waits until an animated presentation has come in.
void settle(const QWidget* screen)
{
    ASSERT_TRUE(eventually([&] { return !screen->graphicsEffect(); }));
    QTest::qWait(10);
}

TEST(AppSheetTest, HomeScreen)
{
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

    QTest::mouseClick(home.btnMore, Qt::LeftButton);
    save(seen(app.window), "home-menu");
    pressButton(home, "Cancel");

    tapRow(home, 3, true);
    save(seen(app.window), "home-file-menu");
    pressButton(home, "Rename");
    save(seen(app.window), "home-rename");
    pressButton(home, "CANCEL");

    tapRow(home, 0);
    ASSERT_TRUE(home.dialog->isToastShown());
    save(seen(app.window), "home-toast");
}

TEST(AppSheetTest, HomeScreenEmpty)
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
    save(settings->colorPicker()->grab().toImage(), "settings-color-picker");
    settings->colorPicker()->reject();

    settings->btnDefault->click();
    save(seen(app.window), "settings-default");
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

} // namespace
