#pragma once

#include "editor/widgets/MUIGestureRecognizer.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

// The 60 x 50 button of the editor's command and property strips: a white
// 24-point icon above a small caption. It recognises a tap and a long press
// together, so one held touch reports the long press when it begins and, at
// the release, the tap's end before the long press's end.
class CommandButton2 : public QWidget {
    Q_OBJECT
public:
    explicit CommandButton2(QWidget* parent = nullptr);
    // A caption-only button: the text centred in the button, regular 16.
    static CommandButton2* initWithText(const QString& text, QWidget* parent = nullptr);
    // An icon-only button: the icon at its own size, centred.
    static CommandButton2* initWithImage(const QString& imageName, QWidget* parent = nullptr);

    static constexpr int w = 60;
    static constexpr int h = 50;
    // One of the property toggles.
    bool isToggle = false;
    QPixmap image;
    QLabel* label;
    QLabel* imageView;
    MUITapGestureRecognizer* tap = nullptr;
    MUILongPressGestureRecognizer* longTap = nullptr;
    // A checked toggle; the property bar sets it with the background.
    bool isChecked = false;

    // The command strip's tap and long press (after 0.35 s), both to the
    // target, which finds this button in the recogniser's `button`.
    template <class Target>
    void addTargets(Target* target)
    {
        installTap()->addTarget(target, &Target::tapCommandButtons);
        longTap = new MUILongPressGestureRecognizer;
        longTap->minimumPressDuration = 0.35;
        longTap->recognizesSimultaneously = true;
        longTap->button = this;
        longTap->attachTo(this);
        longTap->addTarget(target, &Target::longPressCommandButtons);
    }

    // A tap alone, to the given handler.
    template <class Target>
    void addTap(Target* target, void (Target::*action)(MUITapGestureRecognizer*))
    {
        installTap()->addTarget(target, action);
    }

    // The icon of the asset name, 24 x 24, centred horizontally, its top 6
    // below the button's top. Every name the bars use is in the icon table;
    // an unknown one leaves the button without an icon and says so.
    void setImage(const QString& name);
    void setText(const QString& text);
    // Checked with the accent background, or unchecked with none.
    void setChecked(bool checked);

private:
    void setup();
    MUITapGestureRecognizer* installTap();
};
