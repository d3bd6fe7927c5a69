/*
 * Tests the window that holds the screens on its own, with plain widgets in place of the real
 * ones. Presenting replaces the current screen; the one left is hidden at once but freed later
 * from the event loop, where completions run too. The tests therefore watch screens through
 * QPointers and wait.
 */
#include "platform/widgets/ScreenHost.h"
#include "support/Eventually.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Screens that are plain widgets named after their identifier.
platform::Storyboard standIns()
{
    // One factory for each identifier, each making a new widget that the caller or the host takes
    // over. The name is copied into the lambda because the factories outlive the loop variable.
    std::map<QString, platform::Storyboard::Scene> scenes;
    for (const char* id : {"homeActivity", "mainActivity", "settingActivity", "aboutActivity"})
        scenes[id] = [name = QString(id)] {
            auto* screen = new QWidget;
            screen->setObjectName(name);
            return screen;
        };
    return platform::Storyboard(scenes);
}

TEST(ScreenHostTest, ShowsExactlyOneScreenAndFreesTheOneLeftLater)
{
    platform::ScreenHost host(standIns());
    host.show();
    QPointer<QWidget> home = host.instantiate("homeActivity");
    host.present(home, false);
    EXPECT_EQ(host.currentScreen(), home);
    EXPECT_TRUE(home->isVisible());

    // The false applies to the dismissal alone; the screen that arrives is still presented with
    // animation, as the two flags checked below show.
    host.presentScreen(home, false, "aboutActivity");
    QWidget* about = host.currentScreen();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->objectName(), "aboutActivity");
    EXPECT_TRUE(about->isVisible());
    ASSERT_FALSE(home.isNull()) << "not freed inside the handler that left it";
    EXPECT_FALSE(home->isVisible());
    ASSERT_TRUE(eventually([&] { return home.isNull(); }));
    EXPECT_FALSE(host.lastDismissAnimated());
    EXPECT_TRUE(host.lastPresentAnimated());

    // Presenting over a screen replaces it too.
    QPointer<QWidget> replaced = about;
    host.present(host.instantiate("settingActivity"), true);
    ASSERT_TRUE(eventually([&] { return replaced.isNull(); }));
    // Counts children of the host, hidden ones included, so a replaced screen that was never freed
    // would show here.
    EXPECT_EQ(host.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST(ScreenHostTest, AnAnimatedPresentationFadesInAndEndsWithoutEffect)
{
    platform::ScreenHost host(standIns());
    host.show();
    QWidget* first = host.instantiate("homeActivity");
    host.present(first, false);
    EXPECT_EQ(first->graphicsEffect(), nullptr);
    QWidget* second = host.instantiate("aboutActivity");
    host.present(second, true);
    // The fade works through a graphics effect that must be there right after the call and removed
    // at its end, so that a finished screen is painted plainly.
    EXPECT_NE(second->graphicsEffect(), nullptr);
    ASSERT_TRUE(eventually([&] { return second->graphicsEffect() == nullptr; }));
}

TEST(ScreenHostTest, TheCompletionRunsFromTheLoopWhileTheScreenStillExists)
{
    platform::ScreenHost host(standIns());
    QPointer<QWidget> editor = host.instantiate("mainActivity");
    host.present(editor, false);
    bool ran = false;
    bool editorAlive = false;
    platform::ScreenHost* found = nullptr;
    // The lambda refers to local variables and runs after dismiss() has returned, so the test must
    // wait for it before they go out of scope.
    host.dismiss(editor, true, [&] {
        ran = true;
        editorAlive = !editor.isNull();
        // Finding the host from the dismissed screen works only while the screen is still inside
        // it, which a completion needs in order to present the next one.
        found = platform::ScreenHost::of(editor);
    });
    EXPECT_FALSE(ran) << "not run inside the dismissal";
    // The host has no current screen as soon as dismiss() returns, although the widget lives on
    // until after the completion.
    EXPECT_EQ(host.currentScreen(), nullptr);
    ASSERT_TRUE(eventually([&] { return ran; }));
    EXPECT_TRUE(editorAlive);
    EXPECT_EQ(found, &host);
    ASSERT_TRUE(eventually([&] { return editor.isNull(); }));
}

} // namespace
