/*
 * Fills a scrolling strip with one tile per palette row and turns gestures on the tiles into work
 * on the circuit: a finished tap adds the row's component, a long press shows its name on the
 * project's screen. A tile knows its row only by index, so tiles must keep the order and length of
 * Palette::rows(). Symbols and captions are set by a separate call to buildPaletteIcons.
 */
#include "editor/widgets/PaletteBar.h"

#include "editor/Palette.h"
#include "editor/widgets/BarStyle.h"
#include "editor/widgets/ElementView.h"
#include "editor/widgets/MScrollView.h"
#include "model/IScreen.h"
#include "model/MProject.h"
#include "platform/SystemColors.h"
#include "render/MColors.h"

#include <QHBoxLayout>

PaletteBar::PaletteBar(bool& isLongPressing, QWidget* parent)
    : QWidget(parent)
    , scrollElementsBar(new MScrollView(this))
    , contentElementsBar(new QWidget)
    , isLongPressing(isLongPressing)
{
    BarStyle::setBackground(this, BarStyle::separatorLine());
    BarStyle::setBackground(scrollElementsBar, BarStyle::stripBlack());
    setFixedHeight(barHeight);
    QHBoxLayout* layout = BarStyle::stripLayout(contentElementsBar);
    for (std::size_t i = 0; i < Palette::rows().size(); ++i) {
        auto* t = new ElementView;
        t->row = int(i);
        t->addTargets(this);
        layout->addWidget(t);
        tiles.push_back(t);
    }
    layout->addStretch();
    scrollElementsBar->setWidget(contentElementsBar);
}

// With tiles 50 high, the strip starts at 51 - 50 = 1, so the bar's own background stays uncovered
// at y = 0.
void PaletteBar::resizeEvent(QResizeEvent*)
{
    // The line shows above the strip.
    scrollElementsBar->setGeometry(0, barHeight - ElementView::h, width(), ElementView::h);
}

void PaletteBar::buildPaletteIcons()
{
    for (ElementView* t : tiles) {
        const Palette::Row& row = Palette::rows()[std::size_t(t->row)];
        t->setPathWithLabels(row.icon(), Palette::captionLabels(row));
    }
}

ElementView* PaletteBar::tile(const QString& name) const
{
    const Palette::Row* row = Palette::rowOfTile(name);
    // The pointer's distance from the first row is the row's index, and so the tile's; this needs
    // rowOfTile to point into the storage of rows().
    return row ? tiles[std::size_t(row - Palette::rows().data())] : nullptr;
}

void PaletteBar::addElementFromPalette(ElementView* tile)
{
    // The tap handler passes null when the recogniser's button is not a tile.
    if (!tile || !mProject || tile->row < 0)
        return;
    Palette::addElementFromPalette(*mProject, Palette::rows()[std::size_t(tile->row)]);
}

void PaletteBar::tapElementButtons(MUITapGestureRecognizer* recognizer)
{
    if (recognizer->state() != MUIGestureRecognizer::State::Ended || isLongPressing)
        return;
    addElementFromPalette(qobject_cast<ElementView*>(recognizer->button));
}

void PaletteBar::longPressElementButtons(MUILongPressGestureRecognizer* recognizer)
{
    switch (recognizer->state()) {
    case MUIGestureRecognizer::State::Began: {
        isLongPressing = true;
        auto* t = qobject_cast<ElementView*>(recognizer->button);
        IScreen* screen = mProject ? mProject->screen() : nullptr;
        if (t && t->row >= 0 && screen)
            screen->showToast(Palette::longPressName(Palette::rows()[std::size_t(t->row)]), false,
                              platform::SystemColors::white(), MColors::colorAccent);
        break;
    }
    case MUIGestureRecognizer::State::Ended:
    case MUIGestureRecognizer::State::Cancelled:
        // A flag left set would mute every later tap, here and on the command bar.
        isLongPressing = false;
        break;
    default:
        break;
    }
}
