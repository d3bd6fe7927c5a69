/*
 * Checks the modal alerts: the short-circuit notice raised through the screen interface, and the
 * alert class itself with its actions, text field, keys and menu form. Each alert is presented
 * without blocking, so the test goes on at once, presses buttons or keys itself and reads what the
 * actions recorded. An action's effect runs only after its alert has closed, and several checks
 * depend on that order.
 */
#include "editor/widgets/MDialog2.h"
#include "editor/widgets/ViewController.h"
#include "platform/widgets/Alert.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Searches all descendants of the screen. The visibility test matters because a closed alert can
// remain a child until its deferred deletion runs.
std::vector<platform::Alert*> openAlerts(const QWidget& screen)
{
    std::vector<platform::Alert*> out;
    for (auto* a : screen.findChildren<platform::Alert*>())
        if (a->isVisible())
            out.push_back(a);
    return out;
}

TEST(ShortedDialogTest, ShowsTheAlertWithOneDismissButtonWithoutBlocking)
{
    ViewController screen;
    screen.show();
    // Returns at once: no nested event loop runs while the alert is up. The
    // circuit asks for it through the screen interface.
    static_cast<IScreen&>(screen).showShortedAlert();
    const auto alerts = openAlerts(screen);
    ASSERT_EQ(alerts.size(), 1u);
    platform::Alert* alert = alerts.front();
    EXPECT_EQ(alert->windowTitle(), "Shorted!");
    EXPECT_TRUE(alert->isModal());
    QStringList texts;
    for (const auto* l : alert->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains("Shorted!"));
    EXPECT_TRUE(texts.contains("A short circuit detected!"));
    const auto buttons = alert->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), "DISMISS");

    // Becomes null when the alert is destroyed, where the plain pointer would dangle; the checks
    // after the click need to tell hidden from freed.
    QPointer<platform::Alert> watch(alert);
    buttons.front()->click();
    EXPECT_FALSE(watch && watch->isVisible());
    // Deferred deletions normally wait for an event loop, and none runs here, so they are
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull()); // freed once closed
}

TEST(ShortedDialogTest, NothingIsShownWithoutAScreen)
{
    // An alert made without a parent would be a top-level widget, so an unchanged count shows that
    // a null screen creates none.
    const auto before = QApplication::topLevelWidgets().size();
    MDialog2::showShortedDialog(nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST(AlertTest, DefaultButtonsRunTheirEffectAfterClosing)
{
    QWidget parent;
    auto* alert = new platform::Alert(&parent, "Exit", "Are you sure?");
    bool ran = false;
    bool cancelled = false;
    // Stores whether the alert was already hidden when the effect ran, so the flag turns true only
    // if closing came first.
    alert->addAction("OK", platform::Alert::Style::Default, [&] { ran = !alert->isVisible(); });
    alert->addAction("CANCEL", platform::Alert::Style::Cancel, [&] { cancelled = true; });
    // Fixes the other half of the order: the accepted signal is emitted before the effect, so the
    // flag is still false here.
    QObject::connect(alert, &QDialog::accepted, [&] { EXPECT_FALSE(ran); });
    alert->present();
    const auto buttons = alert->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), "OK");
    EXPECT_EQ(buttons[1]->text(), "CANCEL");
    buttons[0]->click();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(cancelled);
}

} // namespace

namespace {

TEST(AlertTest, ReturnConfirmsATypedTextAndEscapeCancels)
{
    QWidget parent;
    auto* alert = new platform::Alert(&parent, "Rename", QString());
    QLineEdit* field = alert->addTextField("Enter a name", "circuit");
    QString confirmed;
    int cancelled = 0;
    // The effect reads the field after the alert has closed, so the field has to outlive the
    // closing.
    alert->addAction("OK", platform::Alert::Style::Default, [&] { confirmed = field->text(); });
    alert->addAction("CANCEL", platform::Alert::Style::Cancel, [&] { ++cancelled; });
    alert->present();
    EXPECT_EQ(field->placeholderText(), "Enter a name");
    EXPECT_EQ(field->text(), "circuit");
    // The result "circuit2" also shows that typing appends: a preselected text would have been
    // replaced by "2".
    QTest::keyClicks(field, "2");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(confirmed, "circuit2");
    EXPECT_EQ(cancelled, 0);

    // Shares the cancel counter with the first alert, which left it at 0, so the final count of 1
    // belongs to Escape alone.
    auto* again = new platform::Alert(&parent, "Exit", "Are you sure?");
    bool ran = false;
    again->addAction("OK", platform::Alert::Style::Default, [&] { ran = true; });
    again->addAction("CANCEL", platform::Alert::Style::Cancel, [&] { ++cancelled; });
    again->present();
    // Without a text field no key presses a button.
    QTest::keyClick(again, Qt::Key_Return);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(again->isVisible());
    QTest::keyClick(again, Qt::Key_Escape);
    EXPECT_FALSE(again->isVisible());
    EXPECT_FALSE(ran);
    EXPECT_EQ(cancelled, 1);
}

TEST(AlertTest, AMenuIsAColumnOfButtonsWithoutTitle)
{
    QWidget parent;
    platform::Alert* menu = platform::Alert::menu(&parent);
    // No effect is passed: such a button needs only its caption and style.
    for (const char* caption : {"Import", "Settings", "About"})
        menu->addAction(caption, platform::Alert::Style::Default);
    menu->addAction("Cancel", platform::Alert::Style::Cancel);
    menu->present();
    EXPECT_TRUE(menu->findChildren<QLabel*>().isEmpty());
    const auto buttons = menu->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 4);
    for (int i = 1; i < buttons.size(); ++i) {
        // One shared x and a growing y make a column, in the order in which the actions were
        // added.
        EXPECT_EQ(buttons[i]->x(), buttons[0]->x());
        EXPECT_GT(buttons[i]->y(), buttons[i - 1]->y());
    }
    EXPECT_EQ(buttons.last()->text(), "Cancel");
    // Closes the menu before its parent goes out of scope.
    menu->reject();
}

} // namespace
