/*
 * Checks uptimeSeconds() against the real clock and against a function installed with
 * setClockForTesting().
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

namespace {

TEST(Clock, RealClockIsMonotonicAndPositive)
{
    const double first = uptimeSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double second = uptimeSeconds();
    EXPECT_GT(first, 0);
    // The bound sits 1 ms under the 5 ms sleep.
    EXPECT_GE(second - first, 0.004);
}

TEST(Clock, FakeClockReplacesAndRestores)
{
    double now = 1000.0;
    setClockForTesting([&now] { return now; });
    EXPECT_EQ(uptimeSeconds(), 1000.0);
    now += 0.025;
    EXPECT_EQ(uptimeSeconds(), 1000.025);
    // The installed lambda refers to the local now, so it has to be uninstalled before this test
    // returns.
    setClockForTesting({});
    // Back on the real clock: it moves on its own.
    const double a = uptimeSeconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GT(uptimeSeconds(), a);
}

} // namespace
