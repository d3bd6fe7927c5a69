#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

#include <functional>

class QTimer;
class QWidget;

// A recogniser of one kind of touch on one view. The primary pointer drives
// it: the mouse, or a touch that Qt turns into mouse events. It reports to
// its target each state the target acts on, and the view it serves is in
// `button`, so that one handler serves every button of a strip.
//
// All recognisers of a view see each touch in the order they were attached.
// When one is recognised, the others of the view that are still in play fail
// (or are cancelled, if they had begun), unless one of the two recognises
// together with others (`recognizesSimultaneously`).
class MUIGestureRecognizer : public QObject {
    Q_OBJECT
public:
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };

    ~MUIGestureRecognizer() override;

    // The state being reported while a target runs; Possible between touches.
    State state() const { return m_state; }
    // The view this recogniser serves; set by the view that installs it.
    QPointer<QWidget> button;
    // May be recognised while another recogniser of its view is recognised.
    bool recognizesSimultaneously = false;

    // Starts watching the view's touches; the view becomes the parent.
    void attachTo(QWidget* view);

    // How far (points) a touch may move and still be a tap or a long press.
    static constexpr double allowableMovement = 10;

Q_SIGNALS:
    // A state the target acts on; state() tells which.
    void reported();

protected:
    explicit MUIGestureRecognizer(QObject* parent = nullptr);

    // The connection of a target's handler, kept alive by the target.
    void connectHandler(QObject* target, std::function<void()> handler);

    // One touch, as its view receives it.
    virtual void touchBegan(const QPointF& p) = 0;
    virtual void touchMoved(const QPointF& p) = 0;
    virtual void touchEnded() = 0;
    virtual void touchCancelled() = 0;
    // Another recogniser of the view has been recognised and this one may not
    // be recognised with it.
    virtual void preempted() = 0;

    // Reports a state; Began and Ended first make the other recognisers of the
    // view give way when they may not be recognised together with this one.
    void report(State s);
    // The touch is over for this recogniser: Possible again, silently.
    void reset();

    bool movedTooFar(const QPointF& p) const;

    QPointF m_start;
    bool m_tracking = false;

private:
    friend class GestureHub;
    State m_state = State::Possible;
};

// A single short touch: reported once, as Ended, when the finger lifts
// without having moved away.
class MUITapGestureRecognizer : public MUIGestureRecognizer {
    Q_OBJECT
public:
    explicit MUITapGestureRecognizer(QObject* parent = nullptr);

    template <class Target>
    void addTarget(Target* target, void (Target::*handler)(MUITapGestureRecognizer*))
    {
        connectHandler(target, [this, target, handler] { (target->*handler)(this); });
    }

protected:
    void touchBegan(const QPointF& p) override;
    void touchMoved(const QPointF& p) override;
    void touchEnded() override;
    void touchCancelled() override;
    void preempted() override;
};

// A touch held still for `minimumPressDuration`: reported as Began then, as
// Changed while the finger moves, and as Ended when it lifts (Cancelled when
// the touch is taken away).
class MUILongPressGestureRecognizer : public MUIGestureRecognizer {
    Q_OBJECT
public:
    explicit MUILongPressGestureRecognizer(QObject* parent = nullptr);

    // Seconds.
    double minimumPressDuration = 0.5;

    template <class Target>
    void addTarget(Target* target, void (Target::*handler)(MUILongPressGestureRecognizer*))
    {
        connectHandler(target, [this, target, handler] { (target->*handler)(this); });
    }

protected:
    void touchBegan(const QPointF& p) override;
    void touchMoved(const QPointF& p) override;
    void touchEnded() override;
    void touchCancelled() override;
    void preempted() override;

private:
    bool hasBegun() const { return state() == State::Began || state() == State::Changed; }
    // The touch is over: a long press that had begun reports its last state.
    void finish(State last);
    void fail();

    QTimer* m_timer;
};
