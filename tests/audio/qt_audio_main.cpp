// GoogleTest main for the audio tests that hear the engine through its
// events: they reach the GUI thread, which needs a Qt application.

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
