#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("relaysim"));
    QApplication::setApplicationName(QStringLiteral("relaysim"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("relaysim"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
