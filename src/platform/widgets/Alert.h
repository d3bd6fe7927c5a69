#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace platform {

// A centred modal alert: title, message, an optional text field and buttons
// in the order added; or a menu, a column of buttons without title. It is
// opened with open(), never exec(), so no nested event loop runs while a
// tick, a paint or a touch handler is still on the stack; it deletes itself
// once closed. It takes the look of the screen it opens over (DialogLook).
class Alert : public QDialog {
    Q_OBJECT
public:
    enum class Style { Default, Cancel };

    Alert(QWidget* parent, const QString& title, const QString& message);

    // A menu of buttons one under the other (an action sheet, shown centred
    // as on a large screen).
    static Alert* menu(QWidget* parent);

    // The text field under the message, with its placeholder and starting
    // text. Return then presses the first default-style button.
    QLineEdit* addTextField(const QString& placeholder, const QString& text = {});
    // The text field, if one was added.
    QLineEdit* textField() const { return m_field; }

    // A button that closes the alert and then runs its effect (if any).
    // Escape triggers the cancel-style button.
    void addAction(const QString& caption, Style style, std::function<void()> effect = {});

    // Shows the alert window-modal on its parent and returns at once.
    void present();

    // Escape, the window's close button and the cancel-style button.
    void reject() override;

    QSize sizeHint() const override;

private:
    Alert(QWidget* parent, const QString& title, const QString& message, bool isMenu);

    QVBoxLayout* m_layout;
    QBoxLayout* m_buttons;
    QLineEdit* m_field = nullptr;
    std::function<void()> m_cancelEffect;
    QPushButton* m_firstDefault = nullptr;
};

} // namespace platform
