#pragma once

#include "editor/MBuilder.h"
#include "editor/widgets/CommandButton2.h"
#include "model/BuildBarState.h"

#include <QWidget>

#include <optional>
#include <vector>

class MProject;
class MScrollView;
class QAbstractButton;
class QLabel;

// The property bar along the top of the editor, in place of the command bar
// while an item's properties are edited: a comment row that opens the
// comment dialog, and a strip of property toggles, arrows, colour swatch and
// value display, each row translucent over a 1-point line.
class BuildBar : public QWidget {
    Q_OBJECT
public:
    explicit BuildBar(QWidget* parent = nullptr);

    static constexpr int barHeight = 102;

    QWidget* contentBuildBar;
    QWidget* commentBar;
    QLabel* commentLabel;
    QAbstractButton* btnComment;
    MScrollView* scrollBuildBar;
    QWidget* contentBuildBarSec;
    CommandButton2* btnBuildSize;
    CommandButton2* btnBuildTag;
    CommandButton2* btnBuildNumber;
    CommandButton2* btnBuildDelay;
    CommandButton2* btnBuildDelayOn;
    CommandButton2* btnBuildDelayOff;
    CommandButton2* btnBuildTerminal;
    CommandButton2* btnBuildColor;
    CommandButton2* btnBuildLeft;
    CommandButton2* btnBuildViewColor;
    CommandButton2* btnBuildTextValue;
    CommandButton2* btnBuildRight;
    // In strip order.
    std::vector<CommandButton2*> buttons;
    // The circuit whose property bar this is; null until the screen has one,
    // and set back to null before it is released.
    MProject* mProject = nullptr;

    // Shows what the property-bar controller keeps.
    void apply(const BuildBarState& state);

    // The property of a toggle; none for the other buttons.
    std::optional<TOGGLE_TYPE> toggleOf(const CommandButton2* button) const;
    // The button as a stepping button; none for the toggles.
    std::optional<MBuilder::StepButton> stepOf(const CommandButton2* button) const;

    // A tap on any button of the strip: an unchecked toggle is checked,
    // a checked one does nothing, every other button steps the value.
    void tapBuildToggleButtons(MUITapGestureRecognizer* recognizer);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
