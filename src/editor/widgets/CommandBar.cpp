/*
 * Builds the command strip from one table and keeps it sized to the bar. The constructor creates a
 * button for each row, stores it in its named field and adds it to the list that addTargets later
 * walks to connect the screen's handlers. The bar's background is the separator colour, so its
 * lines appear wherever layoutStrip leaves the bar uncovered.
 */
#include "editor/widgets/CommandBar.h"

#include "editor/widgets/BarStyle.h"
#include "editor/widgets/MScrollView.h"
#include "platform/SystemColors.h"

#include <QHBoxLayout>

#include <algorithm>

namespace {

// The member pointer names the field that the constructor fills, so a command needs both a field
// and a row. Until the loop has run, the fields hold no valid pointer.
struct CommandRow {
    CommandButton2* CommandBar::*field;
    const char* caption;
    const char* icon;
};

// In strip order: BACK comes before FRONT.
const CommandRow commandRows[] = {
    {&CommandBar::btnHome, "HOME", "ic_home_24px"},
    {&CommandBar::btnPlay, "PLAY", "ic_play_arrow_24px"},
    {&CommandBar::btnStop, "STOP", "ic_stop_24px"},
    {&CommandBar::btnValues, "VALUES", "ic_build_24px"},
    {&CommandBar::btnView, "VIEW", "ic_visibility_24px"},
    {&CommandBar::btnEdit, "EDIT", "ic_visibility_off_24px"},
    {&CommandBar::btnHold, "HOLD", "ic_touch_app_24px"},
    {&CommandBar::btnRelease, "RELEASE", "ic_clear_24px"},
    {&CommandBar::btnDelete, "DELETE", "ic_delete_forever_24px"},
    {&CommandBar::btnBack, "BACK", "ic_flip_to_back_24px"},
    {&CommandBar::btnFront, "FRONT", "ic_flip_to_front_24px"},
    {&CommandBar::btnRotate, "ROTATE", "ic_rotate_right_24px"},
    {&CommandBar::btnSave, "SAVE", "ic_save_24px"},
    {&CommandBar::btnSaveAs, "SAVE AS", "ic_save_24px"},
    {&CommandBar::btnCapture, "CAPTURE", "ic_camera_alt_24px"},
    {&CommandBar::btnDone, "DONE", "ic_done_24px"},
    {&CommandBar::btnCancel, "CANCEL", "ic_clear_24px"},
    {&CommandBar::btnDark, "DARK", "ic_brightness_3_48px"},
    {&CommandBar::btnLight, "LIGHT", "ic_wb_sunny_24px"},
};

} // namespace

CommandBar::CommandBar(QWidget* parent)
    : QWidget(parent)
    , scrollCommandsBar(new MScrollView(this))
    , contentCommandsBar(new QWidget)
{
    BarStyle::setBackground(this, BarStyle::separatorLine());
    BarStyle::setBackground(scrollCommandsBar, BarStyle::stripBlack());
    setFixedHeight(barHeight);
    QHBoxLayout* layout = BarStyle::stripLayout(contentCommandsBar);
    for (const CommandRow& row : commandRows) {
        auto* b = new CommandButton2;
        b->setText(QString::fromLatin1(row.caption));
        b->setImage(QString::fromLatin1(row.icon));
        this->*row.field = b;
        buttons.push_back(b);
        layout->addWidget(b);
    }
    layout->addStretch();
    // Has to follow the loop that creates the button. The red is an ordinary background, so
    // calling setChecked on this button would replace or clear it.
    BarStyle::setBackground(btnRelease, platform::SystemColors::red());
    scrollCommandsBar->setWidget(contentCommandsBar);
}

// The bar's width does not change here, so no resize event would follow; the strip is laid out
// again directly.
void CommandBar::setLineOnRight(bool line)
{
    m_lineOnRight = line;
    layoutStrip();
}

void CommandBar::resizeEvent(QResizeEvent*) { layoutStrip(); }

// With the line on, a bar 400 wide gets a strip 399 wide; without it, 400. The strip is 50 high in
// a bar of 51, which leaves the bottom line.
void CommandBar::layoutStrip()
{
    // The line shows below the strip, and to its right when asked.
    scrollCommandsBar->setGeometry(0, 0, std::max(0, width() - (m_lineOnRight ? 1 : 0)), CommandButton2::h);
}
