/*
 * Raises the short-circuit alert, with DISMISS as its single action, on the given screen and does
 * nothing without one.
 */
#include "editor/MDialog2.h"

#include "editor/ViewController.h"
#include "platform/Alert.h"

void MDialog2::showShortedDialog(ViewController* screen)
{
    if (!screen)
        return;
    auto* alert = new platform::Alert(screen, QStringLiteral("Shorted!"), QStringLiteral("A short circuit detected!"));
    alert->addAction(QStringLiteral("DISMISS"), platform::Alert::Style::Cancel);
    alert->present();
}
