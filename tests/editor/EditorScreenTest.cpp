/*
 * Drives the editor screen with synthetic clicks and key strokes and reads the result back from
 * its widgets, its circuit, the stored files and the console. Except for the last, the tests work
 * on an EditorWindow, which owns the temporary settings, documents and file store around its
 * screen. Some tests set model fields by hand and then ask for a bar update, and work that
 * finishes later is awaited with eventually before its outcome is checked. The last test presents
 * the screen through a ScreenHost instead, because leaving the editor needs a home screen to go
 * to.
 */
#include "editor/DialogFakes.h"
#include "editor/EditorFixture.h"

#include "components/BaseSwitchC_3P.h"
#include "editor/MBuilder.h"
#include "editor/widgets/BuildBar.h"
#include "editor/widgets/MScrollView.h"
#include "editor/widgets/MToggleButton.h"
#include "editor/widgets/PositionBar.h"
#include "platform/widgets/ActivityIndicator.h"
#include "platform/widgets/ScreenHost.h"
#include "render/MGraphics.h"

#include "support/Console.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// Captions for edit mode in the dark theme with the hold off. The order counts, since
// shownCommands lists the buttons as they stand in the strip. HOLD and LIGHT are the two captions
// that change with state, to RELEASE and DARK.
const QStringList editCommands = {"HOME", "PLAY", "VALUES", "VIEW", "HOLD", "DELETE", "BACK",
                                  "FRONT", "ROTATE", "SAVE", "SAVE AS", "CAPTURE", "LIGHT"};

// The palette and the narrower position bar share the bottom strip, which starts at 640 - 51 =
// 589. At the top the property bar is 102 high and so covers the 51 of the command bar. Stacking
// order and hiding therefore decide what is seen, and the test checks both along with the
// geometry.
TEST(EditorScreenTest, TheBarsLieOverTheWholeCanvas)
{
    EditorWindow w(QSize(900, 640));
    ViewController& vc = w.vc();
    EXPECT_EQ(w.canvas().geometry(), QRect(0, 0, 900, 640)) << "the bars never shrink the canvas";
    EXPECT_EQ(vc.elementBar->geometry(), QRect(0, 640 - 51, 900, 51));
    EXPECT_EQ(vc.commandBar->geometry(), QRect(0, 0, 900, 51));
    EXPECT_EQ(vc.buildBar->geometry(), QRect(0, 0, 900, 102));
    EXPECT_EQ(vc.positionBar->geometry(), QRect(0, 640 - 51, 181, 51));
    EXPECT_EQ(vc.viewIndecator->geometry(), QRect(0, 0, 900, 640));

    // Lowest first: the canvas, then the property, command, position and
    // palette bars, the indicator on top.
    const QObjectList& children = vc.children();
    // Qt paints sibling widgets in the order of children(), later ones over earlier ones, so
    // comparing indexes compares heights in the stack.
    const auto index = [&](QObject* o) { return children.indexOf(o); };
    EXPECT_LT(index(&w.canvas()), index(vc.buildBar));
    EXPECT_LT(index(vc.buildBar), index(vc.commandBar));
    EXPECT_LT(index(vc.commandBar), index(vc.positionBar));
    EXPECT_LT(index(vc.positionBar), index(vc.elementBar));
    EXPECT_LT(index(vc.elementBar), index(vc.viewIndecator));

    EXPECT_TRUE(vc.buildBar->isHidden());
    EXPECT_TRUE(vc.positionBar->isHidden());
    EXPECT_TRUE(vc.viewIndecator->isHidden());
    EXPECT_TRUE(vc.positionBar->btnPos1->isChecked);
    EXPECT_EQ(w.shownCommands(), editCommands);
    for (const CommandButton2* b : vc.commandBar->buttons)
        EXPECT_EQ(b->longTap->minimumPressDuration, 0.35);
    for (const ElementView* t : vc.elementBar->tiles)
        EXPECT_EQ(t->longTap->minimumPressDuration, 0.7);

    // The bars follow the screen's size.
    vc.resize(700, 500);
    // Only the extents that depend on the window change: the bottom strip moves to 500 - 51 = 449
    // and the palette narrows to 700, while the position bar keeps its width of 181.
    EXPECT_EQ(w.canvas().geometry(), QRect(0, 0, 700, 500));
    EXPECT_EQ(vc.elementBar->geometry(), QRect(0, 500 - 51, 700, 51));
    EXPECT_EQ(vc.positionBar->geometry(), QRect(0, 500 - 51, 181, 51));
}

// Four inputs decide what the bars show, and capturing outranks the mode: the same DONE and CANCEL
// appear in edit and in simulation, whatever the hold and the theme are.
TEST(EditorScreenTest, TheBarsFollowCaptureModeTheModeTheHoldAndTheTheme)
{
    // One state of the editor with the captions, the palette's visibility and the command bar
    // width it must give. A width of 61 goes with one caption and 121 with two, that is 60 for
    // each button and 1 for the line at the edge.
    struct Case {
        const char* name;
        MODE mode;
        bool capturing;
        bool holding;
        THEME theme;
        QStringList commands;
        bool palette;
        int width; // 0: the screen's
    };
    // Replacing the caption at its own index keeps the strip order, so these lists differ from
    // editCommands in one entry only.
    QStringList holding = editCommands;
    holding.replace(holding.indexOf("HOLD"), "RELEASE");
    QStringList light = editCommands;
    light.replace(light.indexOf("LIGHT"), "DARK");
    const Case cases[] = {
        {"edit", MODE::EDIT, false, false, THEME::DARK, editCommands, true, 0},
        {"edit, holding", MODE::EDIT, false, true, THEME::DARK, holding, true, 0},
        {"edit, light", MODE::EDIT, false, false, THEME::LIGHT, light, true, 0},
        {"view", MODE::VIEW, false, false, THEME::DARK, {"EDIT"}, false, 61},
        {"view, holding, light", MODE::VIEW, false, true, THEME::LIGHT, {"EDIT"}, false, 61},
        {"simulation", MODE::SIMULATION, false, false, THEME::DARK, {"STOP", "CAPTURE"}, false, 121},
        {"capture in edit", MODE::EDIT, true, false, THEME::DARK, {"DONE", "CANCEL"}, false, 121},
        {"capture in simulation", MODE::SIMULATION, true, true, THEME::LIGHT, {"DONE", "CANCEL"}, false, 121},
    };
    // One window serves all the cases, so each case sets all four inputs; a field left out would
    // carry over from the case before.
    EditorWindow w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight into the model, past the buttons, so nothing but the updateBars call
        // below has to bring the bars in line.
        w.m().mode = c.mode;
        w.m().isHolding = c.holding;
        w.project().mGraphics->isCapturing = c.capturing;
        w.project().mGraphics->setTheme(c.theme);
        w.vc().updateBars();
        EXPECT_EQ(w.shownCommands(), c.commands);
        EXPECT_EQ(!w.vc().elementBar->isHidden(), c.palette);
        EXPECT_FALSE(w.vc().commandBar->isHidden());
        // For a case with width 0 this takes the window's own 900, and the scrolling part must
        // then fill the bar without giving up a pixel for the line.
        const int width = c.width ? c.width : w.size.width();
        EXPECT_EQ(w.vc().commandBar->width(), width);
        // A narrowed bar shows its line along the right edge.
        EXPECT_EQ(w.vc().commandBar->scrollCommandsBar->width(), c.width ? width - 1 : width);
    }
}

// The first component of the class the palette adds.
std::shared_ptr<Element> addByClass(EditorWindow& w, const char* className)
{
    // Finds the tile by class name and adds the component with a tap, as a user would. Gives null
    // when no palette row has that class or when the added item is not an Element, so callers
    // assert the result before using it.
    for (const Palette::Row& row : Palette::rows())
        if (QLatin1String(row.className) == QLatin1String(className))
            return std::dynamic_pointer_cast<Element>(w.add(row.tile));
    return nullptr;
}

QStringList positionCaptions(const ViewController& vc)
{
    // The checked toggle gets a star, so one comparison covers captions and marks together: I,
    // II*, III means that II is marked and the other two are not.
    QStringList out;
    for (const MToggleButton* b : {vc.positionBar->btnPos1, vc.positionBar->btnPos2, vc.positionBar->btnPos3})
        out << b->label->text() + (b->isChecked ? "*" : "");
    return out;
}

// The three toggles carry no fixed position: the element shown decides what each stands for. The
// third sets III on SwitchC_3P and OFF on Generator3, so both captions and taps are checked for
// each element.
TEST(EditorScreenTest, ThePositionBarShowsAndSetsThePositionsOfItsElement)
{
    EditorWindow w;
    ViewController& vc = w.vc();
    const auto selector = addByClass(w, "SwitchC_3P");
    const auto selectorO = addByClass(w, "SwitchC_3P_O");
    const auto generator = addByClass(w, "Generator3");
    // The pointers are dereferenced from here on, so a component that could not be added has to
    // end the test.
    ASSERT_TRUE(selector && selectorO && generator);
    PositionBar& bar = *vc.positionBar;

    // The position is set before the bar opens, because the marks are taken from the element when
    // the bar is shown.
    selector->setPosition(POSITION_SWITCH::II);
    vc.showPositionBar(*selector);
    EXPECT_TRUE(vc.isPositionBarShown());
    EXPECT_EQ(positionCaptions(vc), (QStringList{"I", "II*", "III"}));
    EditorWindow::tap(bar.btnPos3);
    EXPECT_EQ(selector->positionSwitch, POSITION_SWITCH::III);
    EXPECT_EQ(positionCaptions(vc), (QStringList{"I", "II", "III*"}));
    EXPECT_TRUE(vc.isPositionBarShown()) << "the bar stays open after a tap";

    // From III the selector passes the middle on its way to I.
    EditorWindow::tap(bar.btnPos1);
    EXPECT_EQ(selector->positionSwitch, POSITION_SWITCH::III2I);
    // Shown again in passing, it keeps the marks it had; the marked toggle
    // does nothing.
    vc.showPositionBar(*selector);
    EXPECT_EQ(positionCaptions(vc), (QStringList{"I*", "II", "III"}));
    EditorWindow::tap(bar.btnPos1);
    // Still in passing: tapping the toggle that is already marked must not start the move again or
    // jump to its end.
    EXPECT_EQ(selector->positionSwitch, POSITION_SWITCH::III2I);

    selectorO->setPosition(POSITION_SWITCH::O);
    vc.showPositionBar(*selectorO);
    EXPECT_EQ(positionCaptions(vc), (QStringList{"I", "O*", "II"}));

    generator->setPosition(POSITION_SWITCH::AUTO);
    vc.showPositionBar(*generator);
    EXPECT_EQ(positionCaptions(vc), (QStringList{"AUT*", "ON", "OFF"}));
    EditorWindow::tap(bar.btnPos3);
    EXPECT_EQ(generator->positionSwitch, POSITION_SWITCH::OFF);

    // Any bar update closes it and forgets the element.
    vc.updateBars();
    EXPECT_FALSE(vc.isPositionBarShown());
    EXPECT_TRUE(vc.elm.expired());
    // Called directly, because the closed bar can no longer be tapped. With no element remembered
    // the call must change nothing: the first toggle stood for AUTO on the generator, which has to
    // stay OFF.
    vc.applyPosition(bar.btnPos1);
    EXPECT_EQ(generator->positionSwitch, POSITION_SWITCH::OFF);
}

// A tap and a long press start with the same mouse press, so the test tells them apart by what
// follows: the mode, the hint and the console line that a tap prints.
TEST(EditorScreenTest, ATapRunsACommandAndALongPressOnlyShowsItsHint)
{
    EditorWindow w;
    Console console;
    EditorWindow::tap(w.commands().btnView);
    EXPECT_EQ(w.m().mode, MODE::VIEW);
    EXPECT_EQ(w.shownCommands(), QStringList{"EDIT"});
    EXPECT_TRUE(console.lines().contains("one tap"));

    // Drops the line of the first tap, so that the check after the long press sees only what the
    // press itself printed.
    console.lines().clear();
    CommandButton2* edit = w.commands().btnEdit;
    QTest::mousePress(edit, Qt::LeftButton, {}, edit->rect().center());
    // The button is held down until the recognizer fires, which takes at least 0.35 seconds.
    // Releasing earlier would count as a tap and run the command.
    ASSERT_TRUE(eventually([&] { return w.vc().isLongPressing; }));
    QTest::mouseRelease(edit, Qt::LeftButton, {}, edit->rect().center());
    EXPECT_FALSE(w.vc().isLongPressing);
    EXPECT_EQ(w.vc().dialog->toastText(), "Mode edit");
    EXPECT_EQ(w.m().mode, MODE::VIEW) << "the command does not run";
    EXPECT_FALSE(console.lines().contains("one tap"));
    // A y of 60 puts the hint just below the command bar, which is 51 high, so the strip stays
    // readable.
    const auto* toast = w.vc().findChild<QFrame*>("toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->y(), 60) << "hints show at the top";

    // VALUES with nothing selected opens nothing.
    EditorWindow::tap(w.commands().btnEdit);
    // The tap on EDIT comes first because view mode shows no VALUES button.
    EditorWindow::tap(w.commands().btnValues);
    EXPECT_TRUE(w.vc().buildBar->isHidden());
}

// Whether SAVE asks depends on the circuit's url: the first save sets it, and the second then
// writes to that file at once. SAVE AS asks in either case and leaves the url alone.
TEST(EditorScreenTest, SaveAsksForANameOnceAndSaveAsAlways)
{
    EditorWindow w;
    w.add("btnLamp");
    EditorWindow::tap(w.commands().btnSave);
    AlertView asked = openAlert(w.vc());
    EXPECT_EQ(asked.title, "Save locally");
    ASSERT_TRUE(asked.alert);
    QTest::keyClicks(asked.alert->textField(), "lamp");
    ASSERT_TRUE(pressButton(w.vc(), "OK"));
    EXPECT_EQ(w.project().url, w.docs.path("lamp.txt"));
    // Kept to prove that the second save really writes: the lamp added in between must make the
    // stored text differ.
    const QByteArray first = w.stored("lamp.txt");
    EXPECT_FALSE(first.isEmpty());

    // Saved again to its own file without a question.
    w.add("btnLamp");
    EditorWindow::tap(w.commands().btnSave);
    EXPECT_TRUE(openAlerts(w.vc()).empty());
    EXPECT_EQ(w.vc().dialog->toastText(), "File saved");
    EXPECT_NE(w.stored("lamp.txt"), first);

    EditorWindow::tap(w.commands().btnSaveAs);
    EXPECT_EQ(openAlert(w.vc()).title, "Save locally");
    QTest::keyClicks(openAlert(w.vc()).alert->textField(), "lamp");
    ASSERT_TRUE(pressButton(w.vc(), "OK"));
    // The name lamp is typed again although lamp.txt exists, so the copy goes to lamp(1).txt. Both
    // files hold the same text because the circuit was not touched since the last save.
    EXPECT_EQ(w.stored("lamp(1).txt"), w.stored("lamp.txt")) << "a copy under the first free name";
    EXPECT_EQ(w.project().url, w.docs.path("lamp.txt")) << "the circuit keeps its own file";
}

TEST(EditorScreenTest, AReopenedCircuitHasTheViewItWasSavedWith)
{
    EditorWindow w;
    w.add("btnCoilK");
    // A scale and an offset that differ from each other and from the identity, so a view that is
    // reset or fitted anew on opening cannot pass by chance.
    w.m().matrix = QTransform(1.7, 0, 0, 1.7, 123, -45);
    EditorWindow::tap(w.commands().btnSaveAs);
    QTest::keyClicks(openAlert(w.vc()).alert->textField(), "view");
    ASSERT_TRUE(pressButton(w.vc(), "OK"));

    // Created after the save, so the count below covers only what opening the circuit prints.
    Console console;
    w.size = QSize(640, 480); // another window size must not move the view
    // Replaces the screen by a new one, which takes its size from w.size. The url has to be given,
    // since open hands the data on only when the url is not empty.
    w.open(w.stored("view.txt"), w.docs.path("view.txt"));
    EXPECT_EQ(w.m().matrix, QTransform(1.7, 0, 0, 1.7, 123, -45));
    EXPECT_EQ(w.project().mVisuals.size(), 1u);
    EXPECT_EQ(w.project().url, w.docs.path("view.txt"));
    EXPECT_EQ(std::count_if(console.lines().begin(), console.lines().end(),
                            [](const QString& l) { return l.startsWith("13@1@"); }),
              1)
        << "the text read, once";
}

// Opening fails on the text, not on the name. The url must stay unset afterwards, because a url
// left behind would make the next SAVE write the empty circuit over the user's file without
// asking.
TEST(EditorScreenTest, ARefusedFileLeavesAnEmptyCircuitWithoutAFile)
{
    EditorWindow w;
    w.open("bm90IGEgY2lyY3VpdA==", w.docs.path("plan.txt"));
    EXPECT_TRUE(w.project().mVisuals.empty());
    EXPECT_FALSE(w.project().url.has_value());
    EXPECT_EQ(w.vc().dialog->toastText(), "This file is not supported!");
    EditorWindow::tap(w.commands().btnSave);
    EXPECT_EQ(openAlert(w.vc()).title, "Save locally") << "never overwrites the refused file";
}

// Runs a capture to its end for each answer the file dialog can give. Success and failure produce
// one toast each, told apart by isError, and a cancelled dialog produces none.
TEST(EditorScreenTest, CaptureHandsThePictureOnAndTheOutcomeIsShown)
{
    struct Case {
        IFileDialogs::Outcome outcome;
        std::vector<FakeFileDialogs::Toast> toasts;
    };
    const Case cases[] = {
        {IFileDialogs::Outcome::Completed, {{"Completed!", false}}},
        {IFileDialogs::Outcome::Cancelled, {}},
        {IFileDialogs::Outcome::Failed, {{"No space left on device", true}}},
    };
    for (const Case& c : cases) {
        // A fresh window for each case, so the offered copies and the toasts start empty and can
        // be counted from zero.
        EditorWindow w;
        w.add("btnLamp");
        EditorWindow::tap(w.commands().btnCapture);
        EXPECT_TRUE(w.project().mGraphics->isCapturing);
        EXPECT_EQ(w.shownCommands(), (QStringList{"DONE", "CANCEL"}));
        EditorWindow::tap(w.commands().btnDone);
        EXPECT_TRUE(w.vc().viewIndecator->isAnimating()) << "until the picture is offered";
        // The picture is offered some time after the tap on DONE. By then the indicator must have
        // stopped and the screen must be back in edit mode, even though the dialog is not answered
        // yet.
        ASSERT_TRUE(eventually([&] { return w.store.dialogs.copiesOffered.size() == 1; }));
        EXPECT_FALSE(w.vc().viewIndecator->isAnimating());
        EXPECT_FALSE(w.project().mGraphics->isCapturing);
        EXPECT_EQ(w.shownCommands(), editCommands);
        const QImage offered(w.store.dialogs.copiesOffered.front());
        EXPECT_FALSE(offered.isNull());
        // The message is passed with every outcome, but only the failed one may show it.
        w.store.dialogs.finishCopy(c.outcome, "No space left on device");
        // Equal sizes are required before the loop, which indexes both lists with the same i.
        ASSERT_EQ(w.store.dialogs.toasts.size(), c.toasts.size());
        for (std::size_t i = 0; i < c.toasts.size(); ++i) {
            EXPECT_EQ(w.store.dialogs.toasts[i].text, c.toasts[i].text);
            EXPECT_EQ(w.store.dialogs.toasts[i].isError, c.toasts[i].isError);
        }
    }
}

// Three ways in which a capture ends without a picture: CANCEL leaves capture mode, DONE during a
// pinch is ignored and capture mode stays on, and a picture that cannot be made ends the capture
// with an error toast.
TEST(EditorScreenTest, CaptureCancelledOrDuringAPinchOrUnrenderableIsNeverShared)
{
    EditorWindow w;
    EditorWindow::tap(w.commands().btnCapture);
    EditorWindow::tap(w.commands().btnCancel);
    EXPECT_FALSE(w.project().mGraphics->isCapturing);
    EXPECT_EQ(w.shownCommands(), editCommands);

    EditorWindow::tap(w.commands().btnCapture);
    // Set by hand in place of a real two-finger gesture, and cleared again below so that the next
    // DONE is not ignored as well.
    w.m().isPiniching = true;
    EditorWindow::tap(w.commands().btnDone);
    EXPECT_FALSE(w.vc().viewIndecator->isAnimating());
    EXPECT_TRUE(w.project().mGraphics->isCapturing);
    w.m().isPiniching = false;

    // Zoomed so far out that the picture would take gigabytes: refused,
    // and the user is told instead of being offered nothing or an old file.
    w.m().matrix = QTransform(0.005, 0, 0, 0.005, 0, 0);
    // At a scale of 0.005 the 900 by 640 window spans 900 / 0.005 = 180000 by 128000 units of the
    // circuit. Capture mode is still on from the ignored DONE, so no new tap on CAPTURE is needed.
    EditorWindow::tap(w.commands().btnDone);
    ASSERT_TRUE(eventually([&] { return !w.vc().viewIndecator->isAnimating(); }));
    EXPECT_TRUE(w.store.dialogs.copiesOffered.isEmpty());
    ASSERT_EQ(w.store.dialogs.toasts.size(), 1u);
    EXPECT_TRUE(w.store.dialogs.toasts.front().isError);
    EXPECT_FALSE(w.project().mGraphics->isCapturing);
    EXPECT_EQ(w.shownCommands(), editCommands);
}

// The property bar works on the current selection: the row is tapped once without one and once
// with the lamp, which is selected by being added.
TEST(EditorScreenTest, TheCommentRowEditsTheSelectedItemsComment)
{
    EditorWindow w;
    // With nothing selected the row asks nothing.
    EditorWindow::tap(w.vc().buildBar->btnComment);
    EXPECT_TRUE(openAlerts(w.vc()).empty());

    const auto lamp = w.add("btnLamp");
    EditorWindow::tap(w.commands().btnValues);
    EXPECT_FALSE(w.vc().buildBar->isHidden());
    EXPECT_TRUE(w.vc().commandBar->isHidden()) << "the property bar takes its place";
    EditorWindow::tap(w.vc().buildBar->btnComment);
    ASSERT_EQ(openAlert(w.vc()).title, "Comment");
    QTest::keyClicks(openAlert(w.vc()).alert->textField(), "feeds the pump");
    ASSERT_TRUE(pressButton(w.vc(), "OK"));
    // The text has to reach both the item and the label of the open row, without the bar being
    // closed and opened again.
    EXPECT_EQ(lamp->comment, "feeds the pump");
    EXPECT_EQ(w.vc().buildBar->commentLabel->text(), "feeds the pump") << "at once";
}

// Ownership test: once the user confirms the exit, nothing may keep the editor or its project
// alive.
TEST(EditorScreenTest, LeavingFreesTheScreenAndItsCircuit)
{
    TempDefaults defaults;
    platform::ScreenHost host(platform::Storyboard({
        {"homeActivity", [] { return static_cast<QWidget*>(new FakeHome); }},
        {"mainActivity", [] { return static_cast<QWidget*>(new ViewController); }},
    }));
    host.resize(800, 600);
    host.show();
    // A QPointer turns null when the widget is deleted, which lets the test watch the screen
    // without owning it. The cast holds because the mainActivity entry above creates a
    // ViewController.
    QPointer<ViewController> editor = static_cast<ViewController*>(host.instantiate("mainActivity"));
    host.present(editor, true);
    EditorWindow::tap(editor->elementBar->tile("btnLamp"));
    // A weak pointer, since a shared one held here would itself keep the project alive and the
    // expiry check below could not pass.
    const std::weak_ptr<MProject> project = editor->mProject;
    Console console;
    EditorWindow::tap(editor->commandBar->btnHome);
    EXPECT_EQ(openAlert(*editor).title, "Exit");
    ASSERT_TRUE(pressButton(*editor, "OK"));
    // Waits for the deletion while events are processed. From here on editor is null, so the
    // remaining checks use only the host, the weak pointer and the console.
    ASSERT_TRUE(eventually([&] { return editor.isNull(); }));
    EXPECT_TRUE(project.expired());
    EXPECT_NE(dynamic_cast<FakeHome*>(host.currentScreen()), nullptr);
    EXPECT_FALSE(host.lastPresentAnimated());
    EXPECT_TRUE(console.lines().contains("ProjectActivty is being disposing"));
}

} // namespace
