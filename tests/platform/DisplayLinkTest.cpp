/*
 * Drives a DisplayLink through start, pause and invalidate and counts the ticks its function
 * receives. The waits run Qt's event loop, so ticks can arrive during them; a fixed wait then
 * shows that a stopped link stays silent.
 */
#include "platform/DisplayLink.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using platform::DisplayLink;

namespace {

TEST(DisplayLink, TicksUntilPaused)
{
    DisplayLink link;
    int ticks = 0;
    EXPECT_TRUE(link.isValid());
    EXPECT_FALSE(link.isRunning());
    link.start([&] { ++ticks; });
    EXPECT_TRUE(link.isRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));

    link.pause();
    EXPECT_FALSE(link.isRunning());
    const int atPause = ticks;
    QTest::qWait(100);
    EXPECT_EQ(ticks, atPause);

    // Resumes after a pause, with the new function.
    int resumed = 0;
    link.start([&] { ++resumed; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return resumed >= 1; }, 2000));
    EXPECT_EQ(ticks, atPause);
}

TEST(DisplayLink, StartWhileRunningKeepsOneTimer)
{
    DisplayLink link;
    int first = 0;
    int second = 0;
    link.start([&] { ++first; });
    link.start([&] { ++second; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return first >= 2; }, 2000));
    // A start while running is ignored: the first function keeps ticking and the second is not
    // called.
    EXPECT_EQ(second, 0);
}

TEST(DisplayLink, InvalidateStopsForGoodAndReleasesTheFunction)
{
    DisplayLink link;
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    link.start([captured] { ++*captured; });
    // Leaves the link's stored function as sole owner of the counter, so the weak pointer expires
    // as soon as that function is released.
    captured.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.lock() && *watch.lock() >= 1; }, 2000));

    link.invalidate();
    EXPECT_FALSE(link.isValid());
    EXPECT_FALSE(link.isRunning());
    EXPECT_TRUE(watch.expired());

    int after = 0;
    link.start([&] { ++after; });
    // An invalidated link ignores start, unlike a paused one.
    EXPECT_FALSE(link.isRunning());
    QTest::qWait(100);
    EXPECT_EQ(after, 0);
}

TEST(DisplayLink, TickMayInvalidateItsOwnLink)
{
    DisplayLink link;
    int ticks = 0;
    link.start([&] {
        ++ticks;
        link.invalidate(); // drops the running function while it runs
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 2000));
    QTest::qWait(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(link.isValid());
}

} // namespace
