/*
 * Lays out the property bar from two tables and links it to the circuit's builder in both
 * directions. State comes in through apply, which shows, hides, checks and fills the buttons. Taps
 * go out through tapBuildToggleButtons, which finds the button in the same tables and calls the
 * builder with its property or step. The tap handler leaves the button's look alone, since apply
 * sets that from the state.
 */
#include "editor/widgets/BuildBar.h"

#include "editor/widgets/BarStyle.h"
#include "editor/widgets/MScrollView.h"
#include "model/MProject.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Ties a button field to its property and look. Because the field is a member pointer, the
// constructor can fill it while apply and toggleOf read it through the same row. A new toggle
// needs a row here and a place in the constructor's button list.
struct ToggleRow {
    CommandButton2* BuildBar::*field;
    TOGGLE_TYPE toggle;
    const char* caption;
    const char* icon;
};

// The toggles, in strip order.
const ToggleRow toggleRows[] = {
    {&BuildBar::btnBuildSize, TOGGLE_TYPE::SIZE, "SIZE", "ic_format_size_24px"},
    {&BuildBar::btnBuildTag, TOGGLE_TYPE::TAG, "TAG", "ic_label_24px"},
    {&BuildBar::btnBuildNumber, TOGGLE_TYPE::NUMBER, "NUMBER", "ic_format_list_numbered_24px"},
    {&BuildBar::btnBuildDelay, TOGGLE_TYPE::DELAY, "DELAY", "ic_access_alarms_24px"},
    {&BuildBar::btnBuildDelayOn, TOGGLE_TYPE::DELAY_ON, "ON", "ic_access_alarms_24px"},
    {&BuildBar::btnBuildDelayOff, TOGGLE_TYPE::DELAY_OFF, "OFF", "ic_alarm_off_24px"},
    {&BuildBar::btnBuildTerminal, TOGGLE_TYPE::TERMINALS, "TERMINAL", "ic_unfold_more_black_24dp"},
    {&BuildBar::btnBuildColor, TOGGLE_TYPE::COLOR, "COLOR", "ic_color_lens_24px"},
};

// Holds no caption or icon, because the constructor's initializers create these four buttons
// directly.
struct StepRow {
    CommandButton2* BuildBar::*field;
    MBuilder::StepButton step;
};

// The stepping buttons, in strip order after the toggles.
const StepRow stepRows[] = {
    {&BuildBar::btnBuildLeft, MBuilder::StepButton::LEFT},
    {&BuildBar::btnBuildViewColor, MBuilder::StepButton::SWATCH},
    {&BuildBar::btnBuildTextValue, MBuilder::StepButton::VALUE},
    {&BuildBar::btnBuildRight, MBuilder::StepButton::RIGHT},
};

// The fixed bar height is two of these rows and two 1-point lines: 50 + 1 + 50 + 1 = 102, so the
// two constants must change together.
constexpr int rowHeight = 50;

} // namespace

// Members are initialized in the order the class declares them, so contentBuildBar must stay
// declared before the widgets that take it as parent, and commentBar before its label and button.
// The toggle fields have no value until the loop over toggleRows runs.
BuildBar::BuildBar(QWidget* parent)
    : QWidget(parent)
    , contentBuildBar(new QWidget(this))
    , commentBar(new QWidget(contentBuildBar))
    , commentLabel(new QLabel(QStringLiteral("Tap here to add a comment"), commentBar))
    , btnComment(new QPushButton(commentBar))
    , scrollBuildBar(new MScrollView(contentBuildBar))
    , contentBuildBarSec(new QWidget)
    , btnBuildLeft(CommandButton2::initWithImage(QStringLiteral("ic_keyboard_arrow_left_24px")))
    , btnBuildViewColor(new CommandButton2)
    , btnBuildTextValue(CommandButton2::initWithText(QStringLiteral("96 97")))
    , btnBuildRight(CommandButton2::initWithImage(QStringLiteral("ic_keyboard_arrow_right_24px")))
{
    BarStyle::setBackground(this, BarStyle::separatorLine());
    BarStyle::setBackground(commentBar, BarStyle::stripBlack());
    BarStyle::setBackground(scrollBuildBar, BarStyle::stripBlack());
    setFixedHeight(barHeight);

    commentLabel->setFont(BarStyle::systemFont(20, QFont::DemiBold));
    commentLabel->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    commentLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    btnComment->setStyleSheet(QStringLiteral("background: transparent; border: none;"));

    QHBoxLayout* layout = BarStyle::stripLayout(contentBuildBarSec);
    for (const ToggleRow& row : toggleRows) {
        auto* b = new CommandButton2;
        b->setText(QString::fromLatin1(row.caption));
        b->setImage(QString::fromLatin1(row.icon));
        b->isToggle = true;
        // Must be done for all toggles before the next loop, which reads these fields.
        this->*row.field = b;
    }
    for (CommandButton2* b : {btnBuildSize, btnBuildTag, btnBuildNumber, btnBuildDelay, btnBuildDelayOn, btnBuildDelayOff,
                              btnBuildTerminal, btnBuildColor, btnBuildLeft, btnBuildViewColor, btnBuildTextValue,
                              btnBuildRight}) {
        buttons.push_back(b);
        // The buttons are created without a parent; adding them to the layout makes the strip's
        // content their parent, which then owns them.
        layout->addWidget(b);
        b->addTap(this, &BuildBar::tapBuildToggleButtons);
    }
    // Takes up the spare width, so the buttons stay together at the left.
    layout->addStretch();
    scrollBuildBar->setWidget(contentBuildBarSec);
    hide();
}

void BuildBar::resizeEvent(QResizeEvent*)
{
    // One line between the two rows and one along the bottom.
    const int w = width();
    // With a height of 102 the content is 101 high, the comment row covers 0 to 49 and the strip
    // 51 to 100. Rows 50 and 101 stay uncovered and show the bar's own separator colour.
    contentBuildBar->setGeometry(0, 0, w, barHeight - 1);
    commentBar->setGeometry(0, 0, w, rowHeight);
    commentLabel->setGeometry(5, 0, std::max(0, w - 5), rowHeight);
    btnComment->setGeometry(0, 0, w, rowHeight);
    scrollBuildBar->setGeometry(0, barHeight - 1 - rowHeight, w, rowHeight);
}

// Overwrites the look of every button from the state, so nothing is left from the item shown
// before. The bar's own visibility comes last, when its content is already up to date.
void BuildBar::apply(const BuildBarState& state)
{
    for (const ToggleRow& row : toggleRows) {
        CommandButton2* b = this->*row.field;
        b->setVisible(state.isVisible(row.toggle));
        b->setChecked(state.isChecked(row.toggle));
    }
    btnBuildLeft->setVisible(!state.arrowsHidden);
    btnBuildRight->setVisible(!state.arrowsHidden);
    btnBuildTextValue->setVisible(!state.valueHidden);
    btnBuildTextValue->setText(state.value);
    btnBuildViewColor->setVisible(!state.swatchHidden);
    BarStyle::setBackground(btnBuildViewColor, state.swatch);
    commentLabel->setText(state.comment);
    setVisible(state.isShown);
}

// Compares pointers with the fields named in the table, so a null or foreign button gives no
// property.
std::optional<TOGGLE_TYPE> BuildBar::toggleOf(const CommandButton2* button) const
{
    for (const ToggleRow& row : toggleRows)
        if (this->*row.field == button)
            return row.toggle;
    return std::nullopt;
}

std::optional<MBuilder::StepButton> BuildBar::stepOf(const CommandButton2* button) const
{
    for (const StepRow& row : stepRows)
        if (this->*row.field == button)
            return row.step;
    return std::nullopt;
}

void BuildBar::tapBuildToggleButtons(MUITapGestureRecognizer* recognizer)
{
    const auto* button = qobject_cast<const CommandButton2*>(recognizer->button);
    // Looked up again at each tap, as the bar may have no circuit yet or no longer have one.
    MBuilder* builder = mProject ? mProject->mBuilder.get() : nullptr;
    if (recognizer->state() != MUIGestureRecognizer::State::Ended || !button || !builder)
        return;
    // A checked toggle ends in this branch without a call; it does not go on to the step lookup.
    if (button->isToggle) {
        if (const std::optional<TOGGLE_TYPE> toggle = toggleOf(button); toggle && !button->isChecked)
            builder->selectToggle(*toggle);
    } else if (const std::optional<MBuilder::StepButton> step = stepOf(button)) {
        builder->stepValue(*step);
    }
}
