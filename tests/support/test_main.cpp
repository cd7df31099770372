#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "support/TestServices.h"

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
