#pragma once

#include <QByteArray>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Fails a step that does not finish in time, rather than letting it hang the
// suite. When the time is up the step is marked late and every FIFO given is
// opened for writing and closed again, which releases a reader blocked on
// it, so the step ends and the test fails on late(). A step still stuck
// after as long again ends the process with a message.
class Watchdog {
public:
    explicit Watchdog(std::string step, const QStringList& fifos = {},
                      std::chrono::milliseconds limit = std::chrono::seconds(10));
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // Whether the step outlasted its time.
    bool late() const;

private:
    void watch();
    void releaseFifos() const;

    std::string m_step;
    std::vector<QByteArray> m_fifos;
    std::chrono::milliseconds m_limit;
    mutable std::mutex m_mutex;
    std::condition_variable m_finished;
    bool m_done = false;
    bool m_late = false;
    std::thread m_thread;
};
