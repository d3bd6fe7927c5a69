/*
 * Builds a fixed page of text labels with a command bar whose one button leads back to the circuit
 * list. The constructor passes the finished page to ScreenScene::build, which returns the bar's
 * layout, so the button can be added only after that call. The texts are composed once, while the
 * screen is constructed, and are not updated later.
 */
#include "app/AboutActivity.h"

#include "editor/widgets/BarStyle.h"
#include "editor/widgets/CommandButton2.h"
#include "platform/Files.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The parent owns the label, so the caller only has to place it in a layout. Word wrap lets a long
// text take more lines on a narrow screen instead of widening the page.
QLabel* text(const QString& content, int pixelSize, QFont::Weight weight, QWidget* parent)
{
    auto* label = new QLabel(content, parent);
    label->setFont(BarStyle::systemFont(pixelSize, weight));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QWidget* content()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(20, 24, 20, 20);
    column->setSpacing(16);
    column->addWidget(text(QStringLiteral("relaysim"), 28, QFont::Bold, page));
    column->addWidget(text(QStringLiteral("Draw and simulate electrical control circuits built from relays and "
                                          "contactors, as they are wired in a control cabinet."),
                           17, QFont::Normal, page));
    column->addWidget(text(QStringLiteral("Place components from the palette, join their terminals with wires and "
                                          "press PLAY: push buttons and switches respond to the mouse or a finger, "
                                          "coils pull in, contacts change over, timers count down, lamps light and "
                                          "motors turn, and a short circuit stops the run."),
                           15, QFont::Normal, page));
    column->addWidget(text(QStringLiteral("Circuits are kept as text files in\n") + platform::Files::documentFolder(),
                           13, QFont::Normal, page));
    // qVersion() names the Qt library loaded at run time, which can differ from the one compiled
    // against.
    column->addWidget(text(QStringLiteral("Made with Qt %1. Icons: Material Icons, Apache License 2.0.")
                               .arg(QString::fromLatin1(qVersion())),
                           13, QFont::Normal, page));
    // The stretch takes the height left over, so the labels stay together at the top.
    column->addStretch();
    return page;
}

} // namespace

AboutActivity::AboutActivity(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("aboutActivity"));
    contentCommandBar = ScreenScene::build(this, content());
    btnBack = new CommandButton2;
    btnBack->setText(QStringLiteral("HOME"));
    btnBack->setImage(QStringLiteral("ic_home_24px"));
    contentCommandBar->addWidget(btnBack);
    btnBack->addTap(this, &AboutActivity::goBack);
}

void AboutActivity::goBack(MUITapGestureRecognizer* recognizer)
{
    // States other than Ended are ignored, so an unfinished tap leaves the screen open.
    if (recognizer->state() == MUIGestureRecognizer::State::Ended)
        ScreenScene::returnHome(this);
}
