#pragma once

#include "app/ScreenScene.h"

#include <QWidget>

class CommandButton2;
class MUITapGestureRecognizer;
class QHBoxLayout;

// What the application is, with a HOME button back to the circuit list.
class AboutActivity : public QWidget, public PortraitScreen {
    Q_OBJECT
public:
    explicit AboutActivity(QWidget* parent = nullptr);

    QHBoxLayout* contentCommandBar;
    CommandButton2* btnBack;

    // The HOME button: a finished tap goes back to a new home screen.
    void goBack(MUITapGestureRecognizer* recognizer);
};
