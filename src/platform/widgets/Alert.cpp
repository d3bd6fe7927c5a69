#include "platform/widgets/Alert.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

Alert::Alert(QWidget* parent, const QString& title, const QString& message)
    : QDialog(parent)
    , m_layout(new QVBoxLayout(this))
    , m_buttons(new QHBoxLayout)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("alertTitle"));
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    m_layout->addWidget(heading);
    if (!message.isEmpty()) {
        auto* text = new QLabel(message, this);
        text->setObjectName(QStringLiteral("alertMessage"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        m_layout->addWidget(text);
    }
    m_layout->addLayout(m_buttons);
}

void Alert::addAction(const QString& caption, Style style, std::function<void()> effect)
{
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    m_buttons->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, style, effect = std::move(effect)] {
        // The effect may outlive this alert: keep a copy past the close.
        const std::function<void()> run = effect;
        if (style == Style::Cancel)
            reject();
        else
            accept();
        if (run)
            run();
    });
}

void Alert::present()
{
    open();
}

} // namespace platform
