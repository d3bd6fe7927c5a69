#include "editor/widgets/MDialog2.h"
#include "editor/widgets/ViewController.h"
#include "platform/widgets/Alert.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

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

    QPointer<platform::Alert> watch(alert);
    buttons.front()->click();
    EXPECT_FALSE(watch && watch->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull()); // freed once closed
}

TEST(ShortedDialogTest, NothingIsShownWithoutAScreen)
{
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
    alert->addAction("OK", platform::Alert::Style::Default, [&] { ran = !alert->isVisible(); });
    alert->addAction("CANCEL", platform::Alert::Style::Cancel, [&] { cancelled = true; });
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
