/*
 * Checks how a matrix of right and wrong answers becomes one summary row per class. Each test
 * fills a matrix by hand, passes it through SummarizeResults and compares the counts, captions and
 * pass marks of the rows that come back. The second test shortens some rows first, as an
 * interrupted test would leave them.
 */
#include "engine/results_summary.h"

#include <gtest/gtest.h>

namespace tonarik {
namespace {

// The first `correct` cells of the chosen row are 1 and every other cell is 0. `correct` must not
// exceed `trialsPerClass`, as the indexing checks no bounds.
ResultMatrix MatrixWithRow(int trialsPerClass, int classIndex, int correct) {
    ResultMatrix results(ClassCount, std::vector<int>(static_cast<std::size_t>(trialsPerClass), 0));
    for (int i = 0; i < correct; ++i) {
        results[static_cast<std::size_t>(classIndex)][static_cast<std::size_t>(i)] = 1;
    }
    return results;
}

TEST(SummarizeResults, RoundsTheCaptionDownAndColoursByTheExactShare) {
    struct Case {
        int trialsPerClass;
        int correct;
        std::string caption;
        bool passed;
    };
    // 2 of 3 is 66.67 % and reads 66%; 2 of 4 is exactly half and still passes.
    const Case cases[] = {
        {5, 3, "60%", true},  {5, 2, "40%", false},    {4, 2, "50%", true},
        {3, 2, "66%", true},  {3, 1, "33%", false},    {3, 0, "0%", false},
        {3, 3, "100%", true}, {100, 49, "49%", false}, {7, 4, "57%", true},
    };
    for (const Case& c : cases) {
        const auto rows =
            SummarizeResults(MatrixWithRow(c.trialsPerClass, 4, c.correct), Codec::Mp3);
        const ClassSummary& row = rows[4];
        EXPECT_EQ(row.correct, c.correct);
        EXPECT_EQ(row.trials, c.trialsPerClass);
        EXPECT_EQ(row.caption, c.caption) << c.correct << " of " << c.trialsPerClass;
        EXPECT_EQ(row.passed, c.passed) << c.correct << " of " << c.trialsPerClass;
    }
}

TEST(SummarizeResults, ListsTheClassesInOrderEachOutOfTheTrialsItWasGiven) {
    ResultMatrix results = MatrixWithRow(5, 9, 5);
    // Interrupted: 4 of 5 answered in 064 kb/s, none from 096 kb/s on but
    // the FLAC trials.
    results[1] = {1, 1, 1, 1};
    for (std::size_t c = 2; c < 9; ++c) {
        results[c].clear();
    }
    const auto rows = SummarizeResults(results, Codec::Mp3);
    EXPECT_EQ(rows.front().label, "032 kb/s");
    EXPECT_EQ(rows.back().label, "FLAC");
    EXPECT_EQ(rows.back().correct, 5);
    EXPECT_EQ(rows.front().correct, 0);
    EXPECT_EQ(rows.front().caption, "0%");
    EXPECT_EQ(rows[1].trials, 4);
    EXPECT_EQ(rows[1].caption, "100%");
    EXPECT_EQ(rows[2].trials, 0);
    // A class without trials must not pass, though 0 right of 0 would satisfy a bare "twice the
    // right answers reach the trials".
    EXPECT_FALSE(rows[2].passed);
}

}  // namespace
}  // namespace tonarik
