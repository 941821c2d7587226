// The history of kept tests: the chart's points, removing a test, and a test
// opened from it.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "app/kept_tests_dialog.h"
#include "app/results_page.h"
#include "app/threshold_chart.h"
#include "results/threshold_history.h"
#include "samples/utf8_path.h"
#include "tests/app/kept_fixtures.h"
#include "tests/app/window_fixture.h"

namespace tonarik::app::testing {
namespace {

// A kept test that ended at `finished`, heard up to `heardUpTo` classes
// (5 of 5 in each, 2 of 5 above) with the FLAC control `lucky` or not.
StoredTest Kept(const char* finished, int heardClasses, bool lucky = false) {
    std::array<int, ClassCount> right{};
    right.fill(2);
    for (int c = 0; c < heardClasses; ++c) {
        right[static_cast<std::size_t>(c)] = 5;
    }
    right[FlacClass] = lucky ? 5 : 2;
    KeptTest test = TestWithRight(5, right);
    test.record.finished = finished;
    return {QStringLiteral("x.json"), SummarizeRecord(test.record)};
}

TEST(ThresholdHistory, PlotsEveryTestThatClaimsSomethingOldestFirst) {
    std::vector<StoredTest> tests{
        Kept("2026-12-15T10:00:00+01:00", 4),
        Kept("2026-11-01T09:00:00+01:00", 6, true),
        Kept("2026-12-01T09:00:00+01:00", 0),
        Kept("not a time", 3),
    };
    TestRecord interrupted = tests[0].test.record;
    interrupted.trials.pop_back();
    interrupted.interrupted = true;
    tests.push_back({QStringLiteral("y.json"), SummarizeRecord(interrupted)});
    TestRecord silent = tests[0].test.record;
    silent.output = std::nullopt;
    tests.push_back({QStringLiteral("z.json"), SummarizeRecord(silent)});
    std::array<int, ClassCount> three{};
    three.fill(3);
    KeptTest tooFew = TestWithRight(3, three);
    tooFew.record.finished = "2026-12-10T09:00:00+01:00";
    tests.push_back({QStringLiteral("n3.json"), SummarizeRecord(tooFew.record)});

    const std::vector<ThresholdPoint> points = ThresholdHistory(tests);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].when.date(), QDate(2026, 11, 1));
    EXPECT_EQ(points[0].heardUpTo, 5);
    EXPECT_TRUE(points[0].controlWarning);
    EXPECT_EQ(points[1].heardUpTo, std::nullopt);
    EXPECT_EQ(points[2].heardUpTo, 3);
    EXPECT_FALSE(points[2].controlWarning);
}

class KeptHistoryTest : public WindowTest {
  protected:
    Tf_MainForm& StartWithASet() {
        MakeTinySet("Pop");
        WriteCatalogue("[SampleFolder]\nPop\n");
        return Start();
    }
    [[nodiscard]] QString Results() const { return QString::fromStdString(PathToUtf8(results_)); }
    QString Save(const StoredTest& stored, const QDateTime& when) {
        return SaveKeptTest(Results(), stored.test, when).value_or(QString());
    }
};

TEST_F(KeptHistoryTest, RemovesATestOnlyWhenTheUserSaysSo) {
    Tf_MainForm& window = StartWithASet();
    const QString older =
        Save(Kept("2026-12-01T09:00:00+01:00", 2), QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    const QString newer =
        Save(Kept("2026-12-15T10:00:00+01:00", 4), QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    KeptTestsDialog history(Results(), boxes_, &window);
    ASSERT_TRUE(WaitFor([&] { return history.Complete(); }));
    ASSERT_EQ(history.list->rowCount(), 2);
    EXPECT_EQ(history.chart->Points().size(), 2u);
    EXPECT_EQ(history.list->item(0, 4)->text(), QStringLiteral("128 kb/s"));
    EXPECT_EQ(history.list->item(0, 5)->text(), QStringLiteral("Pop"));

    boxes_.answers = {1};  // "Anuluj"
    EXPECT_FALSE(history.RemoveChosen());
    EXPECT_TRUE(QFile::exists(newer));
    ASSERT_FALSE(boxes_.boxes.empty());
    EXPECT_EQ(boxes_.boxes.back().caption, QStringLiteral("Usunąć test?"));
    EXPECT_EQ(boxes_.boxes.back().defaultAnswer, 1) << "Enter keeps the test";

    boxes_.answers = {0};  // "Usuń"
    EXPECT_TRUE(history.RemoveChosen());
    EXPECT_FALSE(QFile::exists(newer));
    EXPECT_TRUE(QFile::exists(older));
    ASSERT_EQ(history.list->rowCount(), 1);
    EXPECT_EQ(history.list->item(0, 4)->text(), QStringLiteral("064 kb/s"));
    EXPECT_EQ(history.chart->Points().size(), 1u);
    EXPECT_EQ(history.Tests().size(), 1u);
}

TEST_F(KeptHistoryTest, AnOpenedTestSaysWhenItWasTakenAndWithWhichRecordings) {
    Tf_MainForm& window = StartWithASet();
    StoredTest stored = Kept("2026-12-15T10:20:00+01:00", 3);
    stored.test.record.trials[1].set = "Jazz <b>";
    window.ShowKeptTest(SummarizeRecord(stored.test.record));
    const QString header = window.ts_Finish->Label7->text();
    EXPECT_TRUE(header.startsWith(QStringLiteral("  Test z ")));
    EXPECT_TRUE(header.endsWith(QStringLiteral(", nagrania: Pop, Jazz <b>")));
    EXPECT_EQ(window.ts_Finish->Label7->textFormat(), Qt::PlainText);
}

}  // namespace
}  // namespace tonarik::app::testing
