/*
 * Gives seconds from the steady clock, or from an installed source, which is kept in a
 * function-local static and asked first whenever it is not empty.
 */
#include "platform/Clock.h"

#include <chrono>

namespace platform {

namespace {

std::function<double()>& testClock()
{
    static std::function<double()> source;
    return source;
}

} // namespace

double uptimeSeconds()
{
    if (const auto& source = testClock())
        return source();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

void setClockForTesting(std::function<double()> source)
{
    testClock() = std::move(source);
}

} // namespace platform
