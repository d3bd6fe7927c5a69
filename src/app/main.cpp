#include "app/FileStore.h"
#include "app/Storyboard.h"
#include "platform/Files.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("relaysim"));
    QApplication::setApplicationName(QStringLiteral("relaysim"));
    // The circuit list reads this folder from the start.
    QDir().mkpath(platform::Files::documentFolder());
    FileStore store;
    DocumentStore::install(&store);

    platform::ScreenHost window(mainStoryboard());
    window.setWindowTitle(QStringLiteral("relaysim"));
    // Portrait-shaped, as the screens are laid out for a phone held upright.
    window.resize(430, 900);
    window.present(window.instantiate(QStringLiteral("homeActivity")), false);
    window.show();
    return app.exec();
}
