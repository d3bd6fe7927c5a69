#include <gtest/gtest.h>

#include <QApplication>

// Every test binary runs with a QApplication on the offscreen platform, so GUI
// tests get real widgets and model tests may use fonts when they need them.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
