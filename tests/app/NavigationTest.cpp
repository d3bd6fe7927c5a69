/*
 * Moves between the screens of the application and checks which one arrives, with which animation,
 * and that the one left is freed. A change of screen starts in a handler of the old screen and
 * finishes from the event loop, so the tests hold old screens in QPointers and wait for them to
 * turn null. The window remembers the animation of the last dismissal and presentation, which is
 * how the cases tell them apart. The last test follows the stored settings across two home
 * screens.
 */
#include "app/AppFixture.h"

#include "app/AboutActivity.h"
#include "app/SettingActivity.h"
#include "editor/widgets/CommandButton2.h"
#include "editor/widgets/MUIGestureRecognizer.h"
#include "editor/widgets/ViewController.h"
#include "platform/UserDefaults.h"
#include "render/MColors.h"
#include "support/Eventually.h"

#include <QPointer>
#include <QToolButton>

#include <functional>
#include <typeinfo>

namespace {

TEST(NavigationTest, EveryIdentifierMakesANewScreenOfItsClass)
{
    // No App is made here, so the test brings its own settings and documents before the first
    // screen is built.
    TempDefaults defaults;
    TempDocuments docs;
    const platform::Storyboard board = mainStoryboard();
    const auto check = [&](const char* id, const std::type_info& type) {
        // Screens made directly from the storyboard have no window to free them, so the test owns
        // both. Two are made to show that an identifier yields a new object each time and not a
        // shared one.
        std::unique_ptr<QWidget> a(board.instantiate(id)), b(board.instantiate(id));
        ASSERT_NE(a, nullptr) << id;
        // typeid on the dereferenced pointer gives the actual class, although the pointer is to
        // QWidget.
        EXPECT_EQ(typeid(*a), type) << id;
        EXPECT_NE(a, b) << id;
    };
    check("homeActivity", typeid(HomeActivity));
    check("mainActivity", typeid(ViewController));
    check("settingActivity", typeid(SettingActivity));
    check("aboutActivity", typeid(AboutActivity));
}

// The screens shown by the window, visible or not yet freed.
int screensShown(const platform::ScreenHost& window)
{
    int shown = 0;
    // Deeper widgets belong to a screen and are not searched. A screen that was left but not yet
    // freed is hidden, and its false adds 0 to the count.
    for (const QWidget* w : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        shown += w->isVisible();
    return shown;
}

TEST(NavigationTest, EveryScreenChangeLeavesOneNewScreenWithItsAnimation)
{
    // Each way of leaving home is paired with the class it must lead to. Going to the about screen
    // is the exception in being dismissed without animation, both by the method and from the menu.
    struct Case {
        const char* what;
        std::function<void(HomeActivity&)> leave;
        const char* arrives; // the class of the new screen
        bool dismissAnimated;
    };
    const Case cases[] = {
        {"new-circuit button", [](HomeActivity& h) { QTest::mouseClick(h.btnNew, Qt::LeftButton); }, "ViewController", true},
        {"goProject", [](HomeActivity& h) { h.goProject(); }, "ViewController", true},
        {"goSetting", [](HomeActivity& h) { h.goSetting(); }, "SettingActivity", true},
        {"goAbout", [](HomeActivity& h) { h.goAbout(); }, "AboutActivity", false},
        {"home menu Settings",
         [](HomeActivity& h) {
             QTest::mouseClick(h.btnMore, Qt::LeftButton);
             pressButton(h, "Settings");
         },
         "SettingActivity", true},
        {"home menu About",
         [](HomeActivity& h) {
             QTest::mouseClick(h.btnMore, Qt::LeftButton);
             pressButton(h, "About");
         },
         "AboutActivity", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App app;
        app.start();
        QPointer<HomeActivity> home = app.home();
        c.leave(*home);
        ASSERT_NE(app.screen(), nullptr);
        // The class name comes from the meta-object, so one table of strings serves screens of
        // unrelated types.
        EXPECT_STREQ(app.screen()->metaObject()->className(), c.arrives);
        EXPECT_EQ(app.window.lastDismissAnimated(), c.dismissAnimated);
        EXPECT_TRUE(app.window.lastPresentAnimated());
        // Checked before the wait below, so there must be one visible screen even while the old
        // home may still exist.
        EXPECT_EQ(screensShown(app.window), 1);
        ASSERT_TRUE(eventually([&] { return home.isNull(); }));
    }
}

TEST(NavigationTest, HomeFromSettingsAndAboutIsANewHomeReadingTheFolderAgain)
{
    for (const char* from : {"settingActivity", "aboutActivity"}) {
        SCOPED_TRACE(from);
        App app;
        app.start();
        QPointer<HomeActivity> first = app.home();
        first->presentScreen(true, from);
        QPointer<QWidget> left = app.screen();
        // Written after the first home screen read the folder, so the row can appear later only if
        // the new one reads it again.
        app.write("saved meanwhile.txt", "x");

        auto* back = left->findChild<CommandButton2*>();
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->label->text(), "HOME");
        QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
        // The button that was clicked lives on this screen, so freeing the screen within the click
        // would destroy the sender of the event.
        EXPECT_FALSE(left.isNull()) << "freed only after its dismissal";
        ASSERT_TRUE(eventually([&] { return app.home() != nullptr; }));
        EXPECT_NE(app.home(), first.data());
        EXPECT_TRUE(app.window.lastDismissAnimated());
        EXPECT_TRUE(app.window.lastPresentAnimated());
        EXPECT_EQ(rowNames(*app.home()), QStringList{"saved meanwhile"});
        EXPECT_EQ(screensShown(app.window), 1);
        ASSERT_TRUE(eventually([&] { return left.isNull(); }));
    }
}

// goBack() receives its recognizer and must look at its state; one that has not recognised a tap
// may not change the screen.
TEST(NavigationTest, HomeActsOnlyOnAFinishedTap)
{
    App app;
    app.start();
    app.home()->goSetting();
    auto* settings = app.current<SettingActivity>();
    ASSERT_NE(settings, nullptr);
    MUITapGestureRecognizer untouched; // still Possible
    settings->goBack(&untouched);
    // A screen change would run from the event loop, so without this pause the check would pass
    // even if one had been started.
    QTest::qWait(20);
    EXPECT_EQ(app.screen(), settings);
}

TEST(NavigationTest, TheThreeScreensStayUpright)
{
    // Declared before the screens so that it outlives them. It is not started, since only the
    // answers of the screens are asked for.
    App app;
    HomeActivity home;
    SettingActivity settings;
    AboutActivity about;
    // The element type is spelled out because three pointers to different classes give no common
    // type to deduce.
    for (const PortraitScreen* s : std::initializer_list<const PortraitScreen*>{&home, &settings, &about}) {
        EXPECT_EQ(s->supportedInterfaceOrientations(), InterfaceOrientations::Portrait);
        EXPECT_EQ(s->preferredStatusBarStyle(), StatusBarStyle::LightContent);
    }
}

TEST(NavigationTest, TheFirstLaunchWritesTheDefaultsOnce)
{
    App app;
    platform::UserDefaults& settings = platform::UserDefaults::standard();
    // Makes sure the settings begin empty; otherwise the values checked below could be left over
    // and not written by the start.
    ASSERT_FALSE(settings.stringForKey("keyIsSaved"));
    app.start();
    EXPECT_TRUE(settings.boolForKey("keyIsSaved"));
    EXPECT_TRUE(settings.boolForKey("keyIsAlignment"));
    EXPECT_TRUE(settings.boolForKey("keyIsTerminals"));
    EXPECT_EQ(settings.stringForKey("keyColorNDark"), "0.0#145.0#234.0");

    // A later home screen finds them written and leaves the user's choices.
    settings.setString("keyColorNDark", "1.0#2.0#3.0");
    settings.setBool("keyIsTerminals", false);
    // A detour through the about screen gives a second home screen within the same App, and so
    // with the same settings. The flag keyIsSaved is set by now, so the changed colour and
    // terminals must survive.
    app.home()->goAbout();
    ScreenScene::returnHome(app.screen());
    ASSERT_TRUE(eventually([&] { return app.home() != nullptr; }));
    EXPECT_EQ(settings.stringForKey("keyColorNDark"), "1.0#2.0#3.0");
    EXPECT_FALSE(settings.boolForKey("keyIsTerminals"));
}

} // namespace
