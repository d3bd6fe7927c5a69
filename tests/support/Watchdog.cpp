/*
 * Runs a second thread that waits for the destructor's signal and steps in when it does not come
 * within the limit.
 */
#include "support/Watchdog.h"

#include "platform/FileNames.h"

#include <fcntl.h>
#include <unistd.h>

Watchdog::Watchdog(std::string step, const QStringList& fifos, std::chrono::milliseconds limit)
    : m_step(std::move(step))
    , m_limit(limit)
{
    for (const QString& fifo : fifos)
        m_fifos.push_back(platform::nativePath(fifo));
    // Started last, since watch() reads the members set above.
    m_thread = std::thread([this] { watch(); });
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_finished.notify_all();
    m_thread.join();
}

bool Watchdog::late() const
{
    const std::lock_guard lock(m_mutex);
    return m_late;
}

void Watchdog::watch()
{
    std::unique_lock lock(m_mutex);
    // The predicate catches a destructor that signalled before this wait began.
    if (m_finished.wait_for(lock, m_limit, [this] { return m_done; }))
        return;
    // Set before the FIFOs are released, so a step freed by that already finds late() true.
    m_late = true;
    releaseFifos();
    // With the default limit this second wait runs out about 20 s after the start.
    if (m_finished.wait_for(lock, m_limit, [this] { return m_done; }))
        return;
    std::fprintf(stderr, "Watchdog: \"%s\" did not finish; ending the test process\n", m_step.c_str());
    std::fflush(stderr);
    std::_Exit(3);
}

void Watchdog::releaseFifos() const
{
    for (const QByteArray& fifo : m_fifos) {
        // Succeeds only while a reader waits on the FIFO; it then reads the
        // end of the file.
        const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
}
