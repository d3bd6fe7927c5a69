// The application from its home screen into the editor and back, by mouse
// and keyboard only.

#include "app/AppFixture.h"

#include "editor/widgets/CommandBar.h"
#include "editor/widgets/CommandButton2.h"
#include "editor/widgets/ElementView.h"
#include "editor/widgets/PaletteBar.h"
#include "editor/widgets/ViewController.h"
#include "files/IO.h"
#include "model/MProject.h"
#include "support/Eventually.h"

#include <QPointer>
#include <QToolButton>

namespace {

void tap(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center()); }

// HOME, then OK in the exit question; true once a new home screen shows.
bool leave(App& app, ViewController& editor)
{
    // The new home screen does not appear within the click but from the event loop, hence the wait
    // after OK.
    tap(editor.commandBar->btnHome);
    return pressButton(editor, "OK") && eventually([&] { return app.home() != nullptr; });
}

TEST(EditorSessionTest, ANewCircuitIsEditedAndLeftWithoutSaving)
{
    App app;
    // One file lies in the folder from the start, so the final list shows both that nothing was
    // added and that the folder was read.
    app.write("lamp.txt", IO::encode("13@0@10@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1\n"));
    app.start();
    QTest::mouseClick(app.home()->btnNew, Qt::LeftButton);
    QPointer<ViewController> editor = app.current<ViewController>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->mProject->mVisuals.empty());
    tap(editor->elementBar->tile("btnLamp"));
    EXPECT_EQ(editor->mProject->mVisuals.size(), 1u);
    // A weak pointer watches the circuit without keeping it alive, so it can show whether
    // something still holds the project after the editor has gone.
    const std::weak_ptr<MProject> circuit = editor->mProject;

    ASSERT_TRUE(leave(app, *editor));
    // The editor owns a share of the circuit, so the wait for its end must come before the check
    // that the circuit expired.
    ASSERT_TRUE(eventually([&] { return editor.isNull(); }));
    EXPECT_TRUE(circuit.expired());
    EXPECT_EQ(rowNames(*app.home()), QStringList{"lamp"}) << "nothing saved on leaving";
}

TEST(EditorSessionTest, ACircuitOpenedFromTheListIsShownAndLeft)
{
    App app;
    // Written exactly as serialize() puts it out, such as "2.0" and not "2", because the text is
    // compared whole after the round trip through the editor.
    const QString text = QStringLiteral("13@1@11@2.0@0.0@0.0@0.0@2.0@0.0@0@0@1\n"
                                        "Lamp@10@-H@1@60@90@@0@2@2@2@0@0@1@0\n");
    app.write("lamp.txt", IO::encode(text));
    app.start();
    tapRow(*app.home(), 0);
    QPointer<ViewController> editor = app.current<ViewController>();
    ASSERT_NE(editor, nullptr);
    // Reading is checked only after the editor shows; a size other than one then stops the test
    // before the contents are compared.
    ASSERT_TRUE(eventually([&] { return editor->isVisible(); }));
    ASSERT_EQ(editor->mProject->mVisuals.size(), 1u);
    EXPECT_EQ(editor->mProject->url, app.docs.path("lamp.txt"));
    EXPECT_EQ(IO::serialize(*editor->mProject), text);

    ASSERT_TRUE(leave(app, *editor));
    // Leaving ends with the editor freed, not merely hidden, and the list must still hold the
    // single file.
    ASSERT_TRUE(eventually([&] { return editor.isNull(); }));
    EXPECT_EQ(rowNames(*app.home()), QStringList{"lamp"});
}

} // namespace
