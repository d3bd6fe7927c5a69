#pragma once

#include "app/ScreenScene.h"
#include "editor/widgets/DialogScreens.h"

#include <QColorDialog>
#include <QPointer>
#include <QString>

#include <vector>

class CommandButton2;
class MSettingColorCell;
class MSettingSwitchCell;
class MUITapGestureRecognizer;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The settings: two display options of the editor (alignment lines,
// terminal numbering) and the ten drawing colours of each theme, each stored
// the moment it is changed, and DEFAULT to restore them all. The editor reads
// them when it next opens a circuit.
class SettingActivity : public SettingsScreen, public PortraitScreen {
    Q_OBJECT
public:
    explicit SettingActivity(QWidget* parent = nullptr);

    // A row and the setting it shows.
    template <class Cell>
    struct Row {
        Cell* cell;
        QString key;
    };

    // The colour row whose colour is being picked, while the picker is open.
    QPointer<MSettingColorCell> v;
    QWidget* mainView;
    QScrollArea* scrollView;
    QVBoxLayout* stackView;
    CommandButton2* btnBack;
    MSettingSwitchCell* labelIsAlignment;
    MSettingSwitchCell* labelIsTerminals;
    // The ten dark rows (Tag, Comment, Text, Neutral, L1, L2, L3, Positive,
    // Negative, PE), then the ten light rows in the same order.
    std::vector<Row<MSettingColorCell>> colorRows;
    QLabel* label1;
    QLabel* label2;
    QLabel* label3;
    QLabel* label4;
    QPushButton* btnDefault;
    QHBoxLayout* contentCommandBar;

    // Shows the stored values; the defaults are written first when nothing
    // has been stored yet.
    void loadValues() override;

    // A finished tap on a switch row flips it and stores the new value.
    void tapButtonsSwitch(MUITapGestureRecognizer* recognizer);
    // A finished tap on a colour row opens the colour picker on its colour.
    void tapButtons(MUITapGestureRecognizer* recognizer);
    // Asks before everything goes back to the defaults.
    void tapDefault();
    void goBack(MUITapGestureRecognizer* recognizer);
    // The picker has closed: the row shows and stores the colour it ends on.
    void colorPickerViewControllerDidFinish(int result);

    // The colour picker while it is open (for tests).
    QColorDialog* colorPicker() const { return m_picker; }
    // The stored key of a switch or colour row; empty for anything else.
    QString keyOf(const QWidget* row) const;

private:
    void buildUI();
    QWidget* buildRows();

    std::vector<Row<MSettingSwitchCell>> m_switchRows;
    QPointer<QColorDialog> m_picker;
};
