#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/listening_record.h"
#include "engine/results_summary.h"
#include "engine/verdict.h"

namespace tonarik {

// A kept test (finished, or interrupted) with what its answers come to.
struct KeptTest {
    TestRecord record;
    ClassRows rows;
    TestVerdict verdict;
    // Trials whose file said "correct" against their kind and answer: read
    // as the answer and the kind make them.
    int disagreeingTrials = 0;
};

// Sums up a record: the rows of its results and their verdict, withheld
// for a test that was interrupted or played through no device.
[[nodiscard]] KeptTest SummarizeRecord(TestRecord record);

// The results file, a contract: UTF-8 JSON (see json_document.h),
// "format" "tonarik-wyniki",
// "formatVersion" 5 (1 to 4 are still read), the settings, the way the test
// was taken ("mode", and the threshold search's plan), the output, the
// interruptions, the ten classes and every trial (see README.md).
// Nothing when a value has no JSON form (a number that is not finite).
[[nodiscard]] std::optional<QByteArray> TestToJson(const KeptTest& test);
// Nothing for a file that is not a results file of this format or is
// damaged, or whose search plan allows more than 5 % of false claims or does
// not match its trials; the counts are taken again from its trials, and
// whether each was right from its kind and answer.
[[nodiscard]] std::optional<KeptTest> TestFromJson(const QByteArray& bytes);

// A date and time as the results file keeps it: ISO 8601, local time with
// its offset from UTC.
[[nodiscard]] QString IsoLocalTime(const QDateTime& time);

// A date, a time of day and a moment as the windows show them: the
// program's own "15.12.2026 21:40" where the desktop's locale is Polish (or
// none), the locale's short forms otherwise, the year in full ("12/15/2026
// 9:40 PM" in en_US). A moment in local time.
[[nodiscard]] QString ShownDate(const QDate& date);
[[nodiscard]] QString ShownClock(const QTime& time);
[[nodiscard]] QString ShownMoment(const QDateTime& time);
// A time as the results file keeps it, shown as ShownMoment does; the text as
// it is when it is not one.
[[nodiscard]] QString ShownTime(const std::string& iso);

// Writes `test` into `folder` as "tonarik-YYYYMMDD-HHMMSS.json" (named by
// `finished`; "-2", "-3"... when that name is taken, even by another program
// at the same moment, so nothing is overwritten), whole or not at all: a
// disk that fills part-way leaves no file, and a document that would not
// read back as this test is not written. A test is kept once: when `folder`
// already holds it (see SameTest), that file's path comes back and nothing
// is written. The file's path, or nothing.
[[nodiscard]] std::optional<QString> SaveKeptTest(const QString& folder, const KeptTest& test,
                                                  const QDateTime& finished);

// Where the tests the listener discarded are kept beside the results in
// `resultsFolder`: evidence of their answers, never results of their own.
[[nodiscard]] QString DiscardedFolder(const QString& resultsFolder);

// Removes what a program stopped while keeping a test left in `folder`, once
// it is old enough to be nobody's at work: its temporary files, and the empty
// results file an earlier version made before writing into it.
void ClearLeftoverFiles(const QString& folder);

// Whether two records are the same test at the same point: begun at the
// same moment, with the same trials answered alike.
[[nodiscard]] bool SameTest(const TestRecord& a, const TestRecord& b);

// The results file in `folder` that keeps `record`'s test as it stands;
// nothing when there is none.
[[nodiscard]] std::optional<QString> FindKeptTest(const QString& folder, const TestRecord& record);

struct StoredTest {
    QString path;
    KeptTest test;
};

// The names in `folder` that may be results files, newest first (not read).
[[nodiscard]] std::vector<std::filesystem::path> KeptTestFiles(const QString& folder);
// Those of the results in `resultsFolder` and of the tests discarded
// beside them, together, newest first: every test the listener took.
[[nodiscard]] std::vector<std::filesystem::path> HistoryFiles(const QString& resultsFolder);

// One results file; nothing for anything but a regular file (after links)
// holding a results file of at most a few megabytes.
[[nodiscard]] std::optional<StoredTest> ReadKeptTest(const std::filesystem::path& file);

// The results files in `folder`, newest first; files that are not results
// files are passed over.
[[nodiscard]] std::vector<StoredTest> ListKeptTests(const QString& folder);

}  // namespace tonarik
