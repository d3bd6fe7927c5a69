#pragma once

#include "editor/widgets/CommandButton2.h"

#include <QWidget>

#include <vector>

class MScrollView;

// The command bar in the top-left corner of the editor: a translucent strip
// of the 19 command buttons, 50 high, scrolling sideways, over a 1-point line.
class CommandBar : public QWidget {
    Q_OBJECT
public:
    explicit CommandBar(QWidget* parent = nullptr);

    static constexpr int barHeight = 51;

    MScrollView* scrollCommandsBar;
    QWidget* contentCommandsBar;
    CommandButton2* btnHome;
    CommandButton2* btnPlay;
    CommandButton2* btnStop;
    CommandButton2* btnValues;
    CommandButton2* btnView;
    CommandButton2* btnEdit;
    CommandButton2* btnHold;
    CommandButton2* btnRelease;
    CommandButton2* btnDelete;
    CommandButton2* btnBack;
    CommandButton2* btnFront;
    CommandButton2* btnRotate;
    CommandButton2* btnSave;
    CommandButton2* btnSaveAs;
    CommandButton2* btnCapture;
    CommandButton2* btnDone;
    CommandButton2* btnCancel;
    CommandButton2* btnDark;
    CommandButton2* btnLight;
    // In strip order.
    std::vector<CommandButton2*> buttons;

    // A bar narrower than the screen shows a 1-point line along its right
    // edge too; one as wide as the screen does not.
    void setLineOnRight(bool line);
    bool lineOnRight() const { return m_lineOnRight; }

    // Every command button's tap and long press to the screen's handlers.
    template <class Target>
    void addTargets(Target* target)
    {
        for (CommandButton2* b : buttons)
            b->addTargets(target);
    }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutStrip();
    bool m_lineOnRight = false;
};
