#include "engine/verdict_text.h"

#include <cmath>

namespace tonarik {

namespace {

std::string Kilobits(int classIndex) {
    return std::to_string(ClassKilobits(classIndex)) + " kb/s";
}

}  // namespace

std::string VerdictSentence(const TestVerdict& verdict) {
    std::string sentence;
    if (verdict.tooFewTrials) {
        sentence = "Przy mniej niż " + std::to_string(MinTrialsForVerdict) +
                   " próbach na jakość nie da się wiarygodnie stwierdzić, czy słyszysz różnicę. "
                   "Ustaw co najmniej " +
                   std::to_string(MinTrialsForVerdict) +
                   " prób na jakość, a najlepiej 10 lub więcej.";
    } else if (!verdict.heardUpTo) {
        sentence =
            "Nie wykazano, że słyszysz różnicę względem oryginału: już przy 32 kb/s Twoje "
            "odpowiedzi nie odbiegają od zgadywania.";
    } else if (*verdict.heardUpTo == Mp3ClassCount - 1) {
        sentence =
            "Różnicę względem oryginału słyszysz wiarygodnie we wszystkich plikach MP3, aż do "
            "320 kb/s włącznie.";
    } else {
        sentence = "Różnicę względem oryginału słyszysz wiarygodnie do " +
                   Kilobits(*verdict.heardUpTo) + " włącznie; od " +
                   Kilobits(*verdict.heardUpTo + 1) +
                   " Twoje odpowiedzi nie odbiegają od zgadywania.";
    }
    if (verdict.controlWarning) {
        sentence +=
            " Uwaga: w próbach FLAC, identycznych z oryginałem, trafiałeś(aś) częściej, niż "
            "pozwala przypadek – to szczęście w zgadywaniu albo wskazówka niezwiązana z "
            "kompresją. Warto powtórzyć test.";
    }
    return sentence;
}

std::string PValueText(double p, std::string_view decimalSeparator) {
    if (p < 0.0005) {
        return "p < 0" + std::string(decimalSeparator) + "001";
    }
    const long thousandths = std::lround(p * 1000.0);
    std::string decimals = std::to_string(thousandths % 1000);
    decimals.insert(0, 3 - decimals.size(), '0');
    return "p = " + std::to_string(thousandths / 1000) + std::string(decimalSeparator) + decimals;
}

std::string ClassHint(const ClassVerdictRow& row, std::string_view decimalSeparator) {
    std::string hint = std::to_string(row.right) + " z " + std::to_string(row.trials) +
                       " trafnych, " + PValueText(row.p, decimalSeparator) + "\n";
    switch (row.verdict) {
        case Verdict::Heard:
            hint +=
                "Różnica słyszalna: zgadując, tak dobry wynik osiąga się rzadziej niż raz na "
                "20 testów.";
            break;
        case Verdict::NotShown:
            hint += "Wynik nie odbiega od zgadywania; potrzeba co najmniej " +
                    std::to_string(MinimumRightToHear(row.trials).value_or(row.trials)) +
                    " trafnych z " + std::to_string(row.trials) + ".";
            break;
        case Verdict::TooFewTrials:
            hint += "Za mało prób, by to rozstrzygnąć: potrzeba co najmniej " +
                    std::to_string(MinTrialsForVerdict) + " prób na jakość.";
            break;
    }
    return hint;
}

std::string VerdictMark(Verdict verdict) {
    switch (verdict) {
        case Verdict::Heard:
            return "\u2714";
        case Verdict::NotShown:
            return "\u2013";
        case Verdict::TooFewTrials:
        default:
            return "?";
    }
}

std::string VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Heard:
            return "heard";
        case Verdict::NotShown:
            return "not-shown";
        case Verdict::TooFewTrials:
        default:
            return "too-few-trials";
    }
}

}  // namespace tonarik
