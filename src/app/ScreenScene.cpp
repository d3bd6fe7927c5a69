/*
 * Gives screens a shared frame: build stacks a black command bar over the caller's content and
 * hands back the row that takes the bar's buttons. The icon button and scroll bar helpers are
 * applied by the screen itself where it needs them. Leaving a screen goes through its host, which
 * dismisses it first and creates the home screen only in the callback.
 */
#include "app/ScreenScene.h"

#include "editor/widgets/BarStyle.h"
#include "platform/Icons.h"
#include "platform/widgets/DialogLook.h"
#include "platform/widgets/ScreenHost.h"
#include "render/MColors.h"

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace ScreenScene {

namespace {
constexpr int iconSize = 24;
}

// Installs the screen's layout, so call it once, on a screen that has none yet. Adding content to
// that layout also makes the screen its parent.
QHBoxLayout* build(QWidget* screen, QWidget* content)
{
    BarStyle::setBackground(screen, MColors::colorScreenBackground);
    platform::DialogLook::setAppearance(screen, platform::Appearance::Dark);
    auto* bar = new QWidget(screen);
    bar->setObjectName(QStringLiteral("contentCommandBar"));
    bar->setFixedHeight(barHeight);
    BarStyle::setBackground(bar, QColor(Qt::black));
    // The buttons' row, then the free rest of the bar.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QHBoxLayout* strip = BarStyle::stripLayout(bar);
    strip->addLayout(row);
    // The stretch takes the spare width, so buttons added to the row later stay packed at the
    // left.
    strip->addStretch();

    auto* layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    // Stretch 1 gives the content the height the bar leaves: 550 on a screen 600 high.
    layout->addWidget(content, 1);
    return row;
}

QToolButton* iconButton(const QString& assetName, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(assetName);
    // The icon of 24 leaves 13 free on each side of the 50, all of which takes the press.
    button->setFixedSize(barHeight, barHeight);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setIcon(platform::iconPixmap(assetName, iconSize, Qt::white));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"
                                         "QToolButton:pressed { background: rgba(255, 255, 255, 40); }"));
    return button;
}

void styleScrollBar(QAbstractScrollArea* area)
{
    // The arrow buttons shrink to nothing, and the handle keeps at least 30 px so that a long list
    // still leaves something to grab.
    area->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(255, 255, 255, 90); border-radius: 3px;"
        " min-height: 30px; margin: 1px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

void returnHome(QWidget* screen)
{
    platform::ScreenHost* host = platform::ScreenHost::of(screen);
    if (!host)
        return;
    // The dismissal is animated, so the host may be destroyed before the callback runs; the
    // guarded pointer is then null and nothing is presented. The callback does not touch the
    // screen, which may be gone by then.
    const QPointer<platform::ScreenHost> shown(host);
    host->dismiss(screen, true, [shown] {
        if (shown)
            shown->present(shown->instantiate(QStringLiteral("homeActivity")), true);
    });
}

} // namespace ScreenScene
