#pragma once

#include <QWidget>

// The screens whose dialogs change what they show, as the dialog service
// sees them.

// The screen listing the circuit files (the home screen).
class CircuitListScreen : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Reads the document folder again and shows what it holds.
    virtual void reloadCircuitList() = 0;
};

// The settings screen.
class SettingsScreen : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Shows the stored settings again.
    virtual void loadValues() = 0;
};
