/*
 * Rows for a settings list: a base row owns the title and one tap recogniser, and two derived rows
 * add a control at the right edge. Positions depend on the row's size, so they are set in
 * resizeEvent, where each derived override calls the base first to place the title. The row's
 * recogniser reports the tap, and whoever listens to it changes what the row shows.
 */
#include "app/MSettingCell.h"

#include "editor/widgets/BarStyle.h"
#include "editor/widgets/MUIGestureRecognizer.h"
#include "platform/SystemColors.h"
#include "platform/widgets/Switch.h"

#include <QLabel>

namespace {
constexpr int edge = 4;
constexpr int swatch = 40;
constexpr int titleSize = 16;
const QColor darkRow(30, 32, 30);
const QColor lightRow(200, 202, 200);
}

MSettingCell::MSettingCell(QWidget* parent)
    : QWidget(parent)
    , label(new QLabel(this))
    , tap(new MUITapGestureRecognizer(this))
{
    setFixedHeight(h);
    // Lets one handler serve many rows and still tell which was tapped.
    tap->button = this;
    tap->attachTo(this);
    // The row takes the touches of what it shows.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setText(QStringLiteral("Title"));
    configure(QStringLiteral("Title"), true);
}

void MSettingCell::configure(const QString& title, bool isDark)
{
    label->setFont(BarStyle::systemFont(titleSize, QFont::Normal));
    label->setText(title);
    label->setStyleSheet(isDark ? QStringLiteral("color: white; background: transparent;")
                                : QStringLiteral("color: black; background: transparent;"));
    // Refits the label here because a new title alone brings no resizeEvent.
    label->adjustSize();
    BarStyle::setBackground(this, isDark ? darkRow : lightRow);
}

void MSettingCell::resizeEvent(QResizeEvent*)
{
    label->adjustSize();
    // A label 20 high in the row of 50 sits at y = (50 - 20) / 2 = 15.
    label->move(edge, (height() - label->height()) / 2);
}

MSettingSwitchCell::MSettingSwitchCell(QWidget* parent)
    : MSettingCell(parent)
    , swtch(new platform::Switch(this))
    , cover(new QWidget(this))
{
    swtch->setEnabled(true);
    // Over everything else, so the switch never takes a touch itself; a plain
    // widget passes the touch on to the row.
    cover->raise();
}

void MSettingSwitchCell::resizeEvent(QResizeEvent* event)
{
    MSettingCell::resizeEvent(event);
    swtch->move(width() - edge - swtch->width(), (height() - swtch->height()) / 2);
    // No layout stretches the cover, so it is refitted on each resize; otherwise touches beside it
    // could reach the switch.
    cover->setGeometry(rect());
}

MSettingColorCell::MSettingColorCell(QWidget* parent)
    : MSettingCell(parent)
    , viewColor(new QWidget(this))
{
    viewColor->setAttribute(Qt::WA_TransparentForMouseEvents);
    viewColor->setFixedSize(swatch, swatch);
    setColor(platform::SystemColors::green());
}

void MSettingColorCell::setColor(const platform::RGBA& color)
{
    // The exact value is kept apart from the painted background, so it can be stored again without
    // rounding.
    m_color = color;
    BarStyle::setBackground(viewColor, color);
}

void MSettingColorCell::resizeEvent(QResizeEvent* event)
{
    MSettingCell::resizeEvent(event);
    // In a row 300 wide the swatch sits at x = 300 - 4 - 40 = 256, y = 5.
    viewColor->move(width() - edge - swatch, (height() - swatch) / 2);
}
