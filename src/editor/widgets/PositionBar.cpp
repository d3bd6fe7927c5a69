/*
 * Lays out three toggles, the first one checked, with captions that
 * ViewController::showPositionBar replaces for the element it shows.
 */
#include "editor/widgets/PositionBar.h"

#include "editor/widgets/BarStyle.h"

#include <QHBoxLayout>

PositionBar::PositionBar(QWidget* parent)
    : QWidget(parent)
    , contentPositionBar(new QWidget(this))
    , btnPos1(new MToggleButton)
    , btnPos2(new MToggleButton)
    , btnPos3(new MToggleButton)
{
    BarStyle::setBackground(this, BarStyle::separatorLine());
    BarStyle::setBackground(contentPositionBar, BarStyle::stripBlack());
    setFixedSize(barWidth, barHeight);
    // The strip is 180 by 50 inside 181 by 51, so the bar's background shows as a line at the top
    // and right.
    contentPositionBar->setGeometry(0, 1, barWidth - 1, barHeight - 1);
    QHBoxLayout* layout = BarStyle::stripLayout(contentPositionBar);
    btnPos1->setChecked(true);
    const char* captions[] = {"I", "O", "II"};
    int i = 0;
    for (MToggleButton* b : {btnPos1, btnPos2, btnPos3}) {
        b->setText(QString::fromLatin1(captions[i++]), 20);
        layout->addWidget(b);
    }
    layout->addStretch();
}
