#include "editor/widgets/MScrollView.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QScrollBar>
#include <QScroller>
#include <QWheelEvent>

MScrollView::MScrollView(QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // Qt keeps the recogniser of a grab that never saw a touch until the
    // process ends, so strips grab the finger only where there is a touch
    // screen.
    if (hasTouchScreen())
        QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

bool MScrollView::hasTouchScreen()
{
    for (const QInputDevice* device : QInputDevice::devices())
        if (device->type() == QInputDevice::DeviceType::TouchScreen)
            return true;
    return false;
}

void MScrollView::wheelEvent(QWheelEvent* event)
{
    // A strip scrolls sideways only, so the usual up-and-down wheel moves it.
    if (verticalScrollBar()->maximum() > 0) {
        QScrollArea::wheelEvent(event);
        return;
    }
    QCoreApplication::sendEvent(horizontalScrollBar(), event);
}
