#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "engine/results_summary.h"
#include "engine/test_record.h"
#include "engine/verdict.h"

namespace tonarik::app {

// A finished test with what its answers come to.
struct KeptTest {
    TestRecord record;
    std::array<ClassSummary, ClassCount> rows{};
    TestVerdict verdict;
};

// Sums up a record: the rows of its results and their verdict.
[[nodiscard]] KeptTest SummarizeRecord(TestRecord record);

// The results file, a contract: UTF-8 JSON, "format" "tonarik-wyniki",
// "formatVersion" 1, the settings, the ten classes and every trial (see
// README.md).
[[nodiscard]] QByteArray TestToJson(const KeptTest& test);
// Nothing for a file that is not a results file of this format or is
// damaged; the counts are taken again from its trials.
[[nodiscard]] std::optional<KeptTest> TestFromJson(const QByteArray& bytes);

// The same test for a spreadsheet: UTF-8 with a byte-order mark, ";"
// between fields, `decimal` in numbers, a header row and a row per trial,
// then a header row and a row per class.
[[nodiscard]] QByteArray TestToCsv(const KeptTest& test, QChar decimal);

// A date and time as the results file keeps it: ISO 8601, local time with
// its offset from UTC.
[[nodiscard]] QString IsoLocalTime(const QDateTime& time);

// The folder "wyniki" in the user's data folder for this program.
[[nodiscard]] QString DefaultResultsFolder();

// Writes `test` into `folder` as "tonarik-YYYYMMDD-HHMMSS.json" (named by
// `finished`; "-2", "-3"... when that name is taken, so nothing is
// overwritten), all at once or not at all. The file's path, or nothing.
[[nodiscard]] std::optional<QString> SaveKeptTest(const QString& folder, const KeptTest& test,
                                                  const QDateTime& finished);

struct StoredTest {
    QString path;
    KeptTest test;
};

// The results files in `folder`, newest first; files that are not results
// files are passed over.
[[nodiscard]] std::vector<StoredTest> ListKeptTests(const QString& folder);

}  // namespace tonarik::app
