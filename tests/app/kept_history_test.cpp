// The history of kept tests: the chart's points, removing a test, and a test
// opened from it.

#include <gtest/gtest.h>

#include <QDateTime>

#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include "app/kept_tests_dialog.h"
#include "app/results_page.h"
#include "app/threshold_chart.h"
#include "results/result_words.h"
#include "results/threshold_history.h"
#include "results/verdict_words.h"
#include "samples/utf8_path.h"
#include "tests/app/window_fixture.h"
#include "tests/support/kept_fixtures.h"
#include "ui/widget_helpers.h"

namespace tonarik::app::testing {
namespace {

// A kept test that ended at `finished`, heard up to `heardUpTo` classes
// (5 of 5 in each, 2 of 5 above) with the FLAC control `lucky` or not.
StoredTest Kept(const char* finished, int heardClasses, bool lucky = false) {
    // The index is the class. Classes from `heardClasses` up keep 2 of 5, so the highest one heard
    // is `heardClasses - 1`: with 4, classes 0 to 3 are right 5 times and heardUpTo is 3.
    std::array<int, ClassCount> right{};
    right.fill(2);
    for (int c = 0; c < heardClasses; ++c) {
        right[static_cast<std::size_t>(c)] = 5;
    }
    right[FlacClass] = lucky ? 5 : 2;
    KeptTest test = TestWithRight(5, right);
    // Only `finished` changes, while `started` stays the fixture's fixed time; the record is then
    // summarized again so that what is derived from it matches.
    test.record.finished = finished;
    return {QStringLiteral("x.json"), SummarizeRecord(test.record)};
}

// Seven tests go in out of order and three points come out: 1 November, 1 December, 15 December.
// An unreadable finish time, an interrupted test, one without output and one of too few trials
// leave no point, while a test in which nothing was heard keeps one, with no threshold.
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
    // Right in 3 of 3 trials of every class, so it is the number of trials, not the answers, that
    // keeps this test off the chart.
    std::array<int, ClassCount> three{};
    three.fill(3);
    KeptTest tooFew = TestWithRight(3, three);
    tooFew.record.finished = "2026-12-10T09:00:00+01:00";
    tests.push_back({QStringLiteral("n3.json"), SummarizeRecord(tooFew.record)});

    const std::vector<ThresholdPoint> points = ThresholdHistory(tests, Codec::Mp3);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].when.date(), QDate(2026, 11, 1));
    EXPECT_EQ(points[0].heardUpTo, 5);
    EXPECT_TRUE(points[0].controlWarning);
    EXPECT_EQ(points[1].heardUpTo, std::nullopt);
    EXPECT_EQ(points[2].heardUpTo, 3);
    EXPECT_FALSE(points[2].controlWarning);
}

// Three tests of 3 trials a class, each too short for a verdict of its own,
// right in the three lowest classes: together, 9 right answers in each.
StoredTest ShortTest(const char* started) {
    // The classes left at 0 are wrong each time, the FLAC control among them, so pooling adds
    // nothing above class 2.
    std::array<int, ClassCount> right{};
    right[0] = right[1] = right[2] = 3;
    KeptTest test = TestWithRight(3, right);
    // `started` is all that differs between two of these, and HistoryEvidence has to count them as
    // separate tests, so each needs its own.
    test.record.started = started;
    return {QStringLiteral("short.json"), SummarizeRecord(test.record)};
}

// The cases start from a and b, 6 of 6 right in classes 0 to 2, and may add a third test. If that
// one counts, the classes reach 9 of 9 and the threshold is 2; if not, there is none. So shownUpTo
// tells whether it was counted.
TEST(HistoryEvidence, PoolsEveryTestButThoseNothingCouldBeHeardIn) {
    const auto with = [](StoredTest stored, auto change) {
        change(stored.test.record);
        stored.test = SummarizeRecord(stored.test.record);
        return stored;
    };
    const StoredTest a = ShortTest("2026-12-01T09:00:00+01:00");
    const StoredTest b = ShortTest("2026-12-02T09:00:00+01:00");
    const StoredTest c = ShortTest("2026-12-03T09:00:00+01:00");
    const StoredTest discarded = with(c, [](TestRecord& r) {
        // The last trial belongs to the highest class, so classes 0 to 2 keep their 3 right
        // answers and the discarded test can still complete 9 of 9.
        r.trials.pop_back();
        r.interrupted = r.discarded = true;
    });
    const StoredTest silent = with(c, [](TestRecord& r) { r.output = std::nullopt; });
    const StoredTest mismatched = with(c, [](TestRecord& r) {
        r.recording = "Pop";
        r.mismatch = MismatchedSet{"064.mp3", 0, 1.0, 0};
    });
    const StoredTest free = with(c, [](TestRecord& r) { r.presentation = Presentation::Free; });
    struct Case {
        const char* what;
        std::vector<StoredTest> tests;
        std::optional<int> shownUpTo;  // of MP3 in the sequence
    };
    const Case cases[] = {
        {"three short tests", {a, b, c}, 2},
        {"two: 6 right a class, not yet", {a, b}, std::nullopt},
        {"a discarded one counts", {a, b, discarded}, 2},
        {"one played without sound does not", {a, b, silent}, std::nullopt},
        {"nor one of a mismatched set", {a, b, mismatched}, std::nullopt},
        {"nor a free comparison, pooled apart", {a, b, free}, std::nullopt},
        {"one test kept twice counts once", {a, b, b}, std::nullopt},
        {"nor its discarded beginning",
         {a, b,
          with(b,
               [](TestRecord& r) {
                   // Trials lie in class order, 3 each: the first 10 are the whole of classes 0 to
                   // 2 and one of class 3. Counted beside b they would bring 9 of 9 and a
                   // threshold of 2, so the missing threshold shows they were left out.
                   r.trials.resize(10);
                   r.interrupted = r.discarded = true;
               })},
         std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const std::vector<LadderEvidence> evidence = HistoryEvidence(test.tests);
        ASSERT_FALSE(evidence.empty());
        EXPECT_EQ(evidence[0].codec, Codec::Mp3);
        EXPECT_EQ(evidence[0].presentation, Presentation::Sequence);
        EXPECT_EQ(evidence[0].shownUpTo, test.shownUpTo);
        for (const StoredTest& stored : test.tests) {
            // Without this a threshold could come from one test by itself, and the case would
            // prove nothing about pooling.
            EXPECT_FALSE(stored.test.verdict.heardUpTo.has_value()) << "no test shows it alone";
        }
    }
    // The free copies keep the `started` of their originals, yet both count: the same start makes
    // a duplicate only within one presentation. That gives six tests of 30 trials, the 180 in the
    // sentence below.
    const auto freely = [&with](const StoredTest& stored) {
        return with(stored, [](TestRecord& r) { r.presentation = Presentation::Free; });
    };
    const std::vector<LadderEvidence> apart =
        HistoryEvidence({a, b, c, freely(a), freely(b), freely(c)});
    ASSERT_EQ(apart.size(), 2U);
    EXPECT_EQ(apart[1].presentation, Presentation::Free);
    EXPECT_EQ(apart[1].shownUpTo, 2);
    EXPECT_EQ(HistoryLine(apart).toStdString(),
              "Na podstawie wszystkich Twoich testów (180 prób): różnicę wykazano do 96 kb/s "
              "(MP3), do 96 kb/s (MP3, porównanie swobodne)");
    EXPECT_EQ(HistoryLine(HistoryEvidence({a})).toStdString(),
              "Na podstawie wszystkich Twoich testów (30 prób): różnicy jeszcze nie wykazano");
    EXPECT_EQ(HistoryLine({}), QString());
}

class KeptHistoryTest : public WindowTest {
  protected:
    Tf_MainForm& StartWithASet() {
        MakeTinySet("Pop");
        WriteCatalogue("[SampleFolder]\nPop\n");
        return Start();
    }
    [[nodiscard]] QString Results() const { return QString::fromStdString(PathToUtf8(results_)); }
    // A failed save gives an empty path instead of stopping the test; where the result is dropped
    // it shows later, for instance as a missing row. `when` is the time of saving, apart from the
    // record's own `finished`.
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
    // Rows, chart and Tests() are looked at only once Complete() holds, since the list need not be
    // filled when the constructor returns.
    ASSERT_TRUE(WaitFor([&] { return history.Complete(); }));
    ASSERT_EQ(history.list->rowCount(), 2);
    EXPECT_EQ(history.chart->Points().size(), 2u);
    EXPECT_EQ(history.list->item(0, 4)->text(), QStringLiteral("128 kb/s"));
    EXPECT_EQ(history.list->item(0, 5)->text(), QStringLiteral("Pop"));

    // No row was chosen by hand: the dialog starts on the newest test, so RemoveChosen asks about
    // that one. The answer has to be set before the call, because the question is asked while it
    // runs.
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
    // List, chart and Tests() have to agree as soon as RemoveChosen returns, so nothing is waited
    // for here.
    ASSERT_EQ(history.list->rowCount(), 1);
    EXPECT_EQ(history.list->item(0, 4)->text(), QStringLiteral("064 kb/s"));
    EXPECT_EQ(history.chart->Points().size(), 1u);
    EXPECT_EQ(history.Tests().size(), 1u);
}

// Each codec's ladder is a scale of its own: the chart draws the chosen
// test's codec, never the others' tests on it.
TEST_F(KeptHistoryTest, ChartsTheChosenTestsCodecOnItsOwnLadder) {
    Tf_MainForm& window = StartWithASet();
    Save(Kept("2026-12-01T09:00:00+01:00", 2), QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    Save(Kept("2026-12-02T09:00:00+01:00", 4), QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    // Threshold 3 is 96 kb/s on the Opus ladder but 128 kb/s on the MP3 one, so one scale for both
    // would put this point at the wrong bit rate.
    KeptTest opus = testing::SearchHearingTo(20, 3, Codec::Opus);
    opus.record.finished = "2026-12-20T09:00:00+01:00";
    Save({QString(), SummarizeRecord(opus.record)}, QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    KeptTestsDialog history(Results(), boxes_, &window);
    ASSERT_TRUE(WaitFor([&] { return history.Complete(); }));
    ASSERT_EQ(history.list->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        history.Choose(row);
        // The codec is read from Tests() at the same row, so the check holds in whatever order the
        // list puts the three, as long as both share it.
        const Codec codec = history.Tests()[static_cast<std::size_t>(row)].test.record.codec;
        EXPECT_EQ(history.chart->Points().size(), codec == Codec::Opus ? 1u : 2u) << row;
        if (codec == Codec::Opus) {
            EXPECT_EQ(history.list->item(row, 4)->text(), QStringLiteral("Opus 096 kb/s"));
            EXPECT_EQ(history.chart->Points()[0].heardUpTo, 3);
        }
    }
}

// A line a test, so many show at once; the chosen test's sentence whole
// under the list; "nothing" where the chart says so, a dash where the test
// claims no threshold; the trials a search took.
TEST_F(KeptHistoryTest, ListsATestALineWithItsSentenceWholeBelow) {
    StartWithASet();
    KeptTest search = SearchHearingTo(20, 5);
    search.record.finished = "2026-12-16T11:00:00+01:00";
    std::array<int, ClassCount> three{};
    three.fill(3);
    KeptTest tooFew = TestWithRight(3, three);
    tooFew.record.finished = "2026-12-14T09:00:00+01:00";
    struct Row {
        KeptTest test;
        // Null for the search, whose number of trials is taken from its record instead of being
        // written down here.
        const char* trials;
        const char* heardUpTo;
    };
    // They finished on 16 December back to 13 December but are saved in the order written, a
    // minute apart, so a list sorted by `finished` would come out the other way round. 50 trials
    // are 10 classes by 5, 30 are 10 by 3.
    const Row rows[] = {
        {search, nullptr, "192 kb/s"},
        {Kept("2026-12-15T10:00:00+01:00", 0).test, "50", "nic"},
        {tooFew, "30", "\u2014"},
        {Kept("2026-12-13T10:00:00+01:00", 4).test, "50", "128 kb/s"},
    };
    int minute = 0;
    for (const Row& row : rows) {
        ASSERT_TRUE(
            SaveKeptTest(Results(), row.test, QDateTime(QDate(2026, 12, 17), QTime(9, minute++))));
    }
    KeptTestsDialog history(Results(), boxes_, &Window());
    // A hidden dialog is not laid out; the row heights and the label's size below need it shown.
    history.show();
    ASSERT_TRUE(WaitFor([&] { return history.Complete(); }));
    ASSERT_EQ(history.list->rowCount(), 4);
    EXPECT_EQ(history.list->columnCount(), 6) << "the sentence is not squeezed into a column";
    for (int i = 0; i < 4; ++i) {
        // Newest saved first.
        const Row& row = rows[3 - i];
        const QString trials = row.trials != nullptr
                                   ? QString::fromUtf8(row.trials)
                                   : QString::number(row.test.record.trials.size());
        EXPECT_EQ(history.list->item(i, 1)->text(), trials) << i;
        EXPECT_EQ(history.list->item(i, 4)->text(), QString::fromUtf8(row.heardUpTo)) << i;
        EXPECT_LE(history.list->rowHeight(i), 2 * history.list->fontMetrics().height())
            << "one line";
        history.Choose(i);
        EXPECT_EQ(history.lab_Werdykt->text(),
                  ui::KeepUnitsWhole(VerdictSentence(row.test.verdict, QLocale().decimalPoint())));
        // Once the dialog has laid itself out again (a posted request).
        const QLabel* sentence = history.lab_Werdykt;
        EXPECT_TRUE(WaitFor(
            [sentence] {
                return sentence->heightForWidth(sentence->width()) <= sentence->height();
            },
            5))
            << "whole";
    }
    // The chart tells the search from the fixed tests (the one of too few
    // trials is not on it).
    ASSERT_EQ(history.chart->Points().size(), 3u);
    EXPECT_EQ(std::ranges::count_if(history.chart->Points(), &ThresholdPoint::search), 1);
}

// At the top, what every test together shows, the chart marking it; a
// discarded test listed greyed, never shown as a result, removed only with
// the history's own delete, which says it removes evidence.
TEST_F(KeptHistoryTest, SaysWhatAllTestsShowAndListsTheDiscardedAsEvidence) {
    Tf_MainForm& window = StartWithASet();
    int minute = 0;
    for (const char* started : {"2026-12-01T09:00:00+01:00", "2026-12-02T09:00:00+01:00"}) {
        Save(ShortTest(started), QDateTime(QDate(2026, 12, 17), QTime(9, minute++)));
    }
    StoredTest discarded = ShortTest("2026-12-03T09:00:00+01:00");
    discarded.test.record.trials.pop_back();  // the FLAC control's last
    discarded.test.record.interrupted = discarded.test.record.discarded = true;
    discarded.test = SummarizeRecord(discarded.test.record);
    // A discarded test goes to a folder of its own but is listed with the rest. Saved last, it
    // comes first in the list.
    ASSERT_TRUE(SaveKeptTest(DiscardedFolder(Results()), discarded.test,
                             QDateTime(QDate(2026, 12, 17), QTime(9, minute++))));

    KeptTestsDialog history(Results(), boxes_, &window);
    ASSERT_TRUE(WaitFor([&] { return history.Complete(); }));
    // The count is 30 + 30 + 29 trials; classes 0 to 2 reach 9 of 9 only with the discarded test's
    // answers.
    EXPECT_EQ(WithoutUnitGlue(history.lab_Wszystkie->text()).toStdString(),
              "Na podstawie wszystkich Twoich testów (89 prób): różnicę wykazano do 96 kb/s (MP3)");
    EXPECT_TRUE(history.lab_Wszystkie->toolTip().contains(QStringLiteral("najwyżej 5")));
    // The mark comes from the pooled tests, so it is there even while the chart has no points.
    ASSERT_EQ(history.chart->Marks().size(), 1U);
    EXPECT_EQ(history.chart->Marks()[0].shownUpTo, 2);
    EXPECT_EQ(history.list->horizontalHeaderItem(4)->text(), QStringLiteral("Wykazane do"));

    // Newest first: the discarded one, greyed, with nothing to show.
    ASSERT_EQ(history.list->rowCount(), 3);
    history.Choose(0);
    EXPECT_TRUE(history.Tests()[0].test.record.discarded);
    EXPECT_EQ(history.list->item(0, 4)->text(), QStringLiteral("odrzucony"));
    EXPECT_EQ(history.list->item(0, 0)->foreground().color(),
              history.palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_TRUE(history.lab_Werdykt->text().startsWith(QStringLiteral("Test odrzucony")));
    EXPECT_FALSE(history.showButton->isEnabled());
    EXPECT_TRUE(history.chart->Points().empty()) << "no test claims a threshold of its own";

    boxes_.answers = {0};  // "Usuń"
    // The discarded test's 29 trials leave the pool with its file: 60 remain and, with 6 right a
    // class, the sentence and the mark take the threshold back.
    EXPECT_TRUE(history.RemoveChosen());
    EXPECT_TRUE(boxes_.boxes.back().text.contains(QStringLiteral("dowód")));
    EXPECT_TRUE(KeptTestFiles(DiscardedFolder(Results())).empty());
    EXPECT_EQ(WithoutUnitGlue(history.lab_Wszystkie->text()).toStdString(),
              "Na podstawie wszystkich Twoich testów (60 prób): różnicy jeszcze nie wykazano");
    EXPECT_TRUE(history.chart->Marks().empty());
}

// A test's own page keeps its verdict and adds what every test together
// shows, only when that differs.
TEST_F(KeptHistoryTest, ATestsPageSaysWhatAllTestsShowWhenItDiffers) {
    Tf_MainForm& window = StartWithASet();
    int minute = 0;
    std::vector<StoredTest> kept;
    for (const char* started :
         {"2026-12-01T09:00:00+01:00", "2026-12-02T09:00:00+01:00", "2026-12-03T09:00:00+01:00"}) {
        kept.push_back(ShortTest(started));
        Save(kept.back(), QDateTime(QDate(2026, 12, 17), QTime(9, minute++)));
    }
    // Three tests of 30 trials. Class 2, shown only by all of them together, is what differs from
    // this test's own verdict, which names no threshold.
    const QString beside =
        QStringLiteral("Wszystkie Twoje testy razem (90 prób) wykazały różnicę do 96 kb/s (MP3).");
    window.ShowKeptTest(kept.back().test);
    const QLabel* sentence = Named<QLabel>(window, "lab_Werdykt");
    ASSERT_TRUE(WaitFor([&] { return WithoutUnitGlue(sentence->text()).endsWith(beside); }))
        << sentence->text().toStdString();
    EXPECT_TRUE(WithoutUnitGlue(sentence->text())
                    .startsWith(WithoutUnitGlue(ui::KeepUnitsWhole(
                        VerdictSentence(kept.back().test.verdict, QLocale().decimalPoint())))))
        << "its own verdict first";

    // A test that claims what the history shows gets nothing more.
    std::array<int, ClassCount> right{};
    // 5 of 5 in classes 0 to 2 gives a threshold of 2 by itself, the same as the pooled tests
    // show: 14 of 14 there with this one added.
    right[0] = right[1] = right[2] = 5;
    KeptTest agreeing = TestWithRight(5, right);
    agreeing.record.started = "2026-12-04T09:00:00+01:00";
    ASSERT_EQ(agreeing.verdict.heardUpTo, 2);
    Save({QString(), agreeing}, QDateTime(QDate(2026, 12, 17), QTime(9, minute++)));
    window.ShowKeptTest(agreeing);
    const QString own = sentence->text();
    // A condition that never holds makes WaitFor use up its time, so a sentence added after `own`
    // was read would still be caught. Its result says nothing here.
    WaitFor([] { return false; }, 1);
    EXPECT_EQ(sentence->text(), own);
}

// Under the chart each test's date, or its time after a test of the same
// day, as many as fit side by side.
TEST(ThresholdChartAxis, LabelsEachPointByDateOrByTimeOnTheSameDayWithoutOverlapping) {
    const auto at = [](int day, int hour, int minute) {
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
    };
    // 6 for each character makes a date 60 wide and a time 30, so the expected places can be
    // worked out by hand.
    const auto width = [](const QString& text) { return 6 * static_cast<int>(text.size()); };
    struct Case {
        const char* what;
        std::vector<QDateTime> when;
        std::vector<int> xs;
        std::vector<AxisLabel> expected;
    };
    // Labels are centred on their x. In the first case the date at 60 would span 30 to 90 and
    // start left of 50, so it moves to 80; the one at 600 would end at 630 and moves to 570. In
    // the crowded case the first label ends at 130, so the second, starting at 100, is dropped;
    // the third fits from 170 to 230; the fourth would begin exactly at 230 and is dropped too,
    // touching being too close.
    const Case cases[] = {
        {"two days, each moved in from an end",
         {at(1, 9, 0), at(15, 10, 30)},
         {60, 600},
         {{80, QStringLiteral("01.12.2026")}, {570, QStringLiteral("15.12.2026")}}},
        {"one day",
         {at(16, 16, 44), at(16, 17, 5), at(17, 8, 0)},
         {100, 300, 500},
         {{100, QStringLiteral("16.12.2026")},
          {300, QStringLiteral("17:05")},
          {500, QStringLiteral("17.12.2026")}}},
        {"crowded",
         {at(1, 9, 0), at(2, 9, 0), at(3, 9, 0), at(4, 9, 0)},
         {100, 130, 200, 260},
         {{100, QStringLiteral("01.12.2026")}, {200, QStringLiteral("03.12.2026")}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AxisLabels(c.when, c.xs, 50, 600, width), c.expected) << c.what;
    }
}

TEST_F(KeptHistoryTest, AnOpenedTestSaysWhenItWasTakenAndWithWhichRecordings) {
    Tf_MainForm& window = StartWithASet();
    StoredTest stored = Kept("2026-12-15T10:20:00+01:00", 3);
    // One trial of the 50 gets another set: the header names each set once, in the order they
    // first occur. The name looks like a tag and has to come through as typed, hence the plain
    // text format checked below; by default a QLabel guesses whether its text is rich.
    stored.test.record.trials[1].set = "Jazz <b>";
    window.ShowKeptTest(SummarizeRecord(stored.test.record));
    const QString header = Named<QLabel>(window, "Label7")->text();
    EXPECT_TRUE(header.startsWith(QStringLiteral("  Test z ")));
    EXPECT_TRUE(header.endsWith(QStringLiteral(", nagrania: Pop, Jazz <b>")));
    EXPECT_EQ(Named<QLabel>(window, "Label7")->textFormat(), Qt::PlainText);
}

}  // namespace
}  // namespace tonarik::app::testing
