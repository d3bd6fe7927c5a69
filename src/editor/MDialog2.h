#pragma once

class ViewController;

// Alerts, menus and toasts of a screen.
class MDialog2 {
public:
    // The short-circuit alert; filled by the dialog service.
    static void showShortedDialog(ViewController* screen);
};
