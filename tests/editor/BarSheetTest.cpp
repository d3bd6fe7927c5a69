// Pictures of the editor's bars for people to look at: every palette tile
// enlarged on its strip, and the command, property and position strips over
// the canvas colour. They go to <build>/sheets/palette-tiles.png and
// <build>/sheets/bars.png; the test checks cheaply that every tile shows a
// symbol and every command button an icon.

#include "editor/Palette.h"
#include "editor/widgets/BarStyle.h"
#include "editor/widgets/BuildBar.h"
#include "editor/widgets/CommandBar.h"
#include "editor/widgets/ElementView.h"
#include "editor/widgets/PaletteBar.h"
#include "editor/widgets/PositionBar.h"
#include "render/MColors.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// mkpath also succeeds when the folder exists, and its result is not checked here: a failure shows
// when the caller's save fails.
QString sheetPath(const char* name)
{
    const QString dir = QStringLiteral(RELAYSIM_BUILD_DIR "/sheets");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(name);
}

// Pixels of the image part that differ clearly from the background.
int inkIn(const QImage& image, const QRect& part, const QColor& background)
{
    // "Clearly" means that the differences of the three channels add up to more than 120: 40 in
    // each is just not ink, 41 is.
    int ink = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                    + std::abs(c.blue() - background.blue())
                > 120)
                ++ink;
        }
    return ink;
}

TEST(BarSheetTest, EveryTileShowsItsSymbol)
{
    bool isLongPressing = false;
    PaletteBar bar(isLongPressing);
    bar.buildPaletteIcons();

    constexpr int zoom = 3;
    constexpr int columns = 12;
    constexpr int cell = ElementView::w * zoom;
    constexpr int nameHeight = 22;
    // Rounds up, so a last row that is only partly filled still gets its space: 25 tiles give (25
    // + 11) / 12 = 3 rows.
    const int rows = int(bar.tiles.size() + columns - 1) / columns;
    QImage sheet(columns * cell, rows * (cell + nameHeight), QImage::Format_ARGB32_Premultiplied);
    const QColor back = MColors::colorScreenBackground.toQColor();
    sheet.fill(back);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont nameFont = BarStyle::systemFont(11, QFont::Normal);
    p.setFont(nameFont);
    std::vector<QRect> cells;
    for (std::size_t i = 0; i < bar.tiles.size(); ++i) {
        const QPoint at(int(i % columns) * cell, int(i / columns) * (cell + nameHeight));
        p.fillRect(QRect(at, QSize(cell, cell)), BarStyle::stripBlack());
        p.save();
        // The move comes before the scaling so that it counts in sheet pixels; the other way round
        // the offset would be tripled as well. The save and restore keep both from the name drawn
        // afterwards.
        p.translate(at);
        p.scale(zoom, zoom);
        bar.tiles[i]->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.restore();
        p.setPen(QColor(200, 200, 200));
        // Names are looked up by the tile's index, so bar.tiles and Palette::rows() must run in
        // the same order.
        p.drawText(QRect(at.x(), at.y() + cell, cell, nameHeight), Qt::AlignCenter,
                   QString::fromLatin1(Palette::rows()[i].tile).mid(3));
        // Only the symbol's square is kept, without the strip below it, so that the name's letters
        // don't count as ink.
        cells.emplace_back(at, QSize(cell, cell));
    }
    p.end();
    ASSERT_TRUE(sheet.save(sheetPath("palette-tiles.png")));

    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_GT(inkIn(sheet, cells[i], back), 40) << Palette::rows()[i].tile;
}

TEST(BarSheetTest, TheStripsOverTheCanvas)
{
    QWidget screen;
    screen.resize(1180, 240);
    BarStyle::setBackground(&screen, MColors::colorScreenBackground);

    // The bars are children of the screen, which deletes them at the end of the test.
    auto* commands = new CommandBar(&screen);
    commands->setGeometry(0, 0, 1180, CommandBar::barHeight);

    auto* build = new BuildBar(&screen);
    build->setGeometry(0, 60, 1180, BuildBar::barHeight);
    BuildBarState state;
    state.isShown = true;
    state.checked = TOGGLE_TYPE::NUMBER;
    state.comment = QStringLiteral("Main contactor");
    state.value = QStringLiteral("3");
    state.swatchHidden = true;
    build->apply(state);

    auto* positions = new PositionBar(&screen);
    positions->move(0, 240 - PositionBar::barHeight);

    bool isLongPressing = false;
    auto* palette = new PaletteBar(isLongPressing, &screen);
    palette->buildPaletteIcons();
    palette->setGeometry(200, 240 - PaletteBar::barHeight, 980, PaletteBar::barHeight);
    screen.show();

    const QImage picture = screen.grab().toImage();
    ASSERT_TRUE(picture.save(sheetPath("bars.png")));

    const QColor black(0, 0, 0);
    for (CommandButton2* b : commands->buttons) {
        // Buttons beyond the right edge are not in the picture; stopping at the first one relies
        // on the list running from left to right.
        if (b->geometry().right() > 1180)
            break;
        // The icon's place is relative to its button, so the button's origin on the screen is
        // added: with the button at (120, 0), an icon at (18, 6) is looked for at (138, 6).
        const QRect icon = b->imageView->geometry().translated(b->mapTo(&screen, QPoint()));
        EXPECT_GT(inkIn(picture, icon, black), 20) << b->label->text().toStdString();
    }
}

} // namespace
