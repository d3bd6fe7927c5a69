#pragma once

class QWidget;

namespace platform {

// Lets a finger drag the viewport's content along with kinetic scrolling, on
// machines that have a touch screen. Elsewhere nothing is grabbed: Qt keeps
// the recogniser of a grab that never saw a touch until the process ends.
void grabTouchScrolling(QWidget* viewport);

} // namespace platform
