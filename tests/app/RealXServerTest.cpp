// The application on a real X server, so that the xcb platform's paths run
// as well as the offscreen ones: CTest runs this under xvfb-run
// (XcbPlatform.*); elsewhere it is skipped.
#include "app/AppFixture.h"

#include "editor/widgets/MDialog2.h"
#include "editor/widgets/ViewController.h"
#include "support/Eventually.h"

#include <QGuiApplication>
#include <QPointer>
#include <QToolButton>

namespace {

TEST(OnARealXServer, HomeNewCircuitAndBackHome)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs the xcb platform: ctest -R XcbPlatform runs it under xvfb-run";
    App app;
    app.write("lamp.txt", "x");
    app.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app.window));
    QPointer<HomeActivity> home = app.home();
    ASSERT_EQ(rowNames(*home), QStringList{"lamp"});

    QTest::mouseClick(home->btnNew, Qt::LeftButton);
    auto* editor = app.current<ViewController>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(eventually([&] { return home.isNull(); }));
    QTest::qWait(200); // the fade-in, painted on the X server

    MDialog2::showExitDialog(editor);
    ASSERT_TRUE(pressButton(*editor, "OK"));
    ASSERT_TRUE(eventually([&] { return app.home() != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app.window));
    EXPECT_EQ(rowNames(*app.home()), QStringList{"lamp"});
    EXPECT_EQ(app.window.grab().size(), QSize(Application::width, Application::height));
}

} // namespace
