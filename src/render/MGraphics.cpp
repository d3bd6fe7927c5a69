#include "render/MGraphics.h"

#include "editor/Manager.h"
#include "model/MProject.h"
#include "model/Node.h"
#include "render/MColors.h"
#include "render/MSurfaceView.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

MGraphics::MGraphics(MProject* project)
    : mProject(project)
{
    for (QPainterPath* p : {&pathNodeGlobal, &pathNodeSelected, &PathCoilOn, &PathSpeed1, &PathFoul})
        p->setFillRule(Qt::WindingFill);
    for (QPainterPath& p : pathColors)
        p.setFillRule(Qt::WindingFill);
    MColors::loadColors();
    setTheme(THEME::DARK);
}

QPainterPath* MGraphics::layerForValue(VALUE v)
{
    switch (v) {
    case VALUE::L1: return &PathL1;
    case VALUE::L2: return &PathL2;
    case VALUE::L3: return &PathL3;
    case VALUE::N: return &PathN;
    case VALUE::PLUS: return &PathPlus;
    case VALUE::NEGATIVE: return &PathNegative;
    case VALUE::PE: return &PathPE;
    case VALUE::NONE:
    case VALUE::ZERO:
    case VALUE::MOTOR: return nullptr;
    }
    return nullptr;
}

double MGraphics::lineWidth() const
{
    if (isCapturing && isDoing)
        return 1;
    const double zoom = mProject && mProject->manager ? mProject->manager->matrix.m11() : 1;
    if (!(zoom > 0))
        return 1;
    return std::max(1.0, 0.25 / zoom);
}

void MGraphics::resetPaths()
{
    for (QPainterPath& p : pathColors)
        if (!p.isEmpty()) {
            p = QPainterPath();
            p.setFillRule(Qt::WindingFill);
        }
    for (QPainterPath* p : {&pathGlobal, &pathSelected, &PathN, &PathL1, &PathL2, &PathL3, &PathPlus, &PathNegative, &PathPE,
                            &PathRotation})
        if (!p->isEmpty())
            *p = QPainterPath();
    for (QPainterPath* p : {&pathNodeGlobal, &pathNodeSelected, &PathFoul, &PathCoilOn, &PathSpeed1})
        if (!p->isEmpty()) {
            *p = QPainterPath();
            p->setFillRule(Qt::WindingFill);
        }
}

void MGraphics::drawAlignmentGuides(QPainter& context, const Node& node)
{
    if (!mProject || !mProject->manager)
        return;
    const QRectF& visible = mProject->manager->bounds;
    const QPointF c = node.location() + QPointF(5, 5);
    QPen pen(MColors::colorGuides.toQColor(), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    context.save();
    context.setPen(pen);
    context.drawLine(QPointF(visible.left(), c.y()), QPointF(visible.right(), c.y()));
    context.drawLine(QPointF(c.x(), visible.top()), QPointF(c.x(), visible.bottom()));
    context.restore();
}

QPainterPath MGraphics::textPath(const QString& text, double size) const
{
    QFont font;
    font.setBold(true);
    font.setPixelSize(std::max(1, static_cast<int>(size)));
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path;
}

void MGraphics::setTheme(THEME t)
{
    theme = t;
    MColors::applyTheme(t == THEME::DARK);
    if (!mProject)
        return;
    if (mProject->mSurfaceView)
        mProject->mSurfaceView->setBackgroundColor(MColors::colorBackground.toQColor());
    for (const auto& v : mProject->mVisuals)
        v->refreshTexts();
}
