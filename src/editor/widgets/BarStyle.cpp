/*
 * Supplies the colours, background fill, row layout and font that the editor's bars and buttons
 * share. It keeps no state of its own: a call returns a new value or changes just the widget
 * passed in.
 */
#include "editor/widgets/BarStyle.h"

#include "platform/SystemColors.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QWidget>

namespace BarStyle {

QColor stripBlack() { return QColor(0, 0, 0, qRound(0.7 * 255)); }

QColor separatorLine()
{
    QColor c = platform::SystemColors::separator().toQColor();
    c.setAlphaF(0.5f);
    return c;
}

QColor lightGray() { return QColor(170, 170, 170); }

void setBackground(QWidget* widget, const std::optional<QColor>& color)
{
    // A fully transparent colour counts as none. Only the filling is switched off; the palette
    // keeps its former Window colour until a visible one replaces it.
    if (!color || color->alpha() == 0) {
        widget->setAutoFillBackground(false);
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, *color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QHBoxLayout* stripLayout(QWidget* content)
{
    auto* layout = new QHBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace BarStyle
