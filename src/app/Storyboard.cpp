/*
 * Maps each screen identifier to a function that makes the screen, and passes a circuit to an
 * editor through named properties. Building the table creates no screen; each call of an entry
 * returns a new widget without a parent.
 */
#include "app/Storyboard.h"

#include "app/AboutActivity.h"
#include "app/HomeActivity.h"
#include "app/SettingActivity.h"
#include "editor/widgets/ViewController.h"

#include <QVariant>

platform::Storyboard mainStoryboard()
{
    return platform::Storyboard({
        {QStringLiteral("homeActivity"), []() -> QWidget* { return new HomeActivity; }},
        {QStringLiteral("mainActivity"), []() -> QWidget* { return new ViewController; }},
        {QStringLiteral("settingActivity"), []() -> QWidget* { return new SettingActivity; }},
        {QStringLiteral("aboutActivity"), []() -> QWidget* { return new AboutActivity; }},
    });
}

void handOverCircuit(QWidget* editor, const QByteArray& data, const QString& url)
{
    if (!editor)
        return;
    // Setting by name needs only a QWidget, but the compiler cannot catch a misspelt name.
    editor->setProperty("data", data);
    editor->setProperty("url", url);
}
