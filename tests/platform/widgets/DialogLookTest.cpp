#include "platform/widgets/DialogLook.h"

#include "platform/widgets/Alert.h"
#include "support/DialogSeen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::Appearance;
namespace DialogLook = platform::DialogLook;

// The application's window with one screen in it, which has said its look
// (or none).
struct Window {
    QWidget window;
    // Adding it to the layout makes it a child of `window`, which then deletes it.
    QWidget* screen = new QWidget;

    // With std::nullopt no look is set at all, which differs from setting either of the two.
    explicit Window(QSize size, std::optional<Appearance> look = Appearance::Dark)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(screen);
        if (look)
            DialogLook::setAppearance(screen, *look);
        window.resize(size);
        window.show();
        // Dialogs are measured against the window's place on the screen, so it has to be showing
        // first. This is an EXPECT because the ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QRect area() const { return areaOnScreen(window); }
};

using Opener = std::function<QDialog*(QWidget* screen)>;

// `what` names the dialog in failure messages, `picture` goes into the screenshot's file name, and
// `open` returns the dialog already opened.
struct Kind {
    const char* what;
    const char* picture;
    Opener open;
};

QDialog* alertWithField(QWidget* screen)
{
    auto* alert = new platform::Alert(screen, "Rename", QString());
    alert->addTextField("Enter a name", "circuit");
    alert->addAction("OK", platform::Alert::Style::Default);
    alert->addAction("CANCEL", platform::Alert::Style::Cancel);
    alert->present();
    return alert;
}

QDialog* menu(QWidget* screen)
{
    platform::Alert* menu = platform::Alert::menu(screen);
    for (const char* caption : {"Import", "Settings", "About"})
        menu->addAction(caption, platform::Alert::Style::Default);
    menu->addAction("Cancel", platform::Alert::Style::Cancel);
    menu->present();
    return menu;
}

QDialog* fileDialog(QWidget* screen, QFileDialog::AcceptMode mode)
{
    auto* dialog = new QFileDialog(screen, "Import");
    // A native dialog would be drawn by the platform, out of reach of Qt palettes and without the
    // child widgets that a later test looks up. The option has to be set before the dialog is
    // shown.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(mode);
    // open() returns at once, whereas exec() would hold the test until someone closed the dialog.
    dialog->open();
    return dialog;
}

QDialog* colourPicker(QWidget* screen)
{
    auto* picker = new QColorDialog(screen);
    picker->setOption(QColorDialog::DontUseNativeDialog);
    picker->setOption(QColorDialog::ShowAlphaChannel, false);
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->open();
    return picker;
}

const Kind kinds[] = {
    {"an alert with a text field", "alert", alertWithField},
    {"a menu", "menu", menu},
    {"a save dialog", "save", [](QWidget* s) { return fileDialog(s, QFileDialog::AcceptSave); }},
    {"an open dialog", "open", [](QWidget* s) { return fileDialog(s, QFileDialog::AcceptOpen); }},
    {"the colour picker", "color-picker", colourPicker},
};

// scripts/screenshots has every kind drawn in both looks for people to see.
void keepPicture(QWidget& dialog, const char* kind, Appearance look)
{
    // Without the variable no pictures are written. The folder must already exist, as save()
    // creates none and its failure fails the test.
    const QString folder = qEnvironmentVariable("RELAYSIM_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const QString name = QStringLiteral("/look-%1-%2.png").arg(kind, look == Appearance::Dark ? "dark" : "light");
    EXPECT_TRUE(dialog.grab().save(folder + name));
}

// Each kind of dialog over the screen has its look and stands within the
// window.
void checkEveryKind(const Window& w, Appearance look, bool keepPictures)
{
    for (const Kind& kind : kinds) {
        // Some kinds delete themselves once closed, so the dialog is held by a QPointer, which
        // turns null instead of dangling.
        const QPointer<QDialog> dialog = kind.open(w.screen);
        // A failed ASSERT leaves only this function: the remaining kinds are skipped, but the
        // caller goes on with its next window.
        ASSERT_TRUE(dialog && dialog->isVisible()) << kind.what;
        EXPECT_TRUE(drawnInLook(*dialog, look == Appearance::Dark)) << kind.what;
        EXPECT_TRUE(w.area().contains(areaOnScreen(*dialog))) << kind.what << " in " << w.window.width() << " x "
                                                        << w.window.height();
        if (keepPictures)
            keepPicture(*dialog, kind.picture, look);
        dialog->reject();
    }
}

// The application's window as it first opens is narrower than Qt's own file
// and colour dialogs; a wide window is too low for the colour dialog's
// columns one under the other.
TEST(DialogLookTest, EveryDialogTakesTheScreensLookAndStaysInTheWindow)
{
    const QSize first(430, 900);
    for (const Appearance look : {Appearance::Dark, Appearance::Light})
        for (const QSize size : {first, QSize(900, 640)}) {
            const Window w(size, look);
            // Pictures are kept for one size only. Their names hold kind and look but not the
            // size, so a second size would overwrite them.
            checkEveryKind(w, look, size == first);
        }
}

TEST(DialogLookTest, QuestionsMenusAndListsOpenedByADialogTakeItsLook)
{
    Window w(QSize(430, 900), Appearance::Dark);
    auto* files = static_cast<QFileDialog*>(fileDialog(w.screen, QFileDialog::AcceptSave));
    const QColor background = DialogLook::palette(Appearance::Dark).color(QPalette::Window);
    // Each is a window of its own: the replace question, a list's menu.
    auto* question = new QMessageBox(QMessageBox::Warning, "Save", "circuit.txt already exists.", QMessageBox::No, files);
    question->open();
    // By default Qt does not hand a widget's palette down to child widgets that are windows, so
    // having a parent inside the dialog does not by itself give the menu its colours.
    auto* menu = new QMenu(files->findChild<QAbstractItemView*>());
    menu->addAction("New Folder");
    menu->popup(w.area().center());
    for (QWidget* window : std::initializer_list<QWidget*>{question, menu})
        EXPECT_EQ(window->palette().color(QPalette::Window), background) << window->metaObject()->className();
    // The list of names completing a typed one has no parent at all.
    const QCompleter* completer = files->findChild<QLineEdit*>()->completer();
    ASSERT_NE(completer, nullptr);
    // Compared by Base, the role item views paint behind their rows, rather than Window as above.
    EXPECT_EQ(completer->popup()->palette().color(QPalette::Base),
              DialogLook::palette(Appearance::Dark).color(QPalette::Base));
    // Closed from the inside out: `files` deletes itself on closing and would take the question
    // and the menu, its descendants, with it.
    menu->close();
    question->reject();
    files->reject();
}

TEST(DialogLookTest, ADialogFollowsTheLookTheScreenHasWhenItOpens)
{
    Window w(QSize(900, 640), Appearance::Dark);
    // Replaces the Dark set by the constructor before any dialog opens, so the alert must show the
    // latest look, not the first.
    DialogLook::setAppearance(w.screen, Appearance::Light);
    QPointer<QDialog> alert = alertWithField(w.screen);
    EXPECT_TRUE(drawnInLook(*alert, false));
    alert->reject();
    DialogLook::setAppearance(w.screen, Appearance::Dark);
    alert = alertWithField(w.screen);
    EXPECT_TRUE(drawnInLook(*alert, true));
    EXPECT_EQ(DialogLook::appearanceOf(alert), Appearance::Dark);
    alert->reject();
}

TEST(DialogLookTest, ADialogOverAWidgetWithoutALookIsLeftAlone)
{
    Window w(QSize(430, 900), std::nullopt);
    EXPECT_EQ(DialogLook::appearanceOf(w.screen), std::nullopt);
    const QPointer<QDialog> picker = colourPicker(w.screen);
    // Equal to the application's default for such a widget, so no colour of either look was put on
    // the picker.
    EXPECT_EQ(picker->palette().color(QPalette::Window), QApplication::palette(picker).color(QPalette::Window));
    picker->reject();
}

// A window too small for a dialog: the dialog keeps the size its content
// needs; an alert narrows with the window.
TEST(DialogLookTest, InASmallWindowADialogKeepsWhatItsContentNeeds)
{
    Window w(QSize(250, 300));
    for (const Kind& kind : kinds) {
        const QPointer<QDialog> dialog = kind.open(w.screen);
        ASSERT_TRUE(dialog) << kind.what;
        // Only a lower bound: at 250 x 300 these dialogs may reach out of the window, but must not
        // shrink below what their layout needs.
        EXPECT_GE(dialog->width(), dialog->minimumSizeHint().width()) << kind.what;
        EXPECT_GE(dialog->height(), dialog->minimumSizeHint().height()) << kind.what;
        dialog->reject();
    }
    // The alert alone must still fit inside this window, so it is opened again and checked by
    // itself.
    const QPointer<QDialog> alert = alertWithField(w.screen);
    EXPECT_TRUE(w.area().contains(areaOnScreen(*alert)));
    alert->reject();
}

} // namespace
