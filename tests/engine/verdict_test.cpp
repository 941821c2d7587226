#include "engine/verdict.h"
#include "engine/plan_design.h"
#include "engine/search_verdict.h"
#include "engine/threshold_search.h"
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

// The marks of the ten rows, 032 kb/s first, as one string.
std::string Marks(const TestVerdict& verdict) {
    std::string marks;
    for (int i = 0; i < ClassCount; ++i) {
        marks += ClassMark(verdict, i) + " ";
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
         "✔ – ○ ○ ○ ○ ○ ○ ○ – ",
         false},
        {"032 kb/s missed, the rest perfect",
         10,
         {5, 10, 10, 10, 10, 10, 10, 10, 10, 5},
         std::nullopt,
         "– ○ ○ ○ ○ ○ ○ ○ ○ – ",
         false},
        {"a gap, then a lucky class",
         10,
         {10, 10, 4, 5, 10, 5, 5, 5, 5, 5},
         1,
         "✔ ✔ – – ○ – – – – – ",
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
         "✔ ✔ ✔ ✔ – – – – – ! ",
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

TEST(JudgeTest, GivesEachClassItsCountsAndPAndTheTestItsExactError) {
    const TestVerdict verdict = JudgeTest(Rows(20, {20, 19, 1, 2, 0, 10, 10, 10, 10, 10}));
    EXPECT_EQ(verdict.classes[1].right, 19);
    EXPECT_EQ(verdict.classes[1].trials, 20);
    EXPECT_DOUBLE_EQ(verdict.classes[1].p, 20.0 / 1048576.0 + 1.0 / 1048576.0);
    // Only 032 kb/s can begin a claim: 15 of 20 or more by guessing.
    EXPECT_DOUBLE_EQ(verdict.falseClaimChance, ChanceOfAtLeast(15, 20));
    EXPECT_EQ(JudgeTest(Rows(4, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4})).falseClaimChance, 0.0);
}

TEST(VerdictSentence, SaysWhereTheWalkStoppedAndHowOftenSuchAClaimIsWrong) {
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
         "tego nie wykazano, więc wyższych jakości ten test nie rozstrzyga. Test wskazuje "
         "słyszalną różnicę komuś, kto jej nie słyszy, najwyżej w 1,1 % przypadków."},
        {"one slip at 064 kb/s",
         5,
         {5, 4, 5, 5, 5, 5, 5, 5, 5, 2},
         "Różnicę względem oryginału słyszysz wiarygodnie do 32 kb/s włącznie; przy 64 kb/s "
         "tego nie wykazano, więc wyższych jakości ten test nie rozstrzyga. Dobre wyniki przy "
         "96–320 kb/s mogą być przypadkiem; rozstrzygnie to więcej prób na każdą jakość. Test "
         "wskazuje słyszalną różnicę komuś, kto jej nie słyszy, najwyżej w 3,2 % przypadków."},
        {"two lucky classes apart",
         10,
         {5, 5, 9, 5, 5, 10, 5, 5, 5, 5},
         "Nie wykazano, że słyszysz różnicę względem oryginału już przy 32 kb/s, więc wyższych "
         "jakości ten test nie rozstrzyga. Dobre wyniki przy 96 kb/s i 192 kb/s mogą być "
         "przypadkiem; rozstrzygnie to więcej prób na każdą jakość. Test wskazuje słyszalną "
         "różnicę komuś, kto jej nie słyszy, najwyżej w 1,1 % przypadków."},
        {"stopped at the last MP3 class",
         20,
         {20, 20, 20, 20, 20, 20, 20, 20, 10, 10},
         "Różnicę względem oryginału słyszysz wiarygodnie do 256 kb/s włącznie; przy 320 kb/s "
         "tego nie wykazano. Test wskazuje słyszalną różnicę komuś, kto jej nie słyszy, "
         "najwyżej w 2,1 % przypadków."},
        {"every MP3",
         10,
         {9, 9, 9, 9, 9, 9, 9, 9, 9, 5},
         "Różnicę względem oryginału słyszysz wiarygodnie we wszystkich plikach MP3, aż do "
         "320 kb/s włącznie. Test wskazuje słyszalną różnicę komuś, kto jej nie słyszy, "
         "najwyżej w 1,1 % przypadków."},
        // No note on answers that point "the wrong way": it cost a claim of
        // its own beyond the 5 %.
        {"the wrong way round",
         20,
         {0, 1, 10, 10, 10, 10, 10, 10, 10, 10},
         "Nie wykazano, że słyszysz różnicę względem oryginału już przy 32 kb/s, więc wyższych "
         "jakości ten test nie rozstrzyga. Test wskazuje słyszalną różnicę komuś, kto jej nie "
         "słyszy, najwyżej w 2,1 % przypadków."},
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
         "320 kb/s włącznie. Test wskazuje słyszalną różnicę komuś, kto jej nie słyszy, "
         "najwyżej w 1,1 % przypadków. Uwaga: w próbach FLAC, identycznych z oryginałem, "
         "trafiałeś(aś) częściej, niż pozwala przypadek – to szczęście w zgadywaniu albo "
         "wskazówka niezwiązana z kompresją. Warto powtórzyć test."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerdictSentence(JudgeTest(Rows(c.trials, c.right)), ","), c.sentence) << c.what;
    }
}

TEST(ClassHint, SaysWhatWasShownNeverWhatTheBarContradicts) {
    struct Case {
        const char* what;
        int trials;
        std::array<int, ClassCount> right;
        int classIndex;
        const char* hint;
    };
    const Case cases[] = {
        {"heard",
         10,
         {9, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         0,
         "9 z 10 trafnych, p = 0,011\nRóżnica słyszalna: zgadując, tak dobry wynik osiąga się "
         "rzadziej niż raz na 20 testów."},
        {"not claimed after one miss below",
         5,
         {5, 4, 5, 5, 5, 5, 5, 5, 5, 2},
         2,
         "5 z 5 trafnych, p = 0,031\nSam ten wynik wskazywałby różnicę słyszalną, ale niższej "
         "jakości nie odróżniłeś(aś) od oryginału: może to być szczęście albo jedno pudło przy "
         "64 kb/s było chwilą nieuwagi. Rozstrzygnie to więcej prób na każdą jakość."},
        {"not claimed after many misses below",
         10,
         {5, 10, 5, 5, 5, 5, 5, 5, 5, 5},
         1,
         "10 z 10 trafnych, p = 0,001\nSam ten wynik wskazywałby różnicę słyszalną, ale niższej "
         "jakości nie odróżniłeś(aś) od oryginału: może to być szczęście albo przy 32 kb/s "
         "zabrakło uwagi. Rozstrzygnie to więcej prób na każdą jakość."},
        // 8 of 10 beside a green 80 % bar: the hint says what was shown.
        {"a good bar, not shown",
         10,
         {8, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         0,
         "8 z 10 trafnych, p = 0,055\nNie wykazano różnicy: zgadując, taki wynik osiąga się "
         "częściej niż raz na 20 testów. Wykazałoby ją co najmniej 9 trafnych z 10."},
        {"too few trials",
         3,
         {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
         0,
         "3 z 3 trafnych, p = 0,125\nZa mało prób, by to rozstrzygnąć: potrzeba co najmniej 5 "
         "prób na każdą jakość."},
        {"FLAC, an honest half",
         10,
         {9, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         FlacClass,
         "5 z 10 trafnych, p = 0,623\nPróby kontrolne: plik FLAC jest co do bitu taki sam jak "
         "oryginał, więc nie ma tu różnicy do usłyszenia. Kto przy braku różnicy odpowiada "
         "„=”, trafia mniej więcej w połowie prób, więc udział bliski 50% albo niższy jest tu "
         "w porządku."},
        {"FLAC, too good to be true",
         10,
         {9, 5, 5, 5, 5, 5, 5, 5, 5, 10},
         FlacClass,
         "10 z 10 trafnych, p = 0,001\nPróby kontrolne: plik FLAC jest co do bitu taki sam jak "
         "oryginał, więc nie ma tu różnicy do usłyszenia. Kto przy braku różnicy odpowiada "
         "„=”, trafia mniej więcej w połowie prób, więc udział bliski 50% albo niższy jest tu "
         "w porządku.\nTu trafień jest więcej, niż pozwala przypadek: to szczęście w "
         "zgadywaniu albo wskazówka niezwiązana z kompresją, więc cały wynik budzi "
         "wątpliwości."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassHint(JudgeTest(Rows(c.trials, c.right)), c.classIndex, ","), c.hint)
            << c.what;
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

namespace tonarik {
namespace {

// The rows of a search that showed 032–128 kb/s in five trials each, ended
// at 160 kb/s after three misses, and played six FLAC controls.
std::array<ClassSummary, ClassCount> SearchRows() {
    std::array<ClassSummary, ClassCount> rows{};
    for (std::size_t i = 0; i < 4; ++i) {
        rows[i] = {ClassLabel(static_cast<int>(i)), 5, 5, 100, "100%", true};
    }
    rows[4] = {ClassLabel(4), 0, 3, 0, "0%", false};
    rows[FlacClass] = {ClassLabel(FlacClass), 3, 6, 50, "50%", true};
    return rows;
}

TEST(JudgeSearch, ClaimsTheClassesClimbedAndLeavesThoseAboveUntested) {
    const ClassPlan plan = DesignClassPlan(20);
    const TestVerdict verdict = JudgeSearch(SearchRows(), plan);
    EXPECT_EQ(verdict.heardUpTo, 3);
    EXPECT_EQ(Marks(verdict), "✔ ✔ ✔ ✔ –     – ");
    EXPECT_DOUBLE_EQ(verdict.falseClaimChance, plan.FalseShownChance());
    EXPECT_DOUBLE_EQ(verdict.classes[0].p, 1.0 / 32.0);
    EXPECT_EQ(VerdictSentence(verdict, ","),
              "Różnicę względem oryginału słyszysz wiarygodnie do 128 kb/s włącznie; przy "
              "160 kb/s tego nie wykazano, więc wyższych jakości wyszukiwanie progu już nie "
              "badało. Wyszukiwanie progu wskazuje słyszalną różnicę komuś, kto jej nie słyszy, "
              "najwyżej w 4,9 % przypadków.");
    EXPECT_EQ(ClassHint(verdict, 5, ","),
              "Nie badano: wyszukiwanie progu zakończyło się na niższej jakości.");
    EXPECT_TRUE(
        ClassHint(verdict, 4, ",")
            .ends_with(
                "\nNie wykazano różnicy: na tej jakości wyszukiwanie progu się zakończyło."));
    EXPECT_FALSE(verdict.controlWarning);

    const TestVerdict interrupted =
        WithheldVerdict(SearchRows(), Withholding::Interrupted, 23, MostSearchSteps(plan));
    TestVerdict search = interrupted;
    search.search = true;
    EXPECT_EQ(VerdictSentence(search, ","),
              "Test przerwany po 23 z najwyżej 206 prób: odpowiedzi zachowano, ale niepełny test "
              "niczego nie rozstrzyga.");
}

}  // namespace
}  // namespace tonarik
