#pragma once

#include <QString>

class Element;

// Where a countdown label sits inside its component: x and y for each
// rotation, relative to the component, and the font size.
struct CountdownSpot {
    double x0, y0, x90, y90, x180, y180, x270, y270;
    double size;
};

// The state of a running delay that every timed component keeps.
struct DelayState {
    // Clock value when the running delay (or phase) began; 0 when none runs.
    double StartTime = 0;
    // A delay is running (each kind says which).
    bool IsDelay = false;
    // The remaining time last shown.
    double lastValue = 0;
};

// The countdown that delay contacts and timer coils show in their first
// inside label: the whole seconds of a delay, or of the time left of a
// running one.
namespace countdown {

// A delay as the timing uses it: kept finite and within the delay range, so
// that a damaged value read from a file can neither stall nor break it.
double delay(double seconds);

// The decimal text of the whole seconds of a delay or a remaining time,
// truncated toward zero ("1" for 1.97).
QString wholeSeconds(double seconds);

// Appends the countdown label, showing the whole seconds of `seconds`.
void addLabel(Element& e, double seconds, const CountdownSpot& spot);

// Writes the text to the countdown label unless it shows it already; true
// when it was written. Nothing without a label.
bool show(Element& e, const QString& text);

// Asks the running loop to redraw; nothing without project or engine.
void requestRedraw(const Element& e);

// The countdown step shared by every timed component: when the remaining
// time differs from the one last shown, remember it, and rewrite the label
// (and ask for a redraw) only when its whole seconds changed.
void showRemaining(Element& e, double& lastValue, double remaining);

} // namespace countdown
