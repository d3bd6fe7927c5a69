/*
 * Starts the program; the names are set before Application exists, since Qt derives default
 * settings paths from them.
 */
#include "app/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("relaysim"));
    QApplication::setApplicationName(QStringLiteral("relaysim"));
    Application relaysim;
    relaysim.start();
    return app.exec();
}
