#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "support/TestServices.h"

// The main of the test programs of the widgets: a widget application, and the test services
// show each window run modally while the test looks at it.
int main(int argc, char** argv) {
    // Tests never need a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    TestServices::presentWindow = [](QWidget& window,
                                     const std::function<void(QWidget&)>& onModal) {
        window.show();
        if (onModal) {
            onModal(window);
        }
        window.close();
    };
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
