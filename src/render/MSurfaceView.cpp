/*
 * A plain canvas widget that just stores its background colour.
 */
#include "render/MSurfaceView.h"

MSurfaceView::MSurfaceView(QWidget* parent)
    : QWidget(parent)
{
}

void MSurfaceView::setBackgroundColor(const QColor& c) { background = c; }
