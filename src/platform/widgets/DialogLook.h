#pragma once

#include <QPalette>

#include <optional>

class QWidget;

namespace platform {

// The two looks of the application's screens.
enum class Appearance { Dark, Light };

// Every window opened over a screen (an alert, a menu, a file or colour
// dialog, and the questions, menus and lists these open in turn) takes the
// look the screen has said it has, and a dialog is kept within the
// application's window where that window is large enough. One filter on the
// application does it when such a window is first polished and each time it
// is shown, so no dialog has to remember.
namespace DialogLook {

// Says which look a screen has; the windows opened over it follow from then
// on. Installs the filter on first use.
void setAppearance(QWidget* screen, Appearance appearance);

// The look of the nearest widget at or above this one that has said one.
std::optional<Appearance> appearanceOf(const QWidget* widget);

// The colours of a window of that look.
QPalette palette(Appearance appearance);

} // namespace DialogLook

} // namespace platform
