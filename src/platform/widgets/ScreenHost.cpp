/*
 * Builds screens by identifier and swaps them inside one window. A storyboard calls the factory
 * stored for an identifier, and the host puts the result in its layout as the current screen.
 * Leaving a screen hides it at once but frees it later from the event loop, so code of the old
 * screen that is still on the stack can finish.
 */
#include "platform/widgets/ScreenHost.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

namespace platform {

namespace {

constexpr int fadeMillis = 150;

// A short fade-in stands for the slide of a modal presentation; the screen is
// drawn without the effect once it has come in.
void fadeIn(QWidget* screen)
{
    auto* effect = new QGraphicsOpacityEffect(screen);
    effect->setOpacity(0);
    screen->setGraphicsEffect(effect);
    // The screen is the parent of both effect and animation, so one freed in the middle of a fade
    // takes them along.
    auto* fade = new QPropertyAnimation(effect, "opacity", screen);
    fade->setDuration(fadeMillis);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // Setting no effect also deletes the old one, which the widget owns.
    QObject::connect(fade, &QPropertyAnimation::finished, screen, [screen] { screen->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

Storyboard::Storyboard(std::map<QString, Scene> scenes)
    : m_scenes(std::move(scenes))
{
}

QWidget* Storyboard::instantiate(const QString& identifier) const
{
    const auto it = m_scenes.find(identifier);
    if (it == m_scenes.end()) {
        qWarning() << "No screen with the identifier" << identifier;
        return nullptr;
    }
    return it->second();
}

ScreenHost::ScreenHost(Storyboard storyboard, QWidget* parent)
    : QWidget(parent)
    , m_storyboard(std::move(storyboard))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

ScreenHost* ScreenHost::of(const QWidget* screen)
{
    // Starts at the parent and climbs, so a widget deep inside a screen finds the host too.
    for (QObject* o = screen ? screen->parent() : nullptr; o; o = o->parent())
        if (auto* host = qobject_cast<ScreenHost*>(o))
            return host;
    return nullptr;
}

void ScreenHost::present(QWidget* screen, bool animated)
{
    if (!screen)
        return;
    m_lastPresentAnimated = animated;
    // Presenting the screen already shown must not free it; after a dismissal m_current is null
    // and there is nothing to replace.
    if (m_current && m_current != screen) {
        QWidget* old = m_current;
        layout()->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    screen->setParent(this);
    layout()->addWidget(screen);
    m_current = screen;
    if (animated)
        fadeIn(screen);
    screen->show();
    screen->setFocus();
}

void ScreenHost::dismiss(QWidget* screen, bool animated, std::function<void()> completion)
{
    if (!screen)
        return;
    m_lastDismissAnimated = animated;
    // Hidden now, still a child, so that its completion can find this host.
    layout()->removeWidget(screen);
    screen->hide();
    if (m_current == screen)
        m_current = nullptr;
    // The screen may be destroyed before the timer fires, or by the completion itself; the guarded
    // pointer then turns null and the deletion is skipped.
    QPointer<QWidget> gone(screen);
    QTimer::singleShot(0, this, [gone, completion = std::move(completion)] {
        if (completion)
            completion();
        if (gone)
            gone->deleteLater();
    });
}

void ScreenHost::presentScreen(QWidget* current, bool dismissAnimated, const QString& identifier)
{
    // Dismissing first clears m_current, so present does not free the same screen again. The old
    // screen still exists while the new one is made, since its deletion waits for the event loop.
    dismiss(current, dismissAnimated);
    present(instantiate(identifier), true);
}

} // namespace platform
