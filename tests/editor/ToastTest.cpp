#include "editor/widgets/MDialog2.h"
#include "render/MColors.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const platform::RGBA white{1, 1, 1, 1};

// Qt's coarse timers may fire up to 5 % early: 1.8 s can end after 1.71 s.
constexpr qint64 toastTimeAtLeast = 1700;
// ... or 5 % late. Counted in waits of at least 10 ms each, which a machine
// too busy to wake a timer on time can only make fewer: 1.89 s is at most
// 189 of them, and a toast that stays 2.4 s or longer has outlasted 240.
constexpr int toastWaitsAtMost = 240;

// Milliseconds from the clock's start until the toast is gone, or -1 when it
// is still up after a generous wait; `waits` counts the 10 ms waits it was
// still up after. Polling rather than one fixed wait keeps the tests right
// on a machine too busy to wake a timer on time.
qint64 goneAfter(const MDialog2& dialog, const QElapsedTimer& clock, int* waits = nullptr)
{
    int n = 0;
    for (; dialog.isToastShown() && clock.elapsed() < 10000; ++n)
        QTest::qWait(10);
    if (waits)
        *waits = n;
    return dialog.isToastShown() ? -1 : clock.elapsed();
}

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

TEST(ToastTest, KeepsItsMarginsWhenTheScreenIsResized)
{
    for (const bool atTop : {false, true}) {
        QWidget screen;
        screen.resize(800, 600);
        screen.show();
        MDialog2 dialog(&screen);
        dialog.showToast(QStringLiteral("This component is limited to 50 due to simulation performance"), atTop, white,
                         MColors::colorAccent);
        QFrame* box = shownToast(screen);
        ASSERT_NE(box, nullptr);
        const int oneLine = box->height();
        screen.resize(300, 900);
        EXPECT_EQ(box->x(), 20) << atTop;
        EXPECT_EQ(box->width(), 260) << atTop;
        EXPECT_GT(box->height(), oneLine) << "the text wraps in the narrower box";
        if (atTop)
            EXPECT_EQ(box->y(), 60);
        else
            EXPECT_EQ(box->geometry().bottom() + 1, 900 - 60);
    }
}

TEST(ToastTest, GoneAfterItsTime)
{
    QWidget screen;
    screen.resize(400, 300);
    MDialog2 dialog(&screen);
    QElapsedTimer clock;
    clock.start();
    dialog.showToast(QStringLiteral("x"), false, white, MColors::colorAccent);
    EXPECT_TRUE(dialog.isToastShown());
    int waits = 0;
    const qint64 gone = goneAfter(dialog, clock, &waits);
    EXPECT_GE(gone, toastTimeAtLeast);
    EXPECT_LE(waits, toastWaitsAtMost) << "gone after " << gone << " ms";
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
    QElapsedTimer clock;
    clock.start();
    dialog.showToast(QStringLiteral("second"), false, white, MColors::colorAccent);
    EXPECT_EQ(dialog.toastText(), QStringLiteral("second"));
    // The first toast's time ends while the second is up: the second stays
    // its own whole time.
    int waits = 0;
    const qint64 gone = goneAfter(dialog, clock, &waits);
    EXPECT_GE(gone, toastTimeAtLeast);
    EXPECT_LE(waits, toastWaitsAtMost) << "gone after " << gone << " ms";
}

} // namespace
