/*
 * Shows a caption whose background marks the checked state; a tap does not toggle it, so the
 * target must call setChecked.
 */
#include "editor/widgets/MToggleButton.h"

#include "editor/widgets/BarStyle.h"
#include "render/MColors.h"

#include <QLabel>

MToggleButton::MToggleButton(QWidget* parent)
    : QWidget(parent)
    , label(new QLabel(this))
{
    setup();
}

void MToggleButton::setup()
{
    setFixedSize(w, h);
    // The label covers the whole button, so it must let presses through to the recogniser's view.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setGeometry(0, 0, w, h);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(BarStyle::lightGray().name()));
    setText(QStringLiteral("AUTO"), 16);
}

void MToggleButton::setChecked(bool checked)
{
    isChecked = checked;
    // An empty optional stands for the unchecked look.
    BarStyle::setBackground(this, checked ? std::optional(MColors::colorAccent.toQColor()) : std::nullopt);
}

void MToggleButton::setText(const QString& text, int size)
{
    label->setText(text);
    label->setFont(BarStyle::systemFont(size, QFont::Bold));
}
