/*
 * Checks what the results view says of tests built in memory: the recordings' shares in a class's
 * hint, the kind of introduction, and the closing words of a free comparison. The tests share one
 * path: TestWithRight or SearchHearingTo builds a kept test, its record is altered where the case
 * needs it, and ViewOf turns it into the texts compared. A record whose way of running has changed
 * goes through SummarizeRecord again, so that its summary is made from the changed trials.
 */
#include "results/results_view.h"

#include <gtest/gtest.h>

#include "results/csv_file.h"
#include "results/result_words.h"
#include "tests/support/kept_fixtures.h"

namespace tonarik::app::testing {
namespace {

TEST(ResultsView, GivesEachRecordingsShareInAClassPlayedFromMoreThanOne) {
    std::array<int, ClassCount> right{};
    right.fill(5);
    KeptTest test = TestWithRight(10, right);  // right in the first 5 of each class
    for (TrialRecord& trial : test.record.trials) {
        trial.set = trial.step % 2 == 0 ? "Jazz" : "Pop";
    }
    const ResultsView view = ViewOf(SummarizeRecord(test.record), QStringLiteral(","), true);
    // 032 kb/s: steps 1-10, right in steps 1-5: Pop 1,3,5 (3 right of 5), Jazz 2,4 (2 of 5).
    EXPECT_TRUE(view.rows[0].hint.contains(QStringLiteral("\nPop: 3 z 5, Jazz: 2 z 5")))
        << view.rows[0].hint.toStdString();

    // One recording: nothing to split.
    const ResultsView one = ViewOf(TestWithRight(10, right), QStringLiteral(","), true);
    // The same scores without the second recording: the hint must leave out the split, not give a
    // single share.
    EXPECT_FALSE(one.rows[0].hint.contains(QStringLiteral("Pop: ")));
    EXPECT_EQ(one.header, QStringLiteral("  Test zakończony - Gratuluję cierpliwości !!!"));
}

// The page's introduction tells how the results came about.
TEST(ResultsView, IntroducesAFixedTestASearchAndAnInterruptedTestEachAsItWent) {
    std::array<int, ClassCount> right{};
    right.fill(3);
    TestRecord interrupted = TestWithRight(5, right).record;
    // Five trials in each of ten classes make 50; the first 12 are two whole classes and two
    // trials of the third.
    interrupted.trials.resize(12);
    interrupted.interrupted = true;
    const struct {
        const char* what;
        KeptTest test;
        ResultsIntro intro;
    } cases[] = {
        {"fixed", TestWithRight(5, right), ResultsIntro::FixedTest},
        {"search", SearchHearingTo(20, 3), ResultsIntro::Search},
        {"interrupted", SummarizeRecord(interrupted), ResultsIntro::Interrupted},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ViewOf(c.test, QStringLiteral(","), false).intro, c.intro) << c.what;
    }
}

// Wherever a test is shown or saved, a free comparison says so; a sequence
// reads as it always did.
TEST(ResultsView, SaysWhereverTheTestIsShownThatItsTrialsWereFreeComparisons) {
    std::array<int, ClassCount> right{};
    right.fill(3);
    for (const bool free : {false, true}) {
        TestRecord record = TestWithRight(5, right).record;
        if (free) {
            record.presentation = Presentation::Free;
            for (TrialRecord& trial : record.trials) {
                trial.listening = FreeListening{2, 7.5, std::nullopt};
            }
        }
        const KeptTest test = SummarizeRecord(record);
        const QString sentence = ViewOf(test, QStringLiteral(","), true).sentence;
        // Comparing with the flag checks both ways: the words must be there for a free comparison
        // and missing for a sequence.
        EXPECT_EQ(sentence.endsWith(QStringLiteral(" Próby: porównanie swobodne.")), free)
            << sentence.toStdString();
        EXPECT_EQ(ModeInWords(test.record),
                  free ? QStringLiteral("stały, porównanie swobodne") : QStringLiteral("stały"));
        const QByteArray csv = TestToCsv(test);
        EXPECT_EQ(csv.contains("\"sposób\";\"stały, porównanie swobodne\""), free);
    }
}

}  // namespace
}  // namespace tonarik::app::testing
