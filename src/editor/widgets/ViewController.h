#pragma once

#include "model/IScreen.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class ActivityIndicator;
class BuildBar;
class CommandBar;
class CommandButton2;
class Element;
class MDialog2;
class MProject;
class MSurfaceView;
class MToggleButton;
class MUILongPressGestureRecognizer;
class MUITapGestureRecognizer;
class PaletteBar;
class PositionBar;
class QImage;

// The circuit editor screen: the canvas filling the screen and, over it, the
// translucent bars: commands at the top left, the property bar along the top,
// the palette along the bottom and the position bar at the bottom left. One
// screen edits one circuit, new or read from a file, and is left through the
// exit question.
class ViewController : public QWidget, public IScreen {
    Q_OBJECT
public:
    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    // True while a long press on a command button or a palette tile lasts;
    // taps on them do nothing meanwhile.
    bool isLongPressing = false;

    QPointer<MSurfaceView> mSurfaceView;
    BuildBar* buildBar = nullptr;
    CommandBar* commandBar = nullptr;
    PositionBar* positionBar = nullptr;
    // The palette.
    PaletteBar* elementBar = nullptr;
    ActivityIndicator* viewIndecator = nullptr;

    // The open circuit; empty once the screen has been left.
    std::shared_ptr<MProject> mProject;
    // The screen's dialog service (its toasts appear on this screen).
    std::unique_ptr<MDialog2> dialog;
    // The element whose position the position bar shows.
    std::weak_ptr<Element> elm;

    // Reads a stored circuit (the file's bytes, base64) into the circuit,
    // which takes the file's location. A text that cannot be read leaves the circuit empty
    // and without a file, and says so. The screen does this itself when it
    // is first shown with the properties "data" and "url" set.
    void loadCircuit(const QByteArray& data, const QString& url);

    // The handlers of the bars' recognisers.
    void tapCommandButtons(MUITapGestureRecognizer* recognizer);
    void longPressCommandButtons(MUILongPressGestureRecognizer* recognizer);
    void tapToggleButtonPos(MUITapGestureRecognizer* recognizer);
    // The comment row of the property bar.
    void commentWith_sender();

    // Runs the command of one of the command bar's buttons, then redraws.
    void runCommand(CommandButton2* button);
    // The hint a long press on the command button shows.
    QString hintOf(const CommandButton2* button) const;
    void refreshCanvas();
    // 0: the command bar spans the screen; else it is that wide, with a
    // 1-point line along its right edge.
    void setCommandBarWidth(double width);
    double commandBarWidth() const { return m_commandBarWidth; }
    void applyPosition(MToggleButton* toggle);
    bool isPositionBarShown() const;
    // The editor uses the whole screen; a window system may hide its bar.
    bool prefersStatusBarHidden() const { return true; }

    // Renders the visible area (capture mode) and hands it on, a moment
    // later, to be shared.
    void captureCircuit();
    void shareScreenshot(const QImage& picture);

    // Leaves the circuit and brings up a new home screen.
    void goHome();

    // IScreen
    void requestRedraw() override;
    void updateBars() override;
    void showPositionBar(Element& element) override;
    void hidePositionBar() override;
    void showShortedAlert() override;
    void showToast(const QString& text, bool atTop, const platform::RGBA& textColor,
                   const platform::RGBA& background) override;
    void updateBuildBar(const BuildBarState& bar) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUI();
    void layoutBars();
    void releaseProject();

    // The commands.
    void home();
    void play();
    void stop();
    void values();
    void viewMode();
    void editMode();
    void hold();
    void release();
    void deleteSelected();
    void bringToFront();
    void sendToBack();
    void rotate();
    void save();
    void saveAs();
    void capture();
    void done();
    void cancelCapture();
    void darkTheme();
    void lightTheme();

    struct Command;
    static const std::array<Command, 19>& commandTable();
    static const Command* commandOf(const CommandBar& bar, const CommandButton2* button);

    double m_commandBarWidth = 0;
    bool m_shownOnce = false;
};
