#pragma once

#include "app/ScreenScene.h"
#include "editor/widgets/DialogScreens.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

class MDialog2;
class QHBoxLayout;
class QListView;
class QToolButton;

// The screen the application starts on and returns to: the circuit files of
// the document folder as a list. A row opens its circuit in the editor, its
// more button the file's menu (Export, Rename, Remove); the command bar starts
// a new circuit or opens the home menu (Import, Settings, About). Every
// arrival makes a new home screen, which reads the folder afresh.
class HomeActivity : public CircuitListScreen, public PortraitScreen {
    Q_OBJECT
public:
    explicit HomeActivity(QWidget* parent = nullptr);
    ~HomeActivity() override;

    QHBoxLayout* contentCommandBar;
    QToolButton* btnMore;
    QToolButton* btnNew;
    // The screen's dialog service: its toasts appear on this screen.
    std::unique_ptr<MDialog2> dialog;
    QListView* tableView;
    // The listed circuit files; row i shows file i.
    QStringList circuitListUrl;

    // Reads the folder again and shows it.
    void reloadCircuitList() override;
    // Replaces circuitListUrl with the folder's circuit files; a folder that
    // cannot be listed leaves it as it was.
    void loadCircuitList();

    // A tap on a row: its file's bytes go through openCircuit.
    void openRow(int row);
    // Opens the editor on the stored circuit (the bytes of the file at url)
    // when it decodes and reads as a circuit; otherwise says the file is not
    // supported and stays.
    void openCircuit(const QByteArray& stored, const QString& url);

    void btnNewTap();
    void btnMoreTap();
    // The editor on a new circuit, the settings, the about screen.
    void goProject();
    void goSetting();
    void goAbout();
    // Leaves this screen for a new screen of the identifier.
    void presentScreen(bool dismissAnimated, const QString& identifier);

protected:
    // Each time the screen comes into view, the list is read again.
    void showEvent(QShowEvent* event) override;

private:
    void setupCommandBar();
    class Rows;
    Rows* m_rows;
};
