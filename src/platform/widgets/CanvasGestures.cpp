/*
 * Turns the mouse, wheel and touch events of one widget into tracker, pan and pinch reports. An
 * event filter takes them before the widget does and sorts them by kind; mouse and touch then
 * share the same tracking steps, from which the pan grows, while the pinch is measured from the
 * first two fingers down. Flags say which gestures are open, and each is updated before its
 * handler is called, so a handler that hides the widget, and so comes back through the filter,
 * finds the state already right.
 */
#include "platform/widgets/CanvasGestures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

using State = Gesture::State;

// The fingers still on the glass, in the order the system lists them.
QList<const QEventPoint*> fingersDown(const QTouchEvent& event)
{
    // The pointers lead into the event's own list, so they must not be kept after the event has
    // been handled.
    QList<const QEventPoint*> down;
    for (const QEventPoint& p : event.points())
        if (p.state() != QEventPoint::State::Released)
            down << &p;
    return down;
}

double distance(const QPointF& a, const QPointF& b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

} // namespace

CanvasGestures::CanvasGestures(QWidget* view, Handler tracker, Handler pan, Handler pinch)
    : QObject(view)
    , m_view(view)
    , m_onTracker(std::move(tracker))
    , m_onPan(std::move(pan))
    , m_onPinch(std::move(pinch))
{
    // Without this attribute the widget is sent no touch events at all, only mouse events made
    // from them.
    view->setAttribute(Qt::WA_AcceptTouchEvents);
    view->installEventFilter(this);
}

bool CanvasGestures::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_view)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mouseEvent(static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::Hide:
        // A hidden canvas gets no release: every touch on it is over.
        cancelAll();
        return false;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touchEvent(static_cast<QTouchEvent*>(event));
        // Accepted: the rest of the sequence comes here, and the system
        // makes no mouse events from it.
        event->accept();
        return true;
    default: return false;
    }
}

bool CanvasGestures::mouseEvent(QMouseEvent* event)
{
    // Swallowed rather than passed on, so the view does not see the system's copies of a touch
    // either.
    if (m_touching || event->source() != Qt::MouseEventNotSynthesized)
        return true;
    const QPointF at = event->position();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton)
            break;
        // Still tracking the mouse: its release went elsewhere (to a window
        // opened meanwhile), so that touch is over.
        if (m_tracking && m_trackedId == -1)
            endTracking(m_lastAt, State::Cancelled);
        if (!m_tracking)
            beginTracking(at, -1);
        break;
    case QEvent::MouseMove:
        if (m_tracking && m_trackedId == -1)
            moveTracked(at);
        break;
    default:
        if (event->button() == Qt::LeftButton && m_tracking && m_trackedId == -1)
            endTracking(at, State::Ended);
        break;
    }
    return true;
}

void CanvasGestures::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPoint turn = event->angleDelta();
    // The vertical turn wins; a purely horizontal one zooms just the same. While two fingers pinch
    // the wheel is ignored, because both would write to m_pinch.
    const int notches = turn.y() != 0 ? turn.y() : turn.x();
    if (notches == 0 || m_pinching)
        return;
    // 120 is one notch; finer wheels and touchpads send parts of it.
    const QPointF at = event->position();
    m_pinch.scale = 1;
    report(m_onPinch, m_pinch, State::Began, at);
    // Set outright, not multiplied, so nothing the handler did on Began matters: 120 gives 1.1,
    // 240 gives 1.21 and -120 about 0.91.
    m_pinch.scale = std::pow(wheelStep, notches / 120.0);
    report(m_onPinch, m_pinch, State::Changed, at);
    report(m_onPinch, m_pinch, State::Ended, at);
}

void CanvasGestures::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        cancelAll();
        return;
    }
    m_touching = true;
    for (const QEventPoint& p : event->points()) {
        if (p.state() != QEventPoint::State::Pressed)
            continue;
        if (!m_tracking) {
            beginTracking(p.position(), p.id());
        } else {
            // Forbidding the pan before cancelling it keeps the remaining finger from starting a
            // new one on its next move.
            m_panAllowed = false;
            endPan(State::Cancelled);
        }
    }
    // Comes before the moves below, so that m_pinching is already set when moveTracked decides
    // whether a pan may begin.
    followPinch(*event);
    for (const QEventPoint& p : event->points()) {
        if (!m_tracking || p.id() != m_trackedId)
            continue;
        if (p.state() == QEventPoint::State::Updated)
            moveTracked(p.position());
        else if (p.state() == QEventPoint::State::Released)
            endTracking(p.position(), State::Ended);
    }
    // With no finger left everything still open is closed. A tracker open at this point had no
    // release among the event's points, so it ends at the last place known.
    if (event->type() == QEvent::TouchEnd || fingersDown(*event).isEmpty()) {
        endPinch(State::Ended);
        if (m_tracking)
            endTracking(m_lastAt, State::Ended);
        m_touching = false;
    }
}

void CanvasGestures::followPinch(const QTouchEvent& event)
{
    const QList<const QEventPoint*> down = fingersDown(event);
    if (down.size() < 2) {
        endPinch(State::Ended);
        return;
    }
    const QPointF a = down[0]->position();
    const QPointF b = down[1]->position();
    const QPointF middle = (a + b) / 2;
    const double d = distance(a, b);
    // The first sight of two fingers only sets the distance to measure from; a change of scale
    // needs a second event.
    if (!m_pinching) {
        m_pinching = true;
        m_distance = d;
        m_pinch.scale = 1;
        report(m_onPinch, m_pinch, State::Began, middle);
        return;
    }
    if (d == m_distance)
        return;
    // Two fingers that started on one spot give no ratio yet: measure from
    // the first distance there is.
    if (m_distance > 0 && d > 0) {
        // Multiplies by the change since the last distance, not since the start. Going from 100 to
        // 150 to 300 reports 1.5 and then 3.0, or 1.5 and then 2.0 if the handler puts the scale
        // back to 1 each time.
        m_pinch.scale *= d / m_distance;
        m_distance = d;
        report(m_onPinch, m_pinch, State::Changed, middle);
    }
    m_distance = d;
}

void CanvasGestures::beginTracking(const QPointF& at, int touchId)
{
    m_tracking = true;
    m_trackedId = touchId;
    m_pressedAt = at;
    m_lastAt = at;
    m_panAllowed = true;
    report(m_onTracker, m_tracker, State::Began, at);
}

void CanvasGestures::moveTracked(const QPointF& to)
{
    // An event that repeats the last position, as when only another finger moved, is not reported.
    if (to == m_lastAt)
        return;
    const QPointF step = to - m_lastAt;
    m_lastAt = to;
    report(m_onTracker, m_tracker, State::Changed, to);
    if (m_panning) {
        m_pan.translation += step;
        report(m_onPan, m_pan, State::Changed, to);
    } else if (m_panAllowed && !m_pinching
               && (to - m_pressedAt).manhattanLength() > QApplication::startDragDistance()) {
        m_panning = true;
        // The first report carries the whole way from the press, so the drag distance is not lost.
        // With a drag distance of 10, a move from (0,0) to (6,5) measures 11 and begins the pan at
        // (6,5); a further move to (8,5) adds (2,0) to whatever translation the handler left.
        m_pan.translation = to - m_pressedAt;
        report(m_onPan, m_pan, State::Began, to);
    }
}

void CanvasGestures::endTracking(const QPointF& at, Gesture::State state)
{
    // Must be set before endPan, which reports the pan's end at m_lastAt.
    m_lastAt = at;
    m_tracking = false;
    m_trackedId = -1;
    endPan(state);
    report(m_onTracker, m_tracker, state, at);
}

void CanvasGestures::cancelAll()
{
    // Each of these does nothing when its gesture is not open, so hiding an idle canvas reports
    // nothing.
    endPan(State::Cancelled);
    endPinch(State::Cancelled);
    if (m_tracking)
        endTracking(m_lastAt, State::Cancelled);
    m_touching = false;
}

void CanvasGestures::endPan(Gesture::State state)
{
    if (!m_panning)
        return;
    // Cleared before the report, so a handler that leads back here does not end the same pan
    // twice.
    m_panning = false;
    report(m_onPan, m_pan, state, m_lastAt);
}

void CanvasGestures::endPinch(Gesture::State state)
{
    if (!m_pinching)
        return;
    m_pinching = false;
    // The fingers may be gone by now, so the end repeats the place of the last report.
    report(m_onPinch, m_pinch, state, m_pinch.location);
}

void CanvasGestures::report(const Handler& handler, Gesture& gesture, Gesture::State state, const QPointF& at)
{
    // Translation and scale are left alone here: they belong to the callers and to the handler,
    // which gets the kept gesture by reference and may reset them.
    gesture.state = state;
    gesture.location = at;
    gesture.view = m_view;
    if (handler)
        handler(gesture);
}

} // namespace platform
