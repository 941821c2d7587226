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

TEST(ChanceOfAtMostByIgnoring, IsTheExactBinomialLowerTailOfAQuarter) {
    struct Case {
        int trials;
        int right;
        double p;
    };
    const Case cases[] = {
        {10, 0, 0.056313514709472656},   {11, 0, 0.04223513603210449},
        {20, 1, 0.024312624865160615},   {20, 2, 0.09126043246487825},
        {100, 15, 0.011083267507460144}, {5, 5, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ChanceOfAtMostByIgnoring(c.right, c.trials), c.p, c.p * 1e-12)
            << c.right << " of " << c.trials;
    }
}

// The marks of the ten rows, 032 kb/s first, as one string.
std::string Marks(const TestVerdict& verdict) {
    std::string marks;
    for (const ClassVerdictRow& row : verdict.classes) {
        marks += VerdictMark(row.verdict) + " ";
    }
    return marks;
}

// The walk from 032 kb/s up claims only what it reached; what lies above
// the first class not heard is reported in brackets, never as heard.
TEST(JudgeTest, ClaimsOnlyTheClassesTheWalkFromTheLowestBitRateReaches) {
    struct Case {
        const char* what;
        int trials;
        std::array<int, ClassCount> right;
        std::optional<int> heardUpTo;
        const char* marks;
        bool controlWarning;
    };
    const Case cases[] = {
        {"heard up to 128 kb/s",
         10,
         {10, 10, 9, 9, 5, 5, 5, 5, 5, 5},
         3,
         "✔ ✔ ✔ ✔ – – – – – – ",
         false},
        {"one slip at 064 kb/s",
         5,
         {5, 4, 5, 5, 5, 5, 5, 5, 5, 2},
         0,
         "✔ – (✔) (✔) (✔) (✔) (✔) (✔) (✔) – ",
         false},
        {"032 kb/s missed, the rest perfect",
         10,
         {5, 10, 10, 10, 10, 10, 10, 10, 10, 5},
         std::nullopt,
         "– (✔) (✔) (✔) (✔) (✔) (✔) (✔) (✔) – ",
         false},
        {"a gap, then a lucky class",
         10,
         {10, 10, 4, 5, 10, 5, 5, 5, 5, 5},
         1,
         "✔ ✔ – – (✔) – – – – – ",
         false},
        {"every MP3 heard", 10, {9, 9, 9, 9, 9, 9, 9, 9, 9, 5}, 8, "✔ ✔ ✔ ✔ ✔ ✔ ✔ ✔ ✔ – ", false},
        {"always '='",
         10,
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         std::nullopt,
         "– – – – – – – – – – ",
         false},
        {"lucky in FLAC keeps its own verdict",
         10,
         {10, 10, 10, 10, 5, 5, 5, 5, 5, 9},
         3,
         "✔ ✔ ✔ ✔ – – – – – ✔ ",
         true},
        {"N = 3", 3, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, std::nullopt, "? ? ? ? ? ? ? ? ? ? ", false},
    };
    for (const Case& c : cases) {
        const TestVerdict verdict = JudgeTest(Rows(c.trials, c.right));
        EXPECT_EQ(verdict.heardUpTo, c.heardUpTo) << c.what;
        EXPECT_EQ(Marks(verdict), c.marks) << c.what;
        EXPECT_EQ(verdict.controlWarning, c.controlWarning) << c.what;
        EXPECT_EQ(verdict.tooFewTrials, c.trials < 5) << c.what;
    }
}

TEST(JudgeTest, GivesEachClassItsCountsPAndWhetherItPointsTheWrongWay) {
    const TestVerdict verdict = JudgeTest(Rows(20, {20, 19, 1, 2, 0, 10, 10, 10, 10, 10}));
    EXPECT_EQ(verdict.classes[1].right, 19);
    EXPECT_EQ(verdict.classes[1].trials, 20);
    EXPECT_DOUBLE_EQ(verdict.classes[1].p, 20.0 / 1048576.0 + 1.0 / 1048576.0);
    const bool belowChance[] = {false, false, true, false, true, false, false, false, false, false};
    for (std::size_t i = 0; i < verdict.classes.size(); ++i) {
        EXPECT_EQ(verdict.classes[i].belowChance, belowChance[i]) << i;
    }
}

TEST(VerdictSentence, SaysWhereTheWalkStoppedAndNeverDeniesAGoodClass) {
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
         "Różnicę względem oryginału słyszysz wiarygodnie do 128 kb/s włącznie; przy 160 kb/s "
         "tego nie wykazano, więc wyższych jakości ten test nie rozstrzyga."},
        {"one slip at 064 kb/s",
         5,
         {5, 4, 5, 5, 5, 5, 5, 5, 5, 2},
         "Różnicę względem oryginału słyszysz wiarygodnie do 032 kb/s włącznie; przy 064 kb/s "
         "tego nie wykazano, więc wyższych jakości ten test nie rozstrzyga. Dobre wyniki przy "
         "096–320 kb/s mogą być przypadkiem; rozstrzygnie to więcej prób na każdą jakość."},
        {"032 kb/s missed, a lucky 192 kb/s",
         10,
         {5, 5, 5, 5, 5, 10, 5, 5, 5, 5},
         "Nie wykazano, że słyszysz różnicę względem oryginału już przy 032 kb/s, więc wyższych "
         "jakości ten test nie rozstrzyga. Dobre wyniki przy 192 kb/s mogą być przypadkiem; "
         "rozstrzygnie to więcej prób na każdą jakość."},
        {"stopped at the last MP3 class",
         10,
         {10, 10, 10, 10, 10, 10, 10, 10, 5, 5},
         "Różnicę względem oryginału słyszysz wiarygodnie do 256 kb/s włącznie; przy 320 kb/s "
         "tego nie wykazano."},
        {"every MP3",
         10,
         {9, 9, 9, 9, 9, 9, 9, 9, 9, 5},
         "Różnicę względem oryginału słyszysz wiarygodnie we wszystkich plikach MP3, aż do "
         "320 kb/s włącznie."},
        {"always '='",
         10,
         {5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         "Nie wykazano, że słyszysz różnicę względem oryginału już przy 032 kb/s, więc wyższych "
         "jakości ten test nie rozstrzyga."},
        {"the wrong way round",
         20,
         {0, 1, 10, 10, 10, 10, 10, 10, 10, 10},
         "Nie wykazano, że słyszysz różnicę względem oryginału już przy 032 kb/s, więc wyższych "
         "jakości ten test nie rozstrzyga. Przy 032–064 kb/s trafiałeś(aś) wyraźnie rzadziej "
         "niż przy zgadywaniu: odpowiedzi zależą od dźwięku, ale wskazują odwrotnie (zamienione "
         "A i B albo wybierany plik skompresowany)."},
        {"N = 3",
         3,
         {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         "Przy mniej niż 5 próbach na każdą jakość nie da się wiarygodnie stwierdzić, czy "
         "słyszysz różnicę. Ustaw co najmniej 5 prób na każdą jakość, a najlepiej 10 lub "
         "więcej."},
        {"lucky in FLAC",
         10,
         {10, 10, 10, 10, 10, 10, 10, 10, 10, 9},
         "Różnicę względem oryginału słyszysz wiarygodnie we wszystkich plikach MP3, aż do "
         "320 kb/s włącznie. Uwaga: w próbach FLAC, identycznych z oryginałem, trafiałeś(aś) "
         "częściej, niż pozwala przypadek – to szczęście w zgadywaniu albo wskazówka "
         "niezwiązana z kompresją. Warto powtórzyć test."},
    };
    for (const Case& c : cases) {
        const std::string sentence = VerdictSentence(JudgeTest(Rows(c.trials, c.right)));
        EXPECT_EQ(sentence, c.sentence) << c.what;
        EXPECT_EQ(sentence.find("nie odbiegają od zgadywania"), std::string::npos) << c.what;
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
        {{5, 5, 0.03125, Verdict::NotClaimed},
         "5 z 5 trafnych, p = 0,031\nSam ten wynik wskazywałby różnicę słyszalną, ale niższej "
         "jakości nie odróżniłeś(aś) od oryginału: może to być szczęście albo tamto pudło było "
         "chwilą nieuwagi. Rozstrzygnie to więcej prób na każdą jakość."},
        {{5, 10, 0.623046875, Verdict::NotShown},
         "5 z 10 trafnych, p = 0,623\nWynik nie odbiega od zgadywania; potrzeba co najmniej 9 "
         "trafnych z 10."},
        {{3, 3, 0.125, Verdict::TooFewTrials},
         "3 z 3 trafnych, p = 0,125\nZa mało prób, by to rozstrzygnąć: potrzeba co najmniej 5 "
         "prób na każdą jakość."},
        {{0, 20, 1.0, Verdict::NotShown, true},
         "0 z 20 trafnych, p = 1,000\nNie wykazano różnicy słyszalnej; potrzeba co najmniej 15 "
         "trafnych z 20.\nTrafień wyraźnie mniej niż przy zgadywaniu: odpowiedzi zależą od "
         "dźwięku, ale wskazują odwrotnie (zamienione A i B albo wybierany plik "
         "skompresowany)."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassHint(c.row, ","), c.hint);
    }
}

// The p beside a verdict must never read as the other verdict.
TEST(PValueText, ShowsEnoughDigitsNeverToContradictTheVerdict) {
    struct Case {
        double p;
        const char* text;
    };
    const Case cases[] = {
        {0.03125, "p = 0.031"},
        {ChanceOfAtLeast(44, 73), "p = 0.0503"},
        {ChanceOfAtLeast(56, 95), "p = 0.0501"},
        {0.04996, "p = 0.04996"},
        {0.0546875, "p = 0.055"},
        {0.9999, "p = 1.000"},
        {0.0005, "p = 0.001"},
        {7.9e-31, "p < 0.001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PValueText(c.p, "."), c.text) << c.p;
    }
}

}  // namespace
}  // namespace tonarik
