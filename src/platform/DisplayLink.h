#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

// The frame loop: a precise 25 ms timer (40 ticks a second) that calls one
// function on the main thread.
class DisplayLink : public QObject {
    Q_OBJECT
public:
    explicit DisplayLink(QObject* parent = nullptr);

    // Starts ticking with `tick`. While running this does nothing (the
    // running function stays, no second timer is stacked); after invalidate()
    // it does nothing either.
    void start(std::function<void()> tick);
    // Stops ticking; start() may resume with a new function.
    void pause();
    // Stops for good and releases the function (and what it captured).
    void invalidate();

    bool isRunning() const;
    bool isValid() const;

    static constexpr int intervalMs = 25;

private:
    void onTimeout();

    QTimer m_timer;
    std::function<void()> m_tick;
    bool m_valid = true;
};

} // namespace platform
