#include "platform/widgets/Alert.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace platform {

Alert::Alert(QWidget* parent, const QString& title, const QString& message)
    : Alert(parent, title, message, false)
{
}

Alert::Alert(QWidget* parent, const QString& title, const QString& message, bool isMenu)
    : QDialog(parent)
    , m_layout(new QVBoxLayout(this))
    , m_buttons(new QBoxLayout(isMenu ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title, this);
        heading->setObjectName(QStringLiteral("alertTitle"));
        heading->setAlignment(Qt::AlignCenter);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        m_layout->addWidget(heading);
    }
    if (!message.isEmpty()) {
        auto* text = new QLabel(message, this);
        text->setObjectName(QStringLiteral("alertMessage"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        m_layout->addWidget(text);
    }
    m_layout->addLayout(m_buttons);
}

QSize Alert::sizeHint() const
{
    // The width of an alert on a large touch screen, which its buttons share;
    // narrower only where the window is.
    QSize hint = QDialog::sizeHint();
    hint.setWidth(std::max(hint.width(), 270));
    return hint;
}

Alert* Alert::menu(QWidget* parent) { return new Alert(parent, QString(), QString(), true); }

QLineEdit* Alert::addTextField(const QString& placeholder, const QString& text)
{
    if (!m_field) {
        m_field = new QLineEdit(this);
        m_field->setObjectName(QStringLiteral("alertField"));
        // Above the buttons, under the title and message.
        m_layout->insertWidget(m_layout->indexOf(m_buttons), m_field);
    }
    m_field->setPlaceholderText(placeholder);
    m_field->setText(text);
    return m_field;
}

void Alert::addAction(const QString& caption, Style style, std::function<void()> effect)
{
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    m_buttons->addWidget(button);
    if (style == Style::Cancel) {
        m_cancelEffect = std::move(effect);
        connect(button, &QPushButton::clicked, this, &Alert::reject);
        return;
    }
    if (!m_firstDefault)
        m_firstDefault = button;
    connect(button, &QPushButton::clicked, this, [this, effect = std::move(effect)] {
        // The effect may outlive this alert: keep a copy past the close.
        const std::function<void()> run = effect;
        accept();
        if (run)
            run();
    });
}

void Alert::reject()
{
    const std::function<void()> run = m_cancelEffect;
    QDialog::reject();
    if (run)
        run();
}

void Alert::present()
{
    // Return confirms a typed text; without a field no key presses a button.
    if (m_field && m_firstDefault)
        m_firstDefault->setDefault(true);
    open();
    if (m_field)
        m_field->setFocus();
}

} // namespace platform
