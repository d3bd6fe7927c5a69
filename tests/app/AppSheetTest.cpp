// Pictures of the application's screens for people to look at, written to
// <build>/sheets/app-*.png: the home screen with its list, its menus, a toast
// and the file dialog; the settings screen from top to bottom with the colour
// picker and the DEFAULT question; the about screen.
#include "app/AppFixture.h"

#include "app/AboutActivity.h"
#include "app/MSettingCell.h"
#include "app/SettingActivity.h"
#include "editor/widgets/MDialog2.h"

#include <QColorDialog>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

const QString sheets = QStringLiteral(RELAYSIM_BUILD_DIR "/sheets");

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
    QDir().mkpath(sheets);
    EXPECT_TRUE(picture.save(sheets + "/app-" + name + ".png")) << name.toStdString();
}

// Waits until an animated presentation has come in.
void settle(const QWidget* screen)
{
    QTRY_VERIFY(!screen->graphicsEffect());
    QTest::qWait(10);
}

TEST(AppSheetTest, HomeScreen)
{
    App app;
    for (const char* name : {"Star-delta starter.txt", "Motor.txt", "Motor(1).txt", "lamp.txt", "Pump station "
                             "with two pumps, float switches and alarm horn.txt", "plan.text"})
        app.write(name, "x");
    app.start();
    HomeActivity& home = *app.home();
    save(seen(app.window), "home");

    QTest::mouseClick(home.btnMore, Qt::LeftButton);
    save(seen(app.window), "home-menu");
    pressButton(home, "Cancel");

    tapRow(home, 0, true);
    save(seen(app.window), "home-file-menu");
    pressButton(home, "Rename");
    save(seen(app.window), "home-rename");
    pressButton(home, "CANCEL");

    tapRow(home, 1);
    save(seen(app.window), "home-toast");
}

TEST(AppSheetTest, HomeScreenEmpty)
{
    App app(false);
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
