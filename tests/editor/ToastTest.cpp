#include "editor/widgets/MDialog2.h"
#include "render/MColors.h"

#include <QFrame>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const platform::RGBA white{1, 1, 1, 1};

QFrame* shownToast(QWidget& screen)
{
    const auto boxes = screen.findChildren<QFrame*>(QStringLiteral("toast"));
    for (QFrame* b : boxes)
        if (b->isVisible())
            return b;
    return nullptr;
}

TEST(ToastTest, PlacedFromTheEdgesAndReplacedByTheNext)
{
    QWidget screen;
    screen.resize(800, 600);
    screen.show();
    MDialog2 dialog(&screen);
    dialog.showToast(QStringLiteral("File saved"), false, white, MColors::colorAccent);
    ASSERT_TRUE(dialog.isToastShown());
    QFrame* bottom = shownToast(screen);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->x(), 20);
    EXPECT_EQ(bottom->width(), 760);
    EXPECT_EQ(bottom->geometry().bottom() + 1, 600 - 60);

    dialog.showToast(QStringLiteral("Hint"), true, white, MColors::colorAccent);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog.toastText(), QStringLiteral("Hint"));
    QFrame* top = shownToast(screen);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->y(), 60);
    EXPECT_EQ(screen.findChildren<QFrame*>(QStringLiteral("toast")).size(), 1) << "the first toast is gone at once";
}

TEST(ToastTest, GoneAfterItsTime)
{
    QWidget screen;
    screen.resize(400, 300);
    MDialog2 dialog(&screen);
    dialog.showToast(QStringLiteral("x"), false, white, MColors::colorAccent);
    EXPECT_TRUE(dialog.isToastShown());
    QTest::qWait(1900);
    EXPECT_FALSE(dialog.isToastShown());
}

TEST(ToastTest, NothingWithoutAScreen)
{
    auto screen = std::make_unique<QWidget>();
    MDialog2 dialog(screen.get());
    screen.reset();
    dialog.showToast(QStringLiteral("x"), false, white, MColors::colorAccent);
    EXPECT_FALSE(dialog.isToastShown());
}

}

namespace {

TEST(ToastTest, AReplacingToastStaysItsOwnTime)
{
    QWidget screen;
    screen.resize(400, 300);
    MDialog2 dialog(&screen);
    dialog.showToast(QStringLiteral("first"), false, white, MColors::colorAccent);
    QTest::qWait(1000);
    dialog.showToast(QStringLiteral("second"), false, white, MColors::colorAccent);
    QTest::qWait(1000);
    // 2 s after the first toast: the second is still up.
    EXPECT_TRUE(dialog.isToastShown());
    EXPECT_EQ(dialog.toastText(), QStringLiteral("second"));
    QTest::qWait(900);
    EXPECT_FALSE(dialog.isToastShown());
}

} // namespace
