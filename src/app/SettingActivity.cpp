/*
 * Shows the stored display options and colours as rows and writes each change straight to the user
 * defaults. buildUI makes the widgets and buildRows ties each row to its key, so both must run
 * before loadValues fills the rows. A tap arrives through the row's recogniser, and keyOf turns
 * the row back into its key. A colour change takes two steps: tapButtons opens a picker and
 * remembers the row, and the picker's finished signal stores the result.
 */
#include "app/SettingActivity.h"

#include "app/MSettingCell.h"
#include "editor/widgets/BarStyle.h"
#include "editor/widgets/CommandButton2.h"
#include "editor/widgets/MDialog2.h"
#include "platform/UserDefaults.h"
#include "platform/widgets/Switch.h"
#include "platform/widgets/TouchScrolling.h"
#include "render/MColors.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {

// The colour rows of one theme, top to bottom: title and the role's part of
// the stored key ("keyColor" + role + "Dark" or "Light").
struct ColorRole {
    const char* title;
    const char* role;
};
// The order here is the order on screen. The role is part of the stored key, so renaming one cuts
// the row off from values already saved: role "N" gives "keyColorNDark" and "keyColorNLight".
constexpr ColorRole colorRoles[] = {
    {"Tag", "Tags"},
    {"Comment", "Comment"},
    {"Text", "Text"},
    {"Neutral", "N"},
    {"Power Supply L1", "L1"},
    {"Power Supply L2", "L2"},
    {"Power Supply L3", "L3"},
    {"Power Positive", "Plus"},
    {"Power Negative", "Negative"},
    {"Protection Earth PE", "PE"},
};

constexpr int rowInset = 4;

// The label starts without a parent; the layout it is added to gives it one.
QLabel* title(const QString& text, int pixelSize)
{
    auto* label = new QLabel(text);
    label->setFont(BarStyle::systemFont(pixelSize, QFont::Bold));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

} // namespace

SettingActivity::SettingActivity(QWidget* parent)
    : SettingsScreen(parent)
{
    setObjectName(QStringLiteral("settingActivity"));
    buildUI();
    // During construction this runs this class's loadValues, even if a subclass overrides it.
    loadValues();
}

void SettingActivity::buildUI()
{
    btnBack = new CommandButton2;
    // Must exist before buildRows runs, which places it below the last row.
    btnDefault = new QPushButton(QStringLiteral("DEFAULT"));
    btnDefault->setFixedSize(100, 40);
    btnDefault->setCursor(Qt::PointingHandCursor);
    btnDefault->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; background: %1; }"
                                             "QPushButton:pressed { background: %2; }")
                                  .arg(MColors::colorAccent.toQColor().name(),
                                       MColors::colorAccent.toQColor().lighter(130).name()));
    connect(btnDefault, &QPushButton::clicked, this, &SettingActivity::tapDefault);

    mainView = new QWidget;
    BarStyle::setBackground(mainView, MColors::colorScreenBackground);
    scrollView = new QScrollArea(mainView);
    scrollView->setFrameShape(QFrame::NoFrame);
    // The rows follow the viewport's width. With the horizontal scroll bar off, there would be no
    // bar to reach anything wider.
    scrollView->setWidgetResizable(true);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selector also covers the viewport and the widget inside it, so the background of
    // mainView shows between the rows.
    scrollView->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    ScreenScene::styleScrollBar(scrollView);
    platform::grabTouchScrolling(scrollView->viewport());
    scrollView->setWidget(buildRows());
    auto* fill = new QVBoxLayout(mainView);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(scrollView);

    // The button can be added only after this call, which returns the row that holds it.
    contentCommandBar = ScreenScene::build(this, mainView);
    btnBack->setText(QStringLiteral("HOME"));
    btnBack->setImage(QStringLiteral("ic_home_24px"));
    contentCommandBar->addWidget(btnBack);
    btnBack->addTap(this, &SettingActivity::goBack);
}

// Fills the two lists that loadValues and keyOf walk through. A row missing from them would get no
// stored value and have no key to store under.
QWidget* SettingActivity::buildRows()
{
    auto* stack = new QWidget;
    stack->setObjectName(QStringLiteral("stackView"));
    stackView = new QVBoxLayout(stack);
    stackView->setContentsMargins(rowInset, 8, rowInset, 16);
    stackView->setSpacing(1);

    label1 = title(QStringLiteral("General"), 22);
    label2 = title(QStringLiteral("Colors"), 22);
    label3 = title(QStringLiteral("Dark Mode"), 20);
    label4 = title(QStringLiteral("Light Mode"), 20);

    labelIsAlignment = new MSettingSwitchCell;
    labelIsAlignment->configure(QStringLiteral("Show alignment lines"), true);
    labelIsTerminals = new MSettingSwitchCell;
    labelIsTerminals->configure(QStringLiteral("Show terminals numbering"), true);
    m_switchRows = {{labelIsAlignment, QStringLiteral("keyIsAlignment")},
                    {labelIsTerminals, QStringLiteral("keyIsTerminals")}};

    stackView->addWidget(label1);
    for (const auto& row : m_switchRows) {
        stackView->addWidget(row.cell);
        row.cell->tap->addTarget(this, &SettingActivity::tapButtonsSwitch);
    }
    stackView->addWidget(label2);
    // Dark comes first, which fixes the order in colorRows: with ten roles, "Tag" is at index 0
    // for dark and 10 for light.
    for (const bool isDark : {true, false}) {
        stackView->addWidget(isDark ? label3 : label4);
        for (const ColorRole& role : colorRoles) {
            auto* cell = new MSettingColorCell;
            cell->configure(QString::fromLatin1(role.title), isDark);
            cell->tap->addTarget(this, &SettingActivity::tapButtons);
            stackView->addWidget(cell);
            colorRows.push_back({cell, QStringLiteral("keyColor") + QLatin1String(role.role) +
                                           (isDark ? QStringLiteral("Dark") : QStringLiteral("Light"))});
        }
    }
    stackView->addWidget(btnDefault, 0, Qt::AlignHCenter);
    // Takes the spare height when the viewport is taller than the list, so the rows stay together
    // at the top.
    stackView->addStretch();
    return stack;
}

void SettingActivity::loadValues()
{
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    // Without the saved flag the defaults are written first, because the loops below read the
    // stored values.
    if (!defaults.boolForKey(QStringLiteral("keyIsSaved")))
        MColors::resetColors();
    // Sets the switch directly and not through the tap handler, so loading stores nothing back.
    for (const auto& row : m_switchRows)
        row.cell->swtch->setChecked(defaults.boolForKey(row.key));
    for (const auto& row : colorRows)
        row.cell->setColor(MColors::parseColor(defaults.stringForKey(row.key)));
}

// Compares addresses only and never reads through the pointer, so null or a foreign widget simply
// gives the empty key.
QString SettingActivity::keyOf(const QWidget* row) const
{
    for (const auto& r : m_switchRows)
        if (r.cell == row)
            return r.key;
    for (const auto& r : colorRows)
        if (r.cell == row)
            return r.key;
    return {};
}

void SettingActivity::tapButtonsSwitch(MUITapGestureRecognizer* recognizer)
{
    // Other states are ignored, so a touch that reports several of them flips the switch only
    // once.
    if (recognizer->state() != MUIGestureRecognizer::State::Ended)
        return;
    // A failed cast gives null, for which keyOf returns an empty key; the check below therefore
    // also protects the use of row->swtch.
    auto* row = qobject_cast<MSettingSwitchCell*>(recognizer->button.data());
    const QString key = keyOf(row);
    if (key.isEmpty())
        return;
    // The cover keeps touches from the switch, so its state has to be flipped here.
    const bool value = !row->swtch->isChecked();
    row->swtch->setChecked(value);
    platform::UserDefaults::standard().setBool(key, value);
}

void SettingActivity::tapButtons(MUITapGestureRecognizer* recognizer)
{
    if (recognizer->state() != MUIGestureRecognizer::State::Ended)
        return;
    auto* row = qobject_cast<MSettingColorCell*>(recognizer->button.data());
    // One picker at a time: a second one would replace v, and the first result would then go to
    // the wrong row.
    if (!row || m_picker)
        return;
    // Qt's own picker, the same on every desktop; colours are opaque.
    auto* picker = new QColorDialog(this);
    picker->setOption(QColorDialog::DontUseNativeDialog);
    picker->setOption(QColorDialog::ShowAlphaChannel, false);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setCurrentColor(row->color().toQColor());
    // Set before the picker opens, since open() returns at once and the result arrives later in
    // the finished slot.
    v = row;
    m_picker = picker;
    // finished is emitted for accept and cancel alike, so v and m_picker are cleared either way.
    connect(picker, &QDialog::finished, this, &SettingActivity::colorPickerViewControllerDidFinish);
    picker->open();
}

void SettingActivity::colorPickerViewControllerDidFinish(int result)
{
    // Both members are cleared before the early return, so a later tap can open a picker even if
    // this row has gone.
    const QPointer<MSettingColorCell> row = std::exchange(v, nullptr);
    QColorDialog* picker = m_picker;
    m_picker = nullptr;
    if (!row)
        return;
    // The colour the picker ends on is stored even when unchanged. Cancel
    // ends on the colour it started with, and an unchanged colour keeps its
    // exact stored value (the picker works in whole steps of 1/255).
    platform::RGBA chosen = row->color();
    if (result == QDialog::Accepted && picker) {
        const QColor c = picker->selectedColor();
        // Both sides are compared in 8-bit steps. A stored part of 0.5 shows as 127 or 128;
        // writing that back would turn it into about 0.498 or 0.502, so an equal colour is left
        // alone.
        if (c.isValid() && c.rgb() != chosen.toQColor().rgb())
            chosen = platform::RGBA::fromRgb255(c.red(), c.green(), c.blue());
    }
    row->setColor(chosen);
    platform::UserDefaults::standard().setString(keyOf(row), MColors::colorToString(chosen));
}

void SettingActivity::tapDefault() { MDialog2::showDefaultSettingsDialog(this); }

void SettingActivity::goBack(MUITapGestureRecognizer* recognizer)
{
    if (recognizer->state() == MUIGestureRecognizer::State::Ended)
        ScreenScene::returnHome(this);
}
