#include "app/Storyboard.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("relaysim"));
    QApplication::setApplicationName(QStringLiteral("relaysim"));
    platform::ScreenHost window(mainStoryboard());
    window.setWindowTitle(QStringLiteral("relaysim"));
    window.resize(1024, 768);
    window.present(window.instantiate(QStringLiteral("homeActivity")), false);
    window.show();
    return app.exec();
}
