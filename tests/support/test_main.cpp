#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

// The main of the test programs below the widgets: fonts and painting need a GUI application,
// but nothing here may open a window.
int main(int argc, char** argv) {
    // Tests never need a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
