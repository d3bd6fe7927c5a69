/*
 * Places an icon and a caption inside a button of fixed size and attaches its tap recogniser. Each
 * button starts with the layout from setup; initWithText and initWithImage then move or restyle
 * one of the two labels. The owning bar connects the handlers afterwards through addTargets or
 * addTap.
 */
#include "editor/widgets/CommandButton2.h"

#include "editor/widgets/BarStyle.h"
#include "platform/Icons.h"
#include "render/MColors.h"

#include <QDebug>
#include <QLabel>

namespace {
constexpr int iconSize = 24;
constexpr int iconTop = 6;
constexpr int captionBottom = 3;
}

CommandButton2::CommandButton2(QWidget* parent)
    : QWidget(parent)
    , label(new QLabel(this))
    , imageView(new QLabel(this))
{
    setup();
}

void CommandButton2::setup()
{
    setFixedSize(w, h);
    // Touches on the icon and caption are the button's.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    imageView->setAttribute(Qt::WA_TransparentForMouseEvents);
    imageView->setGeometry(0, 0, 0, 0);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setFont(BarStyle::systemFont(10, QFont::Bold));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // The box is 47 high and the text is aligned to its bottom, so the caption ends 3 above the
    // button's edge.
    label->setGeometry(0, 0, w, h - captionBottom);
}

// Replaces the small bottom caption of setup with a larger one over the whole button.
CommandButton2* CommandButton2::initWithText(const QString& text, QWidget* parent)
{
    auto* b = new CommandButton2(parent);
    b->label->setFont(BarStyle::systemFont(16, QFont::Normal));
    b->label->setAlignment(Qt::AlignCenter);
    b->label->setGeometry(0, 0, w, h);
    b->setText(text);
    return b;
}

CommandButton2* CommandButton2::initWithImage(const QString& imageName, QWidget* parent)
{
    auto* b = new CommandButton2(parent);
    b->setImage(imageName);
    // Must come after setImage, which puts the icon at (18, 6); this moves it to (18, 13). A later
    // setImage would put it back at the upper place.
    b->imageView->move((w - iconSize) / 2, (h - iconSize) / 2);
    return b;
}

void CommandButton2::setImage(const QString& name)
{
    image = platform::iconPixmap(name, iconSize, Qt::white);
    if (image.isNull())
        qWarning() << "No icon named" << name;
    imageView->setPixmap(image);
    imageView->setGeometry((w - iconSize) / 2, iconTop, iconSize, iconSize);
}

void CommandButton2::setText(const QString& text) { label->setText(text); }

void CommandButton2::setChecked(bool checked)
{
    isChecked = checked;
    BarStyle::setBackground(this, checked ? std::optional(MColors::colorAccent.toQColor()) : std::nullopt);
}

MUITapGestureRecognizer* CommandButton2::installTap()
{
    tap = new MUITapGestureRecognizer;
    // Reported with the long press of the same touch: the screen decides what
    // a tap that ends a long press does.
    tap->recognizesSimultaneously = true;
    // Lets a shared handler tell which button was tapped.
    tap->button = this;
    tap->attachTo(this);
    return tap;
}
