#pragma once

#include "editor/widgets/MToggleButton.h"

#include <QWidget>

// The position bar in the bottom-left corner of the editor: three checkable
// captions that set a selector's or generator's position during a run, on a
// translucent strip with a 1-point line above and to the right.
class PositionBar : public QWidget {
    Q_OBJECT
public:
    explicit PositionBar(QWidget* parent = nullptr);

    static constexpr int barWidth = 181;
    static constexpr int barHeight = 51;

    QWidget* contentPositionBar;
    MToggleButton* btnPos1;
    MToggleButton* btnPos2;
    MToggleButton* btnPos3;

    // Every toggle's tap to the screen's position handler.
    template <class Target>
    void addTargets(Target* target)
    {
        for (MToggleButton* b : {btnPos1, btnPos2, btnPos3})
            b->addTarget(target);
    }
};
