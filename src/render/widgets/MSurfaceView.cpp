#include "render/widgets/MSurfaceView.h"

#include "editor/Manager.h"
#include "model/MProject.h"
#include "platform/widgets/CanvasGestures.h"
#include "render/MColors.h"
#include "render/MGraphics.h"

#include <QDebug>
#include <QPainter>

MSurfaceView::MSurfaceView(QWidget* parent)
    : QWidget(parent)
{
    // Every paint covers the whole canvas with its background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installGestures();
}

MSurfaceView::~MSurfaceView() { qDebug() << "MSurfaceView is being deinitialized"; }

void MSurfaceView::installGestures()
{
    gestures = new platform::CanvasGestures(
        this, [this](platform::Gesture& g) { tapGestureFired(g); },
        [this](platform::Gesture& g) { panGestureFired(g); }, [this](platform::Gesture& g) { pinchGestureFired(g); });
}

void MSurfaceView::setProject(std::shared_ptr<MProject> project)
{
    mProject = std::move(project);
    // Before its first layout the canvas has no size of its own: the manager
    // keeps an empty one, so that a view restored from a file is zoomed about
    // the origin as it was saved.
    if (testAttribute(Qt::WA_Resized))
        updateVisibleRect();
    update();
}

QColor MSurfaceView::backgroundColor() const { return MColors::colorBackground.toQColor(); }

void MSurfaceView::updateVisibleRect()
{
    Manager* m = mProject ? mProject->manager.get() : nullptr;
    if (!m)
        return;
    const double a = m->matrix.m11();
    const double w = width();
    const double h = height();
    m->viewSize = QSizeF(w, h);
    m->bounds = QRectF(-m->matrix.dx() / a, -m->matrix.dy() / a, w / a, h / a);
}

void MSurfaceView::paintEvent(QPaintEvent*)
{
    QPainter context(this);
    context.fillRect(rect(), backgroundColor());
    if (!mProject || !mProject->manager || !mProject->mGraphics)
        return;
    // Combined with the device's own transform, never replacing it, so that
    // high-density screens keep their scale.
    context.setTransform(mProject->manager->matrix, true);
    updateVisibleRect();
    MGraphics& graphics = *mProject->mGraphics;
    graphics.drawFrame(context);
    if (graphics.isCapturing)
        graphics.drawCaptureFrame(context, mProject->manager->bounds);
}

void MSurfaceView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateVisibleRect();
}

void MSurfaceView::tapGestureFired(platform::Gesture& gesture)
{
    if (mProject && mProject->manager)
        mProject->manager->handleTapGesture(gesture);
}

void MSurfaceView::panGestureFired(platform::Gesture& gesture)
{
    if (mProject && mProject->manager)
        mProject->manager->handlePanGesture(gesture);
}

void MSurfaceView::pinchGestureFired(platform::Gesture& gesture)
{
    if (mProject && mProject->manager)
        mProject->manager->handlePinchGesture(gesture);
}
