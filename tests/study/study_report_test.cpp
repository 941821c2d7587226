// A study's report: per class the listeners shown against what guessing
// alone gives among that many, the walk up the ladder, rates whose
// uncertainty comes from drawing listeners, and the thresholds.

#include "study/study_report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "study/study_text.h"
#include "study/study_words.h"
#include "tests/study/study_results.h"
#include "tests/support/temp_folder.h"

namespace tonarik::study {
namespace {

using testing::Keep;
using testing::ListenerTest;
using testing::SmallStudy;

TEST(StudyReport, BinomialTailIsExact) {
    const double q = 1.0 / 32.0;
    const struct {
        int at;
        int count;
        double chance;
        double tail;
    } cases[] = {
        {0, 4, q, 1.0},
        {1, 4, q, 1.0 - std::pow(1.0 - q, 4)},
        {3, 4, q, 4 * std::pow(q, 3) * (1 - q) + std::pow(q, 4)},
        {5, 4, q, 0.0},
        {1, 4, 0.0, 0.0},
        {6, 10, 0.5, 386.0 / 1024.0},
        {1, 2000, 1e-12, 2000e-12},
    };
    for (const auto& given : cases) {
        EXPECT_NEAR(BinomialTail(given.at, given.count, given.chance), given.tail,
                    1e-12 * std::max(given.tail, 1e-3))
            << given.at << " of " << given.count;
    }
}

// Four listeners of a 5-trial test (5 of 5 is the only score that passes,
// by chance 1/32): shown up to the third class, the second, the first and
// none; all of them 2 of 5 in the FLAC control.
StudyReport FourListeners() {
    const Study study = SmallStudy();
    const tonarik::testing::TempFolder folder;
    Keep(folder.Path() / "a.json", ListenerTest(study, "a", {5, 5, 5, 0, 1, 2, 3, 4, 0, 2}));
    Keep(folder.Path() / "b.json", ListenerTest(study, "b", {5, 5, 0, 5, 5, 5, 5, 5, 5, 2}));
    Keep(folder.Path() / "c.json", ListenerTest(study, "c", {5, 4, 5, 5, 0, 0, 0, 0, 0, 2}));
    Keep(folder.Path() / "d.json", ListenerTest(study, "d", {4, 5, 5, 5, 5, 5, 5, 5, 5, 2}));
    return ReportOf(study, PoolStudy(study, folder.Path()));
}

TEST(StudyReport, CountsListenersShownAgainstWhatGuessingAloneGivesThem) {
    const StudyReport report = FourListeners();
    ASSERT_EQ(report.listeners, 4);
    EXPECT_EQ(report.trials, 200);
    ASSERT_EQ(report.classes.size(), 10U);
    // Guessing passes one class with 1/32, the walk's k-th class with
    // (1/32)^k; among four listeners:
    const double q = 1.0 / 32.0;
    const auto atLeast = [](int k, double chance) {
        double tail = 0.0;
        for (int i = k; i <= 4; ++i) {
            tail += std::tgamma(5.0) / (std::tgamma(i + 1.0) * std::tgamma(5.0 - i)) *
                    std::pow(chance, i) * std::pow(1 - chance, 4 - i);
        }
        return tail;
    };
    const struct {
        int shown;
        double chance;
        int guessingAtMost;
        bool beyond;
    } expected[] = {
        // a, b, c; guessing gives one or more with 0.119, two with 0.0056
        {3, q, 1, true},
        {2, q * q, 0, true},           // a, b (c's walk ended at 040)
        {1, q * q * q, 0, true},       // a
        {0, q * q * q * q, 0, false},  // the walk ends: b's 064 failed
        {0, std::pow(q, 5), 0, false},
    };
    for (std::size_t c = 0; c < std::size(expected); ++c) {
        const StudyClassRow& row = report.classes[c];
        EXPECT_EQ(row.listenersShown, expected[c].shown) << c;
        EXPECT_DOUBLE_EQ(row.guessingChance, expected[c].chance) << c;
        EXPECT_NEAR(row.p, atLeast(expected[c].shown, expected[c].chance), 1e-15) << c;
        EXPECT_EQ(row.guessingAtMost, expected[c].guessingAtMost) << c;
        EXPECT_EQ(row.beyondGuessing, expected[c].beyond) << c;
    }
    EXPECT_EQ(report.shownUpTo, 2);
    EXPECT_EQ(report.classes.back().listenersShown, 0);
    EXPECT_DOUBLE_EQ(report.classes.back().guessingChance, q);
    EXPECT_EQ(report.thresholds, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(StudyReport, PoolsRatesOverListenersAndDrawsListenersNotTrials) {
    const StudyReport report = FourListeners();
    const StudyClassRow& first = report.classes[0];
    EXPECT_EQ(first.trials, 20);
    EXPECT_EQ(first.right, 19);
    EXPECT_DOUBLE_EQ(*first.rate, 0.95);
    // Drawing four listeners gives 16/20 (d four times) at worst.
    EXPECT_GE(*first.rateLow, 0.8);
    EXPECT_LE(*first.rateLow, 0.95);
    EXPECT_DOUBLE_EQ(*first.rateHigh, 1.0);
    // Every listener 2 of 5 in the FLAC control: however listeners are
    // drawn, 40 %. Drawing trials would spread it.
    const StudyClassRow& flac = report.classes.back();
    EXPECT_DOUBLE_EQ(*flac.rate, 0.4);
    EXPECT_DOUBLE_EQ(*flac.rateLow, 0.4);
    EXPECT_DOUBLE_EQ(*flac.rateHigh, 0.4);
    // One folder, one report.
    EXPECT_EQ(FourListeners().classes[4].rateLow, report.classes[4].rateLow);
}

TEST(StudyReport, SaysItsFirstLineInTheFormProgramsRead) {
    StudyReport report = FourListeners();
    report.pool.rejected.push_back({"x.json", Rejection::Unreadable});
    EXPECT_EQ(PooledLine(report),
              QStringLiteral("badanie Czy słychać MP3?: słuchaczy: 4, prób: 200, "
                             "odrzuconych plików: 1"));
    EXPECT_TRUE(ReportText(report).startsWith(PooledLine(report) + u'\n'));
}

TEST(StudyReport, PoolsNoSearchCountsAndNothingOfNoListener) {
    Study study = SmallStudy();
    study.settings.thresholdSearch = true;
    const StudyReport none = ReportOf(study, {});
    EXPECT_EQ(none.listeners, 0);
    EXPECT_FALSE(none.shownUpTo);
    EXPECT_FALSE(none.classes[0].rate);
    EXPECT_FALSE(none.classes[0].beyondGuessing);
    EXPECT_FALSE(SearchNote(none).isEmpty());
    EXPECT_TRUE(SearchNote(ReportOf(SmallStudy(), {})).isEmpty());
}

}  // namespace
}  // namespace tonarik::study
