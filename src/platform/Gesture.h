#pragma once

#include <QPointF>

class QObject;

namespace platform {

// One report of a recogniser to its handler. Touch screens, the mouse, the
// wheel and tests all produce these, so a handler never depends on where a
// gesture came from. A handler may reset `translation` or `scale`; the
// recogniser then measures its next report from there.
struct Gesture {
    enum class State { Began, Changed, Ended, Cancelled, Failed };

    Gesture() = default;
    Gesture(State state, const QPointF& location)
        : state(state)
        , location(location)
    {
    }

    State state = State::Began;
    // Where the finger (or the middle of two fingers) is, in the view's points.
    QPointF location;
    // Pan: the movement since it began or was last reset.
    QPointF translation;
    // Pinch: the ratio of the finger distance to the one when it began or
    // was last reset.
    double scale = 1;
    // The view the recogniser serves.
    QObject* view = nullptr;

    // Ended, cancelled and failed all mean the finger has gone.
    bool isOver() const { return state == State::Ended || state == State::Cancelled || state == State::Failed; }
};

} // namespace platform
