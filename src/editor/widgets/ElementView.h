#pragma once

#include "editor/widgets/MUIGestureRecognizer.h"
#include "model/LabelInside.h"

#include <QColor>
#include <QPainterPath>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

// The 50 x 50 palette tile: a component symbol scaled to fill 85 % of the
// tile and centred, with up to four captions scaled with it. A long press
// makes the tap of the same touch fail.
class ElementView : public QWidget {
    Q_OBJECT
public:
    explicit ElementView(QWidget* parent = nullptr);

    static constexpr int w = 50;
    static constexpr int h = 50;
    MUITapGestureRecognizer* tap = nullptr;
    MUILongPressGestureRecognizer* longTap = nullptr;
    // The symbol in symbol units; none until the palette gives it.
    std::optional<QPainterPath> path;
    // Symbol units to points, and the translation (symbol units) that centres
    // the symbol. fz is 0 for a symbol with no extent, which is not drawn.
    double fz = 1;
    double tx = 0;
    double ty = 0;
    std::vector<std::unique_ptr<LabelInside>> labelInsides;
    QColor color = Qt::white;
    // The palette row the tile stands for; -1 until the palette sets it.
    int row = -1;

    // The palette's tap and long press (after 0.7 s), both to the target,
    // which finds this tile in the recogniser's `button`.
    template <class Target>
    void addTargets(Target* target)
    {
        tap = new MUITapGestureRecognizer;
        tap->button = this;
        tap->attachTo(this);
        tap->addTarget(target, &Target::tapElementButtons);
        longTap = new MUILongPressGestureRecognizer;
        longTap->minimumPressDuration = 0.7;
        longTap->button = this;
        longTap->attachTo(this);
        longTap->addTarget(target, &Target::longPressElementButtons);
    }

    // The symbol with its captions (appended in order), fitted, redrawn.
    void setPathWithLabels(const QPainterPath& symbol, std::vector<std::unique_ptr<LabelInside>> labels);
    void setPathWith1Label(const QPainterPath& symbol, std::unique_ptr<LabelInside> l1);
    void setPathWith2Labels(const QPainterPath& symbol, std::unique_ptr<LabelInside> l1, std::unique_ptr<LabelInside> l2);
    void setPathWith3Labels(const QPainterPath& symbol, std::unique_ptr<LabelInside> l1, std::unique_ptr<LabelInside> l2,
                            std::unique_ptr<LabelInside> l3);
    void setPathWith4Labels(const QPainterPath& symbol, std::unique_ptr<LabelInside> l1, std::unique_ptr<LabelInside> l2,
                            std::unique_ptr<LabelInside> l3, std::unique_ptr<LabelInside> l4);

    // The scale that makes the symbol's larger side (its box including
    // control points) 85 % of the tile, then centrePath.
    void fitPath();
    // The translation that puts the centre of the symbol's box on the centre
    // of the tile.
    void centrePath();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setup();
};
