#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>

namespace platform {

// Makes a new screen for each of the application's scene identifiers.
class Storyboard {
public:
    using Scene = std::function<QWidget*()>;

    Storyboard() = default;
    explicit Storyboard(std::map<QString, Scene> scenes);

    // A new instance of the scene, owned by the caller; null for an unknown
    // identifier.
    QWidget* instantiate(const QString& identifier) const;

private:
    std::map<QString, Scene> m_scenes;
};

// The application's one top-level window. It shows exactly one screen at a
// time; moving on dismisses the screen shown and presents a new instance of
// the next one. There is no back stack. A screen that is left is freed with
// deleteLater, after any completion of its dismissal, so a screen may leave
// from inside one of its own handlers.
class ScreenHost : public QWidget {
    Q_OBJECT
public:
    explicit ScreenHost(Storyboard storyboard, QWidget* parent = nullptr);

    // The host a screen is shown in (or was, until it is freed); null when none.
    static ScreenHost* of(const QWidget* screen);

    QWidget* currentScreen() const { return m_current; }
    QWidget* instantiate(const QString& identifier) const { return m_storyboard.instantiate(identifier); }

    // Shows the screen in place of the one shown, which is freed; takes
    // ownership. A null screen is ignored.
    void present(QWidget* screen, bool animated);
    // Takes the screen off the window. The completion runs from the event
    // loop once the switch is done; the screen is freed after it.
    void dismiss(QWidget* screen, bool animated, std::function<void()> completion = {});
    // The presentation step every screen change uses: the calling screen is
    // dismissed without completion, then a new screen of the identifier is
    // presented, animated.
    void presentScreen(QWidget* current, bool dismissAnimated, const QString& identifier);

    // How the last switches asked to animate. An animated presentation fades
    // the new screen in; a dismissal takes the screen away at once, and its
    // wish is only kept.
    bool lastDismissAnimated() const { return m_lastDismissAnimated; }
    bool lastPresentAnimated() const { return m_lastPresentAnimated; }

private:
    Storyboard m_storyboard;
    QPointer<QWidget> m_current;
    bool m_lastDismissAnimated = false;
    bool m_lastPresentAnimated = false;
};

} // namespace platform
