#include "platform/DisplayLink.h"

namespace platform {

DisplayLink::DisplayLink(QObject* parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DisplayLink::onTimeout);
}

void DisplayLink::start(std::function<void()> tick)
{
    if (!m_valid || m_timer.isActive() || !tick)
        return;
    m_tick = std::move(tick);
    m_timer.start();
}

void DisplayLink::pause()
{
    m_timer.stop();
}

void DisplayLink::invalidate()
{
    m_timer.stop();
    m_valid = false;
    m_tick = nullptr;
}

bool DisplayLink::isRunning() const
{
    return m_timer.isActive();
}

bool DisplayLink::isValid() const
{
    return m_valid;
}

void DisplayLink::onTimeout()
{
    // The tick may pause or invalidate this link (which drops m_tick): call a
    // copy, and touch no member afterwards.
    const std::function<void()> tick = m_tick;
    if (tick)
        tick();
}

} // namespace platform
