#pragma once

#include "platform/Color.h"

#include <QColor>
#include <QFont>

#include <optional>

class QHBoxLayout;
class QWidget;

// The look shared by the editor's bars and bar buttons.
namespace BarStyle {

// The strips: translucent black over the canvas.
QColor stripBlack();
// The 1-point lines between a strip and the canvas: the separator colour at
// half opacity, showing where a bar is one point larger than its strip.
QColor separatorLine();
// Captions of the position toggles before they are given their own.
QColor lightGray();

// Fills the widget's background with the colour (translucent colours show
// what lies beneath); none: the widget paints no background.
void setBackground(QWidget* widget, const std::optional<QColor>& color);
inline void setBackground(QWidget* widget, const platform::RGBA& color) { setBackground(widget, color.toQColor()); }

// The row layout of a strip's content: buttons edge to edge at their own
// size, from the left; a hidden button takes no room.
QHBoxLayout* stripLayout(QWidget* content);

// The interface font at a size in points (pixels of the logical screen).
QFont systemFont(int pixelSize, QFont::Weight weight);

} // namespace BarStyle
