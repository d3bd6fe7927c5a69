#pragma once

#include "platform/Color.h"

#include <QPointer>
#include <QString>

class QTimer;
class QWidget;
class ViewController;

// The dialog service: toasts on the screen that owns it, and the alerts,
// menus and action sheets of the application on the screen a caller names.
// No dialog returns a result; each button carries out its own effect.
class MDialog2 {
public:
    explicit MDialog2(QWidget* screen);
    ~MDialog2();
    MDialog2(const MDialog2&) = delete;
    MDialog2& operator=(const MDialog2&) = delete;

    // A short message in a box with rounded corners, 20 units from the sides
    // and 60 from the top or bottom of the screen, gone after 1.8 s; a new
    // toast replaces the one on screen at once.
    void showToast(const QString& text, bool atTop, const platform::RGBA& textColor, const platform::RGBA& background);
    // Removes the toast on screen (the toast timer calls it).
    void update();

    // Whether a toast is on screen, and its text (for tests and the editor).
    bool isToastShown() const;
    QString toastText() const;

    // The alert shown after a short circuit has stopped the run. Nothing is
    // shown without a screen.
    static void showShortedDialog(ViewController* screen);

private:
    QPointer<QWidget> vc;
    QTimer* timer = nullptr;
    QPointer<QWidget> toastContainer;
};
