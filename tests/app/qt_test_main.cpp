// GoogleTest main for the window tests: one QApplication for the process, on
// Qt's offscreen platform unless another one is asked for.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "ui/fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    tonarik::ui::InstallFontSubstitutes();
    // A Polish user: the decimal separator is a comma.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
