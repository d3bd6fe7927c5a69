// The whole application as a person uses it, from the window main() opens,
// by mouse and keyboard only: a circuit is built, run, saved, listed, opened
// again, renamed and removed, and files are imported.

#include "app/AppFixture.h"

#include "editor/EditorFixture.h"
#include "platform/SystemColors.h"

#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace {

// Synthetic mouse and key events drive the widgets here, while the checks read the model, the list
// and the disk directly. The test is one chain: each stage works on the file or screen the stage
// before it left, so its steps can't be reordered.
void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

// HOME, then OK in the exit question; true once a new home screen shows.
bool leave(App& app, ViewController& editor)
{
    click(editor.commandBar->btnHome);
    // Without an OK button this gives false at once; otherwise it polls until the home screen is
    // the current one.
    return pressButton(editor, "OK") && eventually([&] { return app.home() != nullptr; });
}

// Types into the text field of the alert open on the screen and confirms.
void typeAndConfirm(QWidget& screen, const QString& text)
{
    QLineEdit* field = openAlert(screen).alert->textField();
    ASSERT_NE(field, nullptr);
    // Selects whatever the field already holds, so the typed text replaces it instead of being
    // added to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// A failed ASSERT in here ends only this helper; the calling test runs on.
void chooseInFileMenu(HomeActivity& home, int row, const QString& item)
{
    tapRow(home, row, true);
    ASSERT_EQ(openAlert(home).buttons, QStringList({"Export", "Rename", "Remove", "Cancel"}));
    ASSERT_TRUE(pressButton(home, item));
}

TEST(ApplicationEndToEndTest, BuildRunSaveReopenRenameRemoveAndImport)
{
    App app;
    app.start();
    // Room for the circuit beside the editor's bars.
    app.window.resize(900, 640);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app.window));
    EXPECT_EQ(rowNames(*app.home()), QStringList());

    click(app.home()->btnNew);
    // Becomes null once the editor is destroyed, where a plain pointer would dangle; it is set
    // again after each reopening.
    QPointer<ViewController> editor = app.current<ViewController>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(eventually([&] { return editor->isVisible(); }));
    const auto l1 = place(*editor, "Power Phase L1", {150, 120});
    const auto button = place(*editor, "Push Button NO", {150, 240});
    const auto lamp = place(*editor, "Signal Lamp", {330, 360});
    const auto n = place(*editor, "Neutral", {150, 480});
    ASSERT_TRUE(l1 && button && lamp && n);
    const auto wire = [&](Element& from, int fromTerminal, Element& to, int toTerminal) {
        // Parts and wires share this list, so each wire must add exactly one entry: the first
        // takes it from 4 to 5, the third to 7.
        const std::size_t before = editor->mProject->mVisuals.size();
        tapTerminal(*editor, from, fromTerminal);
        tapTerminal(*editor, to, toTerminal);
        EXPECT_EQ(editor->mProject->mVisuals.size(), before + 1) << "one wire more";
    };
    // One series path from L1 through the button and lamp to neutral, so the lamp depends on the
    // button.
    wire(*l1, 1, *button, 1);
    wire(*button, 2, *lamp, 1);
    wire(*lamp, 2, *n, 1);

    click(editor->commandBar->btnPlay);
    const QPoint press = touchPoint(*editor, *button);
    // Press and release are sent apart, because the lamp has to be seen lit while the button is
    // held and dark after it.
    QTest::mousePress(editor->mSurfaceView, Qt::LeftButton, {}, press);
    EXPECT_TRUE(eventually([&] { return lamp->isOn; }, 1000)) << "the lamp lights";
    QTest::mouseRelease(editor->mSurfaceView, Qt::LeftButton, {}, press);
    EXPECT_TRUE(eventually([&] { return !lamp->isOn; }, 1000));
    click(editor->commandBar->btnStop);

    click(editor->commandBar->btnSave);
    ASSERT_EQ(openAlert(*editor).title, "Save locally");
    typeAndConfirm(*editor, "lamp");
    // Taken while the editor still exists; both the reopened file and the imported copy are
    // compared with it.
    const QString saved = IO::serialize(*editor->mProject);
    ASSERT_TRUE(leave(app, *editor));
    EXPECT_EQ(rowNames(*app.home()), QStringList{"lamp"});

    tapRow(*app.home(), 0);
    editor = app.current<ViewController>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(IO::serialize(*editor->mProject), saved) << "reopened unchanged";
    EXPECT_EQ(editor->mProject->mVisuals.size(), 7u) << "four parts and three wires";
    ASSERT_TRUE(leave(app, *editor));

    chooseInFileMenu(*app.home(), 0, "Rename");
    typeAndConfirm(*app.home(), "signal");
    EXPECT_EQ(rowNames(*app.home()), QStringList{"signal"});

    chooseInFileMenu(*app.home(), 0, "Remove");
    EXPECT_EQ(openAlert(*app.home()).title, "Remove forever");
    ASSERT_TRUE(pressButton(*app.home(), "OK"));
    EXPECT_EQ(rowNames(*app.home()), QStringList());
    EXPECT_FALSE(QFile::exists(app.docs.path("signal.txt")));

    // A circuit, a text that is not one and a file that is not text at all.
    QDir().mkpath(app.docs.outside("picked"));
    // The file is closed when the lambda returns, so its content is on disk before the import
    // reads it.
    const auto pick = [&](const QString& name, const QByteArray& content) {
        QFile f(app.docs.outside("picked/" + name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return f.fileName();
    };
    // The explicit length of 10 keeps the two zero bytes at the end; without it the array would
    // stop at the first of them, after 8.
    const QStringList picked = {pick("pump.txt", IO::encode(saved)), pick("broken.txt", "%%%% not a circuit"),
                                pick("photo.txt", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10))};
    click(app.home()->btnMore);
    ASSERT_TRUE(pressButton(*app.home(), "Import"));
    pickFiles(*app.home(), picked);
    // The list doesn't follow the order of picking: pump was picked first but stands in row 1,
    // which the taps below rely on.
    EXPECT_EQ(rowNames(*app.home()), QStringList({"broken", "pump"}));
    EXPECT_TRUE(app.home()->dialog->toastText().contains("photo.txt")) << "the file left out is named";

    // The refused circuit leaves the home screen current, so the next row can be tapped straight
    // away.
    tapRow(*app.home(), 0);
    EXPECT_EQ(app.home()->dialog->toastText(), "This file is not supported!");
    tapRow(*app.home(), 1);
    editor = app.current<ViewController>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(IO::serialize(*editor->mProject), saved);
}

} // namespace
