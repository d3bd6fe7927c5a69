#pragma once

#include "platform/Gesture.h"

#include <QObject>
#include <QPointF>

#include <functional>

class QEvent;
class QMouseEvent;
class QTouchEvent;
class QWheelEvent;
class QWidget;

namespace platform {

// The three recognisers of a canvas, fed by a touch screen, the mouse and
// the wheel:
// - the touch tracker begins as a finger (or the left button) goes down,
//   reports its moves, and ends as it lifts;
// - the pan runs beside the tracker once that finger has moved past the drag
//   distance; it takes one finger only, so a second one cancels it;
// - the pinch follows two fingers and reports the change of their distance;
//   a wheel turn is one whole pinch (began, one change, ended), each notch
//   zooming by wheelStep.
// The pan and the pinch never run together. When the finger lifts the pan
// ends before the tracker. Touch events are accepted, so the mouse events
// the system makes from unaccepted touches never come in a second time.
class CanvasGestures : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(Gesture&)>;

    CanvasGestures(QWidget* view, Handler tracker, Handler pan, Handler pinch);

    static constexpr double wheelStep = 1.1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mouseEvent(QMouseEvent* event);
    void wheelEvent(QWheelEvent* event);
    void touchEvent(QTouchEvent* event);

    void beginTracking(const QPointF& at, int touchId);
    void moveTracked(const QPointF& to);
    // The tracked finger lifts (Ended) or the sequence is lost (Cancelled).
    void endTracking(const QPointF& at, Gesture::State state);
    void followPinch(const QTouchEvent& event);
    // The system took the touch away: everything going on is cancelled.
    void cancelAll();
    void endPan(Gesture::State state);
    void endPinch(Gesture::State state);

    void report(const Handler& handler, Gesture& gesture, Gesture::State state, const QPointF& at);

    QWidget* m_view;
    Handler m_onTracker;
    Handler m_onPan;
    Handler m_onPinch;
    // The recognisers' own reports, kept so that a handler's reset of the
    // translation or scale carries into the next report.
    Gesture m_tracker;
    Gesture m_pan;
    Gesture m_pinch;

    bool m_tracking = false;
    // The touch point being tracked; -1 for the mouse.
    int m_trackedId = -1;
    QPointF m_pressedAt;
    QPointF m_lastAt;
    bool m_panning = false;
    // Once a second finger has come, this touch does not pan any more.
    bool m_panAllowed = true;
    bool m_pinching = false;
    double m_distance = 0;
    // A touch sequence is going on: mouse events meanwhile are the system's
    // copies of it.
    bool m_touching = false;
};

} // namespace platform
