// Writes one kept test as its results file, workbook and CSV into the folder
// given (test.json, test.xlsx, test.csv), for scripts/spreadsheet-check.py to
// open in a real spreadsheet. Its set names are the ones spreadsheets trip
// on: numbers, dates, formulas, separators.

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

#include "results/csv_file.h"
#include "results/whole_file.h"
#include "results/workbook.h"
#include "tests/support/kept_fixtures.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_spreadsheet_files FOLDER\n");
        return 2;
    }
    std::array<int, tonarik::ClassCount> right{};
    right.fill(3);
    right[0] = 5;
    tonarik::KeptTest test = tonarik::app::testing::TestWithRight(5, right, "Pop");
    const char* names[] = {"007",     "2026-01-02",        "=HYPERLINK(\"http://x\";\"y\")",
                           "+SUM(1)", "Rock; live, \"2\"", "1,5",
                           "Zażółć"};
    for (std::size_t i = 0; i < test.record.trials.size(); ++i) {
        test.record.trials[i].set = names[i % std::size(names)];
        test.record.trials[i].answerSeconds = 0.5 + 0.001 * static_cast<double>(i);
    }
    test = tonarik::SummarizeRecord(test.record);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::optional<QByteArray> workbook = tonarik::TestToWorkbook(test);
    const bool written =
        workbook &&
        tonarik::WriteWholeFile(folder.filePath(QStringLiteral("test.json")),
                                tonarik::TestToJson(test).value()) &&
        tonarik::WriteWholeFile(folder.filePath(QStringLiteral("test.xlsx")), *workbook) &&
        tonarik::WriteWholeFile(folder.filePath(QStringLiteral("test.csv")),
                                tonarik::TestToCsv(test));
    return written ? 0 : 1;
}
