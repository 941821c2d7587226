#include "results/verdict_words.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/plan_design.h"
#include "engine/search_verdict.h"
#include "engine/threshold_search.h"
#include "tests/support/verdict_rows.h"

namespace tonarik {
namespace {

using testing::Rows;
using testing::SearchRows;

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
        EXPECT_EQ(VerdictSentence(JudgeTest(Rows(c.trials, c.right)), u",").toStdString(),
                  c.sentence)
            << c.what;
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
        EXPECT_EQ(ClassHint(JudgeTest(Rows(c.trials, c.right)), c.classIndex, u",").toStdString(),
                  c.hint)
            << c.what;
    }
}

TEST(VerdictSentence, OfASearchSaysWhatTheSearchLeftUntested) {
    const ClassPlan plan = DesignClassPlan(20);
    const TestVerdict verdict = JudgeSearch(SearchRows(), plan);
    EXPECT_EQ(VerdictSentence(verdict, u",").toStdString(),
              "Różnicę względem oryginału słyszysz wiarygodnie do 128 kb/s włącznie; przy "
              "160 kb/s tego nie wykazano, więc wyższych jakości wyszukiwanie progu już nie "
              "badało. Wyszukiwanie progu wskazuje słyszalną różnicę komuś, kto jej nie słyszy, "
              "najwyżej w 4,9 % przypadków.");
    EXPECT_EQ(ClassHint(verdict, 5, u",").toStdString(),
              "Nie badano: wyszukiwanie progu zakończyło się na niższej jakości.");
    EXPECT_TRUE(
        ClassHint(verdict, 4, u",")
            .endsWith(QStringLiteral(
                "\nNie wykazano różnicy: na tej jakości wyszukiwanie progu się zakończyło.")));

    const TestVerdict interrupted =
        WithheldVerdict(SearchRows(), Withholding::Interrupted, 23, MostSearchSteps(plan));
    TestVerdict search = interrupted;
    search.search = true;
    EXPECT_EQ(VerdictSentence(search, u",").toStdString(),
              "Test przerwany po 23 z najwyżej 206 prób: odpowiedzi zachowano, ale niepełny test "
              "niczego nie rozstrzyga.");
}

}  // namespace
}  // namespace tonarik
