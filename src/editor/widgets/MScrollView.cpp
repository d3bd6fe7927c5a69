/*
 * Lets an ordinary wheel turn move a strip sideways when its content has no vertical range to
 * scroll.
 */
#include "editor/widgets/MScrollView.h"

#include "platform/widgets/TouchScrolling.h"

#include <QCoreApplication>
#include <QScrollBar>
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
    platform::grabTouchScrolling(viewport());
}

void MScrollView::wheelEvent(QWheelEvent* event)
{
    // A strip scrolls sideways only, so the usual up-and-down wheel moves it.
    if (verticalScrollBar()->maximum() > 0) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // The bar is hidden by policy but keeps its range and value, so it can still take the event
    // and move the content.
    QCoreApplication::sendEvent(horizontalScrollBar(), event);
}
