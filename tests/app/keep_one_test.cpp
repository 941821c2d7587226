// Keeps one fixed test in the folder given, as the program keeps a finished
// test ("keep FOLDER", printing the file's path), or clears what a stopped
// program left there, as the program does at start ("clear FOLDER"): for
// scripts that stop it at every step of keeping.

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <cstdio>
#include <cstring>

#include "results/kept_test.h"
#include "tests/support/kept_fixtures.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3 || (std::strcmp(argv[1], "keep") != 0 && std::strcmp(argv[1], "clear") != 0)) {
        std::fprintf(stderr, "usage: keep_one_test keep|clear FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "clear") == 0) {
        tonarik::ClearLeftoverFiles(folder);
        return 0;
    }
    std::array<int, tonarik::ClassCount> right{};
    right.fill(2);
    const tonarik::KeptTest test = tonarik::app::testing::TestWithRight(3, right, "Pop");
    const std::optional<QString> kept =
        tonarik::SaveKeptTest(folder, test, QDateTime(QDate(2026, 12, 18), QTime(21, 30, 5)));
    if (!kept) {
        return 1;
    }
    std::printf("%s\n", kept->toLocal8Bit().constData());
    return 0;
}
