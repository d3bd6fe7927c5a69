#pragma once

#include "editor/widgets/MUIGestureRecognizer.h"

#include <QString>
#include <QWidget>

class QLabel;

// The 60 x 50 checkable caption button of the position bar; checked, it
// shows the accent colour behind its caption.
class MToggleButton : public QWidget {
    Q_OBJECT
public:
    explicit MToggleButton(QWidget* parent = nullptr);

    static constexpr int w = 60;
    static constexpr int h = 50;
    QLabel* label;
    MUITapGestureRecognizer* tap = nullptr;
    bool isChecked = false;

    void setChecked(bool checked);
    // The caption in the bold interface font of the given size.
    void setText(const QString& text, int size);

    // A tap to the target's position handler, which finds this button in
    // the recogniser's `button`.
    template <class Target>
    void addTarget(Target* target)
    {
        tap = new MUITapGestureRecognizer;
        tap->button = this;
        tap->attachTo(this);
        tap->addTarget(target, &Target::tapToggleButtonPos);
    }

private:
    void setup();
};
