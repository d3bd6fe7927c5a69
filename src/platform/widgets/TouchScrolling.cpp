/*
 * Turns on touch-drag scrolling for a viewport, judging by the input devices Qt lists at the
 * moment of the call; the answer is not cached.
 */
#include "platform/widgets/TouchScrolling.h"

#include <QInputDevice>
#include <QScroller>
#include <QWidget>

namespace platform {

namespace {

bool hasTouchScreen()
{
    for (const QInputDevice* device : QInputDevice::devices())
        if (device->type() == QInputDevice::DeviceType::TouchScreen)
            return true;
    return false;
}

} // namespace

void grabTouchScrolling(QWidget* viewport)
{
    if (hasTouchScreen())
        QScroller::grabGesture(viewport, QScroller::TouchGesture);
}

} // namespace platform
