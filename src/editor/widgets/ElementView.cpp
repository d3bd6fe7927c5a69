/*
 * Fits a component symbol and its captions into a palette tile and paints them. The setPathWith
 * methods all end in setPathWithLabels, which stores the symbol, has fitPath and centrePath work
 * out scale and translation, and asks for a repaint. paintEvent then applies both to the painter,
 * so symbol and captions are drawn in symbol units.
 */
#include "editor/widgets/ElementView.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
constexpr double fill = 0.85;
constexpr double lineWidth = 1.6;
// A caption's text box ends this far (symbol units) below its point.
constexpr double captionDrop = 2;

// Unique pointers cannot be copied out of an initializer list, so they are moved in one by one;
// the comma fold keeps the argument order.
template <class... Labels>
std::vector<std::unique_ptr<LabelInside>> labelList(Labels... labels)
{
    std::vector<std::unique_ptr<LabelInside>> list;
    (list.push_back(std::move(labels)), ...);
    return list;
}
}

ElementView::ElementView(QWidget* parent)
    : QWidget(parent)
{
    setup();
}

void ElementView::setup() { setFixedSize(w, h); }

void ElementView::setPathWithLabels(const QPainterPath& symbol, std::vector<std::unique_ptr<LabelInside>> labels)
{
    for (auto& l : labels)
        labelInsides.push_back(std::move(l));
    path = symbol;
    fitPath();
    update();
}

void ElementView::setPathWith1Label(const QPainterPath& symbol, std::unique_ptr<LabelInside> l1)
{
    setPathWithLabels(symbol, labelList(std::move(l1)));
}

void ElementView::setPathWith2Labels(const QPainterPath& symbol, std::unique_ptr<LabelInside> l1,
                                     std::unique_ptr<LabelInside> l2)
{
    setPathWithLabels(symbol, labelList(std::move(l1), std::move(l2)));
}

void ElementView::setPathWith3Labels(const QPainterPath& symbol, std::unique_ptr<LabelInside> l1,
                                     std::unique_ptr<LabelInside> l2, std::unique_ptr<LabelInside> l3)
{
    setPathWithLabels(symbol, labelList(std::move(l1), std::move(l2), std::move(l3)));
}

void ElementView::setPathWith4Labels(const QPainterPath& symbol, std::unique_ptr<LabelInside> l1,
                                     std::unique_ptr<LabelInside> l2, std::unique_ptr<LabelInside> l3,
                                     std::unique_ptr<LabelInside> l4)
{
    setPathWithLabels(symbol, labelList(std::move(l1), std::move(l2), std::move(l3), std::move(l4)));
}

void ElementView::fitPath()
{
    if (!path)
        return;
    const QRectF box = path->controlPointRect();
    const double extent = std::max(box.width(), box.height());
    // A symbol without extent (no figure, or a single point) has no scale
    // that fits it: it is left undrawn rather than scaled by infinity.
    if (!(extent > 0) || !std::isfinite(extent)) {
        // Zero also makes centrePath and paintEvent return early, which keeps them from dividing
        // by it.
        fz = 0;
        return;
    }
    // A 40 x 20 symbol gets 0.85 * 50 / 40 = 1.0625, so its longer side covers 42.5 points of the
    // tile.
    fz = fill * std::max(w, h) / extent;
    centrePath();
}

void ElementView::centrePath()
{
    if (!path || !(fz > 0))
        return;
    const QRectF box = path->controlPointRect();
    // The tile's centre is divided by the scale because the translation is in symbol units. At
    // 1.0625 it lies at 23.53, so a box centred on x = 20 moves by 3.53.
    tx = w / 2.0 / fz - box.center().x();
    ty = h / 2.0 / fz - box.center().y();
}

void ElementView::paintEvent(QPaintEvent*)
{
    if (!path || !(fz > 0))
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Divided by the scale that the painter applies later, so lines are 1.6 points wide on each
    // tile, whatever the symbol's size.
    QPen pen(color, lineWidth / fz);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Scale comes before translate, so that tx and ty count in symbol units as centrePath computed
    // them.
    p.scale(fz, fz);
    p.translate(tx, ty);
    p.drawPath(*path);
    for (const auto& l : labelInsides) {
        if (!l || !l->nsLabel)
            continue;
        const platform::AttributedText& text = l->nsLabel->nsString;
        const QSizeF size = text.size();
        // For a text of 10 x 8 at (20, 12) the box runs from 15 to 25 across and from 6 to 14
        // down.
        text.draw(p, QRectF(l->x0 - size.width() / 2, l->y0 - size.height() + captionDrop, size.width(), size.height()));
    }
}
