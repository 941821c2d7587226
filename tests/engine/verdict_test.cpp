#include "engine/verdict.h"
#include "engine/verdict_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace tonarik {
namespace {

TEST(ChanceOfAtLeast, IsTheExactBinomialTailOfAHalf) {
    struct Case {
        int trials;
        int right;
        double p;
    };
    // Checked against exact fractions.
    const Case cases[] = {
        {3, 0, 1.0},
        {3, 2, 0.5},
        {3, 3, 0.125},
        {5, 0, 1.0},
        {5, 4, 0.1875},
        {5, 5, 0.03125},
        {10, 8, 0.0546875},
        {10, 9, 0.0107421875},
        {10, 10, 0.0009765625},
        {20, 14, 0.057659149169921875},
        {20, 15, 0.020694732666015625},
        {100, 0, 1.0},
        {100, 50, 0.5397946186935894},
        {100, 58, 0.06660530960360667},
        {100, 59, 0.04431304005703379},
        {100, 100, 7.888609052210118e-31},
        {5, 6, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ChanceOfAtLeast(c.right, c.trials), c.p, c.p * 1e-12)
            << c.right << " of " << c.trials;
    }
}

TEST(MinimumRightToHear, IsTheFewestRightAnswersWithPAtMostFivePercent) {
    struct Case {
        int trials;
        std::optional<int> right;
    };
    const Case cases[] = {
        {3, std::nullopt}, {4, std::nullopt}, {5, 5}, {10, 9}, {20, 15}, {100, 59},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MinimumRightToHear(c.trials), c.right) << c.trials << " trials";
    }
}

// Rows with `right[i]` right answers of `trials` in class i.
std::array<ClassSummary, ClassCount> Rows(int trials, const std::array<int, ClassCount>& right) {
    std::array<ClassSummary, ClassCount> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].trials = trials;
        rows[i].correct = right[i];
    }
    return rows;
}

TEST(JudgeTest, WalksUpFromTheLowestBitRateToTheFirstClassNotHeard) {
    struct Case {
        const char* what;
        int trials;
        std::array<int, ClassCount> right;
        std::optional<int> heardUpTo;
        bool controlWarning;
        bool tooFewTrials;
    };
    const Case cases[] = {
        {"heard up to 128 kb/s", 10, {10, 10, 9, 9, 5, 5, 5, 5, 5, 5}, 3, false, false},
        {"a gap stops the walk", 10, {10, 10, 4, 10, 10, 10, 10, 10, 10, 5}, 1, false, false},
        {"every MP3 heard", 10, {9, 9, 9, 9, 9, 9, 9, 9, 9, 5}, 8, false, false},
        {"nothing heard", 10, {8, 10, 10, 10, 10, 10, 10, 10, 10, 5}, std::nullopt, false, false},
        {"always '='", 10, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, std::nullopt, false, false},
        {"lucky in FLAC", 10, {10, 10, 10, 10, 5, 5, 5, 5, 5, 9}, 3, true, false},
        {"perfect with N = 5", 5, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 8, true, false},
        {"N = 3", 3, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        const TestVerdict verdict = JudgeTest(Rows(c.trials, c.right));
        EXPECT_EQ(verdict.heardUpTo, c.heardUpTo) << c.what;
        EXPECT_EQ(verdict.controlWarning, c.controlWarning) << c.what;
        EXPECT_EQ(verdict.tooFewTrials, c.tooFewTrials) << c.what;
    }
}

TEST(JudgeTest, GivesEachClassItsCountsPAndVerdict) {
    const TestVerdict verdict = JudgeTest(Rows(10, {10, 9, 8, 0, 5, 5, 5, 5, 5, 5}));
    EXPECT_EQ(verdict.classes[0].verdict, Verdict::Heard);
    EXPECT_EQ(verdict.classes[1].verdict, Verdict::Heard);
    EXPECT_EQ(verdict.classes[2].verdict, Verdict::NotShown);
    EXPECT_EQ(verdict.classes[3].verdict, Verdict::NotShown);
    EXPECT_EQ(verdict.classes[1].right, 9);
    EXPECT_EQ(verdict.classes[1].trials, 10);
    EXPECT_DOUBLE_EQ(verdict.classes[1].p, 0.0107421875);
    EXPECT_EQ(JudgeTest(Rows(4, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4})).classes[0].verdict,
              Verdict::TooFewTrials);
}

TEST(VerdictSentence, AnswersTheQuestionForEachKindOfTest) {
    struct Case {
        const char* what;
        int trials;
        std::array<int, ClassCount> right;
        const char* sentence;
    };
    const Case cases[] = {
        {"heard up to 128 kb/s",
         10,
         {10, 10, 9, 9, 5, 5, 5, 5, 5, 5},
         "Różnicę względem oryginału słyszysz wiarygodnie do 128 kb/s włącznie; od 160 kb/s "
         "Twoje odpowiedzi nie odbiegają od zgadywania."},
        {"only 32 kb/s",
         10,
         {10, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         "Różnicę względem oryginału słyszysz wiarygodnie do 32 kb/s włącznie; od 64 kb/s "
         "Twoje odpowiedzi nie odbiegają od zgadywania."},
        {"every MP3",
         10,
         {9, 9, 9, 9, 9, 9, 9, 9, 9, 5},
         "Różnicę względem oryginału słyszysz wiarygodnie we wszystkich plikach MP3, aż do "
         "320 kb/s włącznie."},
        {"none",
         10,
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         "Nie wykazano, że słyszysz różnicę względem oryginału: już przy 32 kb/s Twoje "
         "odpowiedzi nie odbiegają od zgadywania."},
        {"N = 3",
         3,
         {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         "Przy mniej niż 5 próbach na jakość nie da się wiarygodnie stwierdzić, czy słyszysz "
         "różnicę. Ustaw co najmniej 5 prób na jakość, a najlepiej 10 lub więcej."},
        {"lucky in FLAC",
         5,
         {5, 4, 5, 5, 5, 5, 5, 5, 5, 5},
         "Różnicę względem oryginału słyszysz wiarygodnie do 32 kb/s włącznie; od 64 kb/s "
         "Twoje odpowiedzi nie odbiegają od zgadywania. Uwaga: w próbach FLAC, identycznych z "
         "oryginałem, trafiałeś(aś) częściej, niż pozwala przypadek – to szczęście w "
         "zgadywaniu albo wskazówka niezwiązana z kompresją. Warto powtórzyć test."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerdictSentence(JudgeTest(Rows(c.trials, c.right))), c.sentence) << c.what;
    }
}

TEST(ClassHint, SaysTheCountsThePAndWhatTheyMean) {
    struct Case {
        ClassVerdictRow row;
        const char* hint;
    };
    const Case cases[] = {
        {{9, 10, 0.0107421875, Verdict::Heard},
         "9 z 10 trafnych, p = 0,011\nRóżnica słyszalna: zgadując, tak dobry wynik osiąga się "
         "rzadziej niż raz na 20 testów."},
        {{5, 10, 0.623046875, Verdict::NotShown},
         "5 z 10 trafnych, p = 0,623\nWynik nie odbiega od zgadywania; potrzeba co najmniej 9 "
         "trafnych z 10."},
        {{3, 3, 0.125, Verdict::TooFewTrials},
         "3 z 3 trafnych, p = 0,125\nZa mało prób, by to rozstrzygnąć: potrzeba co najmniej 5 "
         "prób na jakość."},
        {{100, 100, 7.9e-31, Verdict::Heard},
         "100 z 100 trafnych, p < 0,001\nRóżnica słyszalna: zgadując, tak dobry wynik osiąga "
         "się rzadziej niż raz na 20 testów."},
        {{0, 5, 1.0, Verdict::NotShown},
         "0 z 5 trafnych, p = 1,000\nWynik nie odbiega od zgadywania; potrzeba co najmniej 5 "
         "trafnych z 5."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassHint(c.row, ","), c.hint);
    }
    EXPECT_EQ(PValueText(0.03125, "."), "p = 0.031");
}

}  // namespace
}  // namespace tonarik
