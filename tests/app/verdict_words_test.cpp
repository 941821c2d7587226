/*
 * Holds the wording of a test's outcome to the letter: the sentence for the whole test, and the
 * hint and mark of a single class. Rows of right answers and trials become a verdict through
 * JudgeTest for a fixed test, JudgeSearch for a threshold search or WithheldVerdict for an
 * interrupted one, and the text is then made from that verdict. The rows run from 32 kb/s up
 * through nine MP3 qualities to FLAC. The verdict walks up them and stops at the first class not
 * shown, so a good score above that point earns no claim, and much of the wording tested here
 * explains why.
 */
#include "results/verdict_words.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/plan_design.h"
#include "engine/search_verdict.h"
#include "engine/threshold_search.h"
#include "engine/verdict_text.h"
#include "tests/support/verdict_rows.h"

namespace tonarik {
namespace {

using testing::Rows;
using testing::SearchRows;

// Compares whole sentences, so a change of a single word or of the rounding fails here. The walk
// takes in the nine MP3 classes; FLAC stands outside it and can only add a warning.
TEST(VerdictSentence, SaysWhereTheWalkStoppedAndHowOftenSuchAClaimIsWrong) {
    struct Case {
        const char* what;
        int trials;
        // Right answers by class, from 32 kb/s at index 0 to FLAC at index 9.
        std::array<int, ClassCount> right;
        const char* sentence;
    };
    // A class is shown when guessing would do as well with p at most 0.05. Of 5 trials, 5 right
    // give 1/32 = 0.031 and pass, while 4 right give 6/32 = 0.188 and stop the walk, however good
    // the classes above. The closing percentage is the chance of reaching the pass mark by
    // guessing, rounded up: 3.125 becomes 3,2 % for 5 trials. With 10 trials the mark is 9, which
    // gives 11/1024, or 1,1 %. Three trials reach 1/8 at best, so no claim is possible.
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
        {"one lucky class",
         10,
         {5, 5, 9, 5, 5, 5, 5, 5, 5, 5},
         "Nie wykazano, że słyszysz różnicę względem oryginału już przy 32 kb/s, więc wyższych "
         "jakości ten test nie rozstrzyga. Dobry wynik przy 96 kb/s może być przypadkiem; "
         "rozstrzygnie to więcej prób na każdą jakość. Test wskazuje słyszalną różnicę komuś, "
         "kto jej nie słyszy, najwyżej w 1,1 % przypadków."},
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
         "trafiałeś(aś) tak często, jak samo zgadywanie trafia rzadziej niż raz na 20 testów – "
         "to może być szczęście albo wskazówka niezwiązana z kompresją. Warto powtórzyć test."},
    };
    for (const Case& c : cases) {
        // The last argument is the decimal sign, a comma as Polish writes it, hence "1,1 %".
        EXPECT_EQ(VerdictSentence(JudgeTest(Rows(c.trials, c.right)), u",").toStdString(),
                  c.sentence)
            << c.what;
    }
}

// Goes through the reasons a class can be shown, not shown or beyond the walk, and checks that the
// hint gives the right one for the same score in different surroundings.
TEST(ClassHint, SaysWhatWasShownNeverWhatTheBarContradicts) {
    struct Case {
        const char* what;
        int trials;
        std::array<int, ClassCount> right;
        // The class whose hint is asked for. The other rows still matter, because a class below
        // that was not shown changes what this one may claim.
        int classIndex;
        const char* hint;
    };
    // For a score that would pass alone but lies above a miss, the printed p is the highest of
    // this class and those below: 5 of 5 after 4 of 5 gives 0,188 and not 0,031. A score that
    // fails by itself keeps its own p, as 6 of 10 does with 0,377. FLAC is judged alone: its 10 of
    // 10 prints 1/1024 = 0,001 though classes below it have 0,623.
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
         "5 z 5 trafnych, p = 0,188 (najwyższe p tej i niższych jakości)\nSam ten wynik "
         "wskazywałby różnicę słyszalną, ale przy "
         "niższej jakości różnicy nie wykazano: może to być szczęście albo jedno pudło przy "
         "64 kb/s było chwilą nieuwagi. Rozstrzygnie to więcej prób na każdą jakość."},
        {"not claimed after many misses below",
         10,
         {5, 10, 5, 5, 5, 5, 5, 5, 5, 5},
         1,
         "10 z 10 trafnych, p = 0,623 (najwyższe p tej i niższych jakości)\nSam ten wynik "
         "wskazywałby różnicę słyszalną, ale przy "
         "niższej jakości różnicy nie wykazano: może to być szczęście albo przy 32 kb/s "
         "zabrakło uwagi. Rozstrzygnie to więcej prób na każdą jakość."},
        // 8 of 10 beside a green 80 % bar: the hint says what was shown.
        {"a good bar, not shown",
         10,
         {8, 5, 5, 5, 5, 5, 5, 5, 5, 5},
         0,
         "8 z 10 trafnych, p = 0,055\nNie wykazano różnicy: zgadując, taki wynik osiąga się "
         "częściej niż raz na 20 testów. Wykazałoby ją co najmniej 9 trafnych z 10."},
        // Above the first class not shown no score is claimed: no hint may
        // say what would have shown one.
        {"not shown above the first class not shown",
         10,
         {10, 5, 6, 9, 5, 5, 5, 5, 5, 5},
         2,
         "6 z 10 trafnych, p = 0,377\nNie wykazano różnicy. Powyżej 64 kb/s, gdzie jej nie "
         "wykazano, ten test nie wskazuje już żadnej jakości, więc nie wykazałby jej tu żaden "
         "wynik."},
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
         "w porządku.\nSamo zgadywanie daje tyle trafień rzadziej niż raz na 20 testów: to może "
         "być szczęście albo wskazówka niezwiązana z kompresją, więc cały wynik budzi "
         "wątpliwości."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassHint(JudgeTest(Rows(c.trials, c.right)), c.classIndex, u",").toStdString(),
                  c.hint)
            << c.what;
    }
}

TEST(VerdictSentence, OfASearchSaysWhatTheSearchLeftUntested) {
    // One plan serves both the judging and the texts: the limit printed in the hint is the plan's
    // and not the 0.05 of a fixed test.
    const ClassPlan plan = DesignClassPlan(20);
    const TestVerdict verdict = JudgeSearch(SearchRows(), plan);
    EXPECT_EQ(VerdictSentence(verdict, u",").toStdString(),
              "Różnicę względem oryginału słyszysz wiarygodnie do 128 kb/s włącznie; przy "
              "160 kb/s tego nie wykazano, więc wyższych jakości wyszukiwanie progu już nie "
              "badało. Wyszukiwanie progu wskazuje słyszalną różnicę komuś, kto jej nie słyszy, "
              "najwyżej w 4,9 % przypadków.");
    // Index 5 is 192 kb/s, one class above the 160 kb/s where the search ended, so it has no score
    // to print.
    EXPECT_EQ(ClassHint(verdict, 5, u",").toStdString(),
              "Nie badano: wyszukiwanie progu zakończyło się na niższej jakości.");
    // The search decides by its plan, at the plan's own error: the p of
    // the class it ended at is printed against that limit.
    EXPECT_EQ(ClassHint(verdict, 4, u",").toStdString(),
              "0 z 3 trafnych, p = 1,000\nNie wykazano różnicy: na tej jakości wyszukiwanie "
              "progu się zakończyło. Jego plan wykazuje różnicę tylko przy p najwyżej 0,048.");
}

// A search's class whose plan has not decided at 30 trials shows a p at or
// under 0,05 for a score it does not show: the hint sets it against the
// plan's limit, never beside a bare "not shown" that it contradicts.
TEST(ClassHint, OfASearchClassNotShownNeverReadsAsShown) {
    const ClassPlan plan = DesignClassPlan(30);
    // Only the class the search ended at is changed; the shown classes below it stay, so the walk
    // still reaches index 4.
    ClassRows rows = testing::SearchRows();
    rows[4].trials = 30;
    rows[4].correct = 22;
    // Makes sure the plan really refuses this score. If a change to the plan let 22 of 30 pass,
    // the texts below would be testing another case.
    ASSERT_EQ(plan.Decide(30, 22), ClassPlan::Outcome::NotShown);
    const TestVerdict verdict = JudgeSearch(rows, plan);
    // This p belongs to the plan: 22 right in a fixed run of 30 trials would give about 0.008,
    // while the search's hint prints 0,0449.
    ASSERT_LE(*verdict.classes[4].p, 0.05) << "the case this guards against";
    // Four decimals are needed here. With three, both 0,0449 and the limit 0,0446 would read
    // 0,045, and the refusal would seem to contradict its own numbers.
    EXPECT_EQ(ClassHint(verdict, 4, u",").toStdString(),
              "22 z 30 trafnych, p = 0,0449\nNie wykazano różnicy: na tej jakości wyszukiwanie "
              "progu się zakończyło. Jego plan wykazuje różnicę tylko przy p najwyżej 0,0446.");
}

// An interrupted test counts each class out of the trials it was given: a
// class never played is not tested, one half played is not judged by the
// trials it never had, and a search's class by its plan.
TEST(ClassHint, OfAnInterruptedTestCountsOnlyWhatWasGiven) {
    // Starts from 20 trials in each class with none right, then cuts it down to a test stopped
    // early: 20 trials given in the first class, 5 in the second and none above.
    ClassRows fixed = testing::Rows(20, {});
    fixed[0].correct = 18;
    // Four right of the five trials given. The hint has to print p = 0,188, which is 4 of 5, and
    // not count the 15 trials that never came as misses.
    fixed[1] = {ClassLabel(1), 4, 5, 80, "80%", true};
    for (std::size_t c = 2; c < ClassCount; ++c) {
        fixed[c].trials = 0;
    }
    const ClassPlan plan = DesignClassPlan(20);
    ClassRows search = testing::SearchRows();
    // Puts three right answers where the search's rows had none, so the class it stopped in looks
    // promising but is still open. The check below holds that the plan would indeed go on from 3
    // of 3.
    search[4].correct = 3;  // 3 of 3: the plan goes on
    ASSERT_EQ(plan.Decide(3, 3), ClassPlan::Outcome::Undecided);

    // The verdict is built with each case, since fixed and interrupted search rows need different
    // arguments: the fixed test passes no plan, a search passes the address of its own.
    struct Case {
        const char* what;
        TestVerdict verdict;
        int classIndex;
        const char* hint;
        const char* mark;
    };
    // The fixed test gave 20 + 5 = 25 trials of 10 × 20 = 200. Even the search's class that its
    // plan had already shown, with 5 of 5, gets no verdict once the test is interrupted. The class
    // left open prints no p at all, because the plan had not yet decided it, and a class without
    // trials is said to be untested and not failed.
    const Case cases[] = {
        {"fixed, a class half played",
         WithheldVerdict(fixed, Withholding::Interrupted, 25, 200, nullptr), 1,
         "4 z 5 trafnych, p = 0,188\nBez werdyktu: ten test niczego nie rozstrzyga.", ""},
        {"fixed, a class never played",
         WithheldVerdict(fixed, Withholding::Interrupted, 25, 200, nullptr), 2,
         "Nie badano: test przerwano, zanim doszedł do tej jakości.", ""},
        {"search, a class its plan showed",
         WithheldVerdict(search, Withholding::Interrupted, 29, MostSearchSteps(plan, Mp3ClassCount),
                         &plan),
         0, "5 z 5 trafnych, p = 0,031\nBez werdyktu: ten test niczego nie rozstrzyga.", ""},
        {"search, the class it stopped in",
         WithheldVerdict(search, Withholding::Interrupted, 29, MostSearchSteps(plan, Mp3ClassCount),
                         &plan),
         4,
         "3 z 3 trafnych, przerwano przed rozstrzygnięciem planu\nBez werdyktu: ten test "
         "niczego nie rozstrzyga.",
         ""},
        {"search, a class it never came to",
         WithheldVerdict(search, Withholding::Interrupted, 29, MostSearchSteps(plan, Mp3ClassCount),
                         &plan),
         5, "Nie badano: test przerwano, zanim doszedł do tej jakości.", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassHint(c.verdict, c.classIndex, u",").toStdString(), c.hint) << c.what;
        // The mark is empty in all of these cases, so an interrupted test does not hint at a
        // result beside the bars either.
        EXPECT_EQ(ClassMark(c.verdict, c.classIndex), c.mark) << c.what;
    }
    const TestVerdict interrupted = WithheldVerdict(search, Withholding::Interrupted, 23,
                                                    MostSearchSteps(plan, Mp3ClassCount), &plan);
    // The sentence repeats the count of trials given, 23 here, and sets it against the most the
    // search could take. It says "najwyżej" because a search may end sooner, so that total is a
    // ceiling and not a fixed length.
    EXPECT_EQ(VerdictSentence(interrupted, u",").toStdString(),
              "Test przerwany po 23 z najwyżej 206 prób: odpowiedzi zachowano, ale niepełny test "
              "niczego nie rozstrzyga.");
}

}  // namespace
}  // namespace tonarik
