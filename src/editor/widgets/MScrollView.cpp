#include "editor/widgets/MScrollView.h"

#include <QCoreApplication>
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
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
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
