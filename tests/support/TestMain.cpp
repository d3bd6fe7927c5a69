#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#ifdef RELAYSIM_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

// Every test binary runs with an application object on the offscreen
// platform: core tests may use fonts and images, widget tests get real widgets.
//
// What Qt keeps for a user (the file dialogs' history, the colour dialog's
// custom colours, its runtime folder) goes to a folder of this process, which
// outlives the application object and goes when the process ends. Qt fixes
// where its settings go the first time it uses them, so a test that moves
// XDG_CONFIG_HOME later would otherwise have them written, after the test,
// into a folder it has already removed; and a test run never writes into the
// user's own configuration.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir user(QDir::tempPath() + QStringLiteral("/relaysim-test-XXXXXX"));
    if (!user.isValid())
        qFatal("cannot create the test process's own folder");
    const QString config = user.filePath(QStringLiteral("config"));
    const QString runtime = user.filePath(QStringLiteral("runtime"));
    if (!QDir().mkdir(config) || !QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        qFatal("cannot create the test process's own folders");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        TestApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
