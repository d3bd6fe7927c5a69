/*
 * Paints the switch from the button's checked and enabled states, leaving clicks and toggling to
 * QAbstractButton.
 */
#include "platform/widgets/Switch.h"

#include "platform/SystemColors.h"

#include <QPainter>

namespace platform {

namespace {
constexpr int inset = 2;
}

Switch::Switch(QWidget* parent)
    : QAbstractButton(parent)
{
    // Without this, isChecked() stays false and the knob never moves.
    setCheckable(true);
    setFixedSize(w, h);
    setCursor(Qt::PointingHandCursor);
}

void Switch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isChecked() ? SystemColors::green().toQColor() : QColor(120, 120, 128, 92));
    p.drawRoundedRect(QRectF(rect()), h / 2.0, h / 2.0);
    // The knob is 31 - 2 * 2 = 27 wide, so x is 2 when off and 51 - 2 - 27 = 22 when on.
    const double knob = h - 2 * inset;
    const double x = isChecked() ? w - inset - knob : inset;
    p.setBrush(isEnabled() ? QColor(Qt::white) : QColor(200, 200, 200));
    p.drawEllipse(QRectF(x, inset, knob, knob));
}

} // namespace platform
