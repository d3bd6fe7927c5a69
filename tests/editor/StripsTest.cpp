/*
 * Checks the command, position and property strips: captions, sizes to the pixel, colours and
 * which buttons show. The first two are tested alone, the property strip on a circuit. There the
 * project's builder changes the state kept by the screen, and the widget follows only when that
 * state is applied to it, so a test applies it after a change before it looks at the widget. Taps
 * go the other way, from the widget through the project to the selected object.
 */
#include "components/Catalogue.h"
#include "editor/MBuilder.h"
#include "editor/MCommands.h"
#include "editor/widgets/BuildBar.h"
#include "editor/widgets/CommandBar.h"
#include "editor/widgets/MScrollView.h"
#include "editor/widgets/PositionBar.h"
#include "platform/SystemColors.h"
#include "render/MColors.h"

#include "support/CircuitFixture.h"

#include <QLabel>
#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Lists the captions in button order, so one comparison covers the texts, their number and their
// sequence.
QStringList captions(const std::vector<CommandButton2*>& buttons)
{
    QStringList list;
    for (const CommandButton2* b : buttons)
        list << b->label->text();
    return list;
}

TEST(StripsTest, CommandStrip)
{
    CommandBar bar;
    bar.resize(400, CommandBar::barHeight);
    bar.show();
    EXPECT_EQ(captions(bar.buttons),
              (QStringList{"HOME", "PLAY", "STOP", "VALUES", "VIEW", "EDIT", "HOLD", "RELEASE", "DELETE", "BACK",
                           "FRONT", "ROTATE", "SAVE", "SAVE AS", "CAPTURE", "DONE", "CANCEL", "DARK", "LIGHT"}));
    for (const CommandButton2* b : bar.buttons) {
        EXPECT_EQ(b->size(), QSize(60, 50));
        EXPECT_FALSE(b->image.isNull()) << b->label->text().toStdString();
        // Release is the one button with a filled background, and the next check expects that fill
        // to be red.
        EXPECT_EQ(b->autoFillBackground(), b == bar.btnRelease);
    }
    EXPECT_EQ(bar.btnRelease->palette().color(QPalette::Window), platform::SystemColors::red().toQColor());
    // 50 for the buttons and 1 for the line, which lies below them here, so the scroll area starts
    // at y = 0.
    EXPECT_EQ(bar.height(), 51);
    EXPECT_EQ(bar.scrollCommandsBar->geometry(), QRect(0, 0, 400, 50)) << "the line shows below the strip";
    // 19 buttons of 60 make 1140, wider than the 400 given to the bar, so the strip has to scroll.
    EXPECT_EQ(bar.contentCommandsBar->minimumSizeHint().width(), 19 * 60);
}

TEST(StripsTest, PositionStrip)
{
    PositionBar bar;
    // Three buttons of 60 and a line of 1 make 181; the bar has this size without being resized.
    EXPECT_EQ(bar.size(), QSize(181, 51));
    EXPECT_EQ(bar.contentPositionBar->geometry(), QRect(0, 1, 180, 50)) << "lines above and to the right";
    EXPECT_EQ(bar.btnPos1->label->text(), QStringLiteral("I"));
    EXPECT_EQ(bar.btnPos2->label->text(), QStringLiteral("O"));
    EXPECT_EQ(bar.btnPos3->label->text(), QStringLiteral("II"));
    EXPECT_EQ(bar.btnPos1->label->font().pixelSize(), 20);
    EXPECT_TRUE(bar.btnPos1->isChecked);
    EXPECT_FALSE(bar.btnPos2->isChecked);
}

// Holds a property bar that isn't connected to the screen, so each test decides when the widget
// takes over the stored state.
struct BuildBarFixture : CircuitFixture {
    BuildBarFixture()
        : CircuitFixture(true)
    {
        bar.mProject = project.get();
        bar.resize(900, BuildBar::barHeight);
    }

    // Adds the object through the project's commands, not straight into its list, and returns it
    // so that a test can read what the strip's taps change.
    std::shared_ptr<MVisual> add(const char* className)
    {
        auto v = Catalogue::createVisual(QString::fromLatin1(className), project.get(), 0, 0);
        project->mCommands->addElement(v);
        return v;
    }

    // What the screen does with every change of the property bar.
    void show() { bar.apply(*screen->buildBar); }

    void tap(CommandButton2* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(30, 25)); }

    BuildBar bar;
};

TEST(StripsTest, PropertyStripBeforeItFirstOpens)
{
    BuildBarFixture f;
    EXPECT_TRUE(f.bar.isHidden());
    EXPECT_EQ(captions(f.bar.buttons),
              (QStringList{"SIZE", "TAG", "NUMBER", "DELAY", "ON", "OFF", "TERMINAL", "COLOR", "", "", "96 97", ""}));
    int toggles = 0;
    for (const CommandButton2* b : f.bar.buttons) {
        EXPECT_EQ(b->size(), QSize(60, 50));
        // A bool adds 0 or 1, so the sum is the number of toggles.
        toggles += b->isToggle;
    }
    EXPECT_EQ(toggles, 8);
    f.bar.show();
    // Two rows of 50 with a line of 1 each make 102.
    EXPECT_EQ(f.bar.height(), 102);
    EXPECT_EQ(f.bar.commentBar->geometry(), QRect(0, 0, 900, 50));
    EXPECT_EQ(f.bar.scrollBuildBar->geometry(), QRect(0, 51, 900, 50)) << "a line between the rows and one below";
    EXPECT_EQ(f.bar.commentLabel->text(), QStringLiteral("Tap here to add a comment"));
}

// The strip shows what the property bar keeps, and its taps check toggles
// and step values.
TEST(StripsTest, PropertyStripOnALamp)
{
    BuildBarFixture f;
    auto lamp = f.add("Lamp");
    lamp->setComment(QStringLiteral("Fault"));
    f.project->mBuilder->showBuildBar(as<Selectable>(lamp.get()));
    f.show();
    f.bar.show();
    EXPECT_TRUE(f.bar.isVisible());
    EXPECT_EQ(f.bar.commentLabel->text(), QStringLiteral("Fault"));
    // Asks whether each button would show if the bar did, so the result depends on the button and
    // not on the window.
    for (CommandButton2* b : f.bar.buttons)
        EXPECT_EQ(b->isVisibleTo(&f.bar), b == f.bar.btnBuildNumber || b == f.bar.btnBuildColor || b == f.bar.btnBuildLeft
                                               || b == f.bar.btnBuildTextValue || b == f.bar.btnBuildRight)
            << b->label->text().toStdString();
    // Runs the layout now; otherwise the positions read below could be those from before buttons
    // were hidden.
    f.bar.contentBuildBarSec->layout()->activate();
    EXPECT_EQ(f.bar.btnBuildNumber->x(), 0) << "hidden buttons leave no gap";
    EXPECT_EQ(f.bar.btnBuildColor->x(), 60);
    EXPECT_EQ(f.bar.btnBuildLeft->x(), 120);
    EXPECT_TRUE(f.bar.btnBuildNumber->isChecked);
    EXPECT_EQ(f.bar.btnBuildNumber->palette().color(QPalette::Window), MColors::colorAccent.toQColor());

    // The value choices exclude each other: checking the colour unchecks the number and swaps the
    // text value for a swatch, here the first lamp colour.
    f.tap(f.bar.btnBuildColor);
    f.show();
    EXPECT_TRUE(f.bar.btnBuildColor->isChecked);
    EXPECT_FALSE(f.bar.btnBuildNumber->isChecked);
    EXPECT_FALSE(f.bar.btnBuildNumber->autoFillBackground());
    EXPECT_FALSE(f.bar.btnBuildTextValue->isVisibleTo(&f.bar));
    EXPECT_TRUE(f.bar.btnBuildViewColor->isVisibleTo(&f.bar));
    EXPECT_EQ(f.bar.btnBuildViewColor->palette().color(QPalette::Window), MColors::lampColors[0].toQColor());

    f.tap(f.bar.btnBuildRight);
    f.show();
    EXPECT_EQ(lamp->index5Color, 1);
    // The right button took the index from 0 to 1, and this brings it back to 0. The index is read
    // from the lamp itself, so the state needn't be applied first.
    f.tap(f.bar.btnBuildViewColor);
    EXPECT_EQ(lamp->index5Color, 0) << "the swatch steps down";

    f.project->mBuilder->hideBuildBar();
    // Hiding changes only the stored state; the widget disappears once that is applied.
    f.show();
    EXPECT_FALSE(f.bar.isVisible());
}

} // namespace
