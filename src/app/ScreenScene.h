#pragma once

#include <QString>

class QAbstractScrollArea;
class QHBoxLayout;
class QToolButton;
class QWidget;

// What the home, settings and about screens share: their frame (a command
// bar along the top over the screen's own content), the way back home, and
// what they tell the platform about the device.

// The orientations a screen accepts and the look of the status bar over it.
// A desktop window does not turn and has no status bar; the values are kept
// for what asks for them.
enum class InterfaceOrientations { Portrait, All };
enum class StatusBarStyle { LightContent, Hidden };

// A screen that stays upright, with light status-bar content.
class PortraitScreen {
public:
    InterfaceOrientations orientations = InterfaceOrientations::Portrait;
    InterfaceOrientations supportedInterfaceOrientations() const { return orientations; }
    void setSupportedInterfaceOrientations(InterfaceOrientations o) { orientations = o; }
    StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::LightContent; }
};

namespace ScreenScene {

// Height of the command bar and of its buttons.
constexpr int barHeight = 50;

// Lays the screen out as the command bar above `content`, on the screen's
// dark background, which its dialogs follow; returns the bar's row, which
// takes buttons from the left.
QHBoxLayout* build(QWidget* screen, QWidget* content);

// A 50 x 50 button of the command bar or a list row showing the white icon
// of the asset name.
QToolButton* iconButton(const QString& assetName, QWidget* parent = nullptr);

// A thin light scroll bar that suits the dark screens.
void styleScrollBar(QAbstractScrollArea* area);

// Takes the screen away (animated) and, once it has gone, presents a new home
// screen, which reads the circuit folder afresh.
void returnHome(QWidget* screen);

} // namespace ScreenScene
