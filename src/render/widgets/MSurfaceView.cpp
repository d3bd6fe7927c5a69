#include "render/widgets/MSurfaceView.h"

#include "render/MColors.h"

MSurfaceView::MSurfaceView(QWidget* parent)
    : QWidget(parent)
{
}

QColor MSurfaceView::backgroundColor() const { return MColors::colorBackground.toQColor(); }
