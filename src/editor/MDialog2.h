#pragma once

class ViewController;

// Alerts, menus and toasts of a screen.
class MDialog2 {
public:
    // The alert shown after a short circuit has stopped the run. Nothing is
    // shown without a screen.
    static void showShortedDialog(ViewController* screen);
};
