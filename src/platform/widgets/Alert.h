#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QHBoxLayout;
class QVBoxLayout;

namespace platform {

// A centred modal alert: title, message and buttons in the order added. It
// is opened with open(), never exec(), so no nested event loop runs while a
// tick, a paint or a touch handler is still on the stack; it deletes itself
// once closed.
class Alert : public QDialog {
    Q_OBJECT
public:
    enum class Style { Default, Cancel };

    Alert(QWidget* parent, const QString& title, const QString& message);

    // A button that closes the alert and then runs its effect (if any).
    // Escape triggers the cancel-style button.
    void addAction(const QString& caption, Style style, std::function<void()> effect = {});

    // Shows the alert window-modal on its parent and returns at once.
    void present();

private:
    QVBoxLayout* m_layout;
    QHBoxLayout* m_buttons;
};

} // namespace platform
