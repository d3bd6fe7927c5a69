#include "app/Storyboard.h"

#include "editor/widgets/ViewController.h"

namespace {

// A screen the application has yet to fill: only its identifier.
QWidget* standIn(const QString& identifier)
{
    auto* screen = new QWidget;
    screen->setObjectName(identifier);
    return screen;
}

} // namespace

platform::Storyboard mainStoryboard()
{
    return platform::Storyboard({
        {QStringLiteral("homeActivity"), [] { return standIn(QStringLiteral("homeActivity")); }},
        {QStringLiteral("mainActivity"), []() -> QWidget* { return new ViewController; }},
        {QStringLiteral("settingActivity"), [] { return standIn(QStringLiteral("settingActivity")); }},
        {QStringLiteral("aboutActivity"), [] { return standIn(QStringLiteral("aboutActivity")); }},
    });
}
