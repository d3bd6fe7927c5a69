/*
 * Turns the left-button mouse events of a widget into taps and long presses. One event filter per
 * widget passes presses, moves and releases to its recognisers, each of which keeps its own start
 * point and tracking flag. report() stores the state, makes competing recognisers give way on
 * Began or Ended, and then signals the target. A tap reports on release, while a long press starts
 * reporting from its timer. Handlers may delete recognisers, so code that continues after a report
 * checks a guarded pointer first.
 */
#include "editor/widgets/MUIGestureRecognizer.h"

#include <QEvent>
#include <QLineF>
#include <QList>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <cmath>

// Hands each touch of a view to its recognisers in the order they were
// attached, and makes the others give way when one is recognised. One per
// view, its child; it takes the view's presses so that the view keeps the
// moves and the release of the touch.
class GestureHub : public QObject {
public:
    explicit GestureHub(QWidget* view)
        : QObject(view)
    {
        setObjectName(QStringLiteral("gestureHub"));
        view->installEventFilter(this);
    }

    static GestureHub* of(QWidget* view)
    {
        // The class has no Q_OBJECT, so the name, not the type, identifies the hub. Searching
        // direct children only keeps a nested view's hub from being taken for this one.
        if (auto* hub = view->findChild<GestureHub*>(QStringLiteral("gestureHub"), Qt::FindDirectChildrenOnly))
            return hub;
        return new GestureHub(view);
    }

    void add(MUIGestureRecognizer* r) { m_recognizers.append(r); }

    void recognised(MUIGestureRecognizer* winner)
    {
        for (const QPointer<MUIGestureRecognizer>& r : QList(m_recognizers)) {
            // Recognisers no longer tracking have already failed or finished, so there is nothing
            // to take from them.
            if (!r || r == winner || !r->m_tracking)
                continue;
            if (!winner->recognizesSimultaneously && !r->recognizesSimultaneously)
                r->preempted();
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends the second of two quick presses as a double click; handling it alike makes it a
        // touch of its own.
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton)
                return false;
            const QPointF p = m->position();
            forEach([&](MUIGestureRecognizer& r) { r.touchBegan(p); });
            e->accept();
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            // Moves without the left button held, as under mouse tracking, are left to the view.
            if (!(m->buttons() & Qt::LeftButton))
                return false;
            const QPointF p = m->position();
            forEach([&](MUIGestureRecognizer& r) { r.touchMoved(p); });
            e->accept();
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
                return false;
            forEach([](MUIGestureRecognizer& r) { r.touchEnded(); });
            e->accept();
            return true;
        // A hidden view may never see the release, so the touch is ended here; the event itself
        // still goes on to the view.
        case QEvent::Hide:
        case QEvent::TouchCancel:
            forEach([](MUIGestureRecognizer& r) { r.touchCancelled(); });
            return false;
        default:
            return false;
        }
    }

private:
    // A handler may hide or delete views and recognisers while a touch is
    // being handed out, so the walk holds guarded copies.
    template <class F>
    void forEach(F f)
    {
        for (const QPointer<MUIGestureRecognizer>& r : QList(m_recognizers))
            if (r)
                f(*r);
    }

    QList<QPointer<MUIGestureRecognizer>> m_recognizers;
};

// --- MUIGestureRecognizer

MUIGestureRecognizer::MUIGestureRecognizer(QObject* parent)
    : QObject(parent)
{
}

MUIGestureRecognizer::~MUIGestureRecognizer() = default;

void MUIGestureRecognizer::attachTo(QWidget* view)
{
    setParent(view);
    GestureHub::of(view)->add(this);
}

void MUIGestureRecognizer::connectHandler(QObject* target, std::function<void()> handler)
{
    // The target is the connection's context, so deleting it disconnects the handler.
    connect(this, &MUIGestureRecognizer::reported, target, std::move(handler));
}

void MUIGestureRecognizer::report(State s)
{
    m_state = s;
    // The others give way before the handler runs. A long press that begins at 500 ms stops the
    // tap from tracking, so the later release reports no tap.
    if (s == State::Began || s == State::Ended)
        if (auto* view = qobject_cast<QWidget*>(parent()))
            GestureHub::of(view)->recognised(this);
    Q_EMIT reported();
}

void MUIGestureRecognizer::reset() { m_state = State::Possible; }

bool MUIGestureRecognizer::movedTooFar(const QPointF& p) const
{
    // Measured straight from the start point: a move of (6, 8) is exactly 10 and still allowed,
    // while (8, 8), about 11.3, is too far.
    return QLineF(m_start, p).length() > allowableMovement;
}

// --- MUITapGestureRecognizer

MUITapGestureRecognizer::MUITapGestureRecognizer(QObject* parent)
    : MUIGestureRecognizer(parent)
{
}

void MUITapGestureRecognizer::touchBegan(const QPointF& p)
{
    m_start = p;
    m_tracking = true;
}

void MUITapGestureRecognizer::touchMoved(const QPointF& p)
{
    // Coming back within range does not revive the tap.
    if (m_tracking && movedTooFar(p))
        m_tracking = false;
}

void MUITapGestureRecognizer::touchEnded()
{
    if (!m_tracking)
        return;
    m_tracking = false;
    // The handler may delete this recogniser, so reset() runs only if it survived.
    QPointer<MUITapGestureRecognizer> guard(this);
    report(State::Ended);
    if (guard)
        reset();
}

void MUITapGestureRecognizer::touchCancelled() { m_tracking = false; }

void MUITapGestureRecognizer::preempted() { m_tracking = false; }

// --- MUILongPressGestureRecognizer

MUILongPressGestureRecognizer::MUILongPressGestureRecognizer(QObject* parent)
    : MUIGestureRecognizer(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // Never before its time: a coarse timer may fire early.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_tracking)
            report(State::Began);
    });
}

void MUILongPressGestureRecognizer::touchBegan(const QPointF& p)
{
    m_start = p;
    m_tracking = true;
    reset();
    // The default of 0.5 seconds becomes 500 ms.
    m_timer->start(int(std::lround(minimumPressDuration * 1000)));
}

void MUILongPressGestureRecognizer::touchMoved(const QPointF& p)
{
    if (!m_tracking)
        return;
    // Once the press has begun, distance no longer matters and each move is reported; before that,
    // moving too far fails it.
    if (hasBegun())
        report(State::Changed);
    else if (movedTooFar(p))
        fail();
}

void MUILongPressGestureRecognizer::touchEnded() { finish(State::Ended); }

void MUILongPressGestureRecognizer::touchCancelled() { finish(State::Cancelled); }

void MUILongPressGestureRecognizer::finish(State last)
{
    m_timer->stop();
    // Read before tracking is cleared. Clearing it ahead of the report means a handler that hides
    // the view cannot cause a second final report.
    const bool begun = m_tracking && hasBegun();
    m_tracking = false;
    QPointer<MUILongPressGestureRecognizer> guard(this);
    if (begun)
        report(last);
    if (guard)
        reset();
}

// A press that had begun reports Cancelled; one still waiting just stops its timer, silently.
void MUILongPressGestureRecognizer::preempted() { touchCancelled(); }

void MUILongPressGestureRecognizer::fail()
{
    m_timer->stop();
    m_tracking = false;
    reset();
}
