#include "engine/verdict_text.h"

#include <cmath>
#include <vector>

namespace tonarik {

namespace {

constexpr std::string_view Undecided = ", więc wyższych jakości ten test nie rozstrzyga.";
constexpr std::string_view WrongWay =
    "odpowiedzi zależą od dźwięku, ale wskazują odwrotnie (zamienione A i B albo wybierany "
    "plik skompresowany).";
constexpr std::string_view MoreTrials = "Rozstrzygnie to więcej prób na każdą jakość.";
constexpr std::string_view MoreTrialsLower = "rozstrzygnie to więcej prób na każdą jakość.";

std::string Number(int classIndex) {
    const std::string label = ClassLabel(classIndex);
    return label.substr(0, label.find(' '));
}

// "064 kb/s", "064 kb/s, 128 kb/s", "064–320 kb/s" (a run of neighbours as a
// range), "FLAC".
std::string ClassList(const std::vector<int>& classes) {
    std::string list;
    for (std::size_t first = 0; first < classes.size();) {
        std::size_t last = first;
        while (last + 1 < classes.size() && classes[last + 1] == classes[last] + 1 &&
               classes[last + 1] < Mp3ClassCount) {
            ++last;
        }
        if (!list.empty()) {
            list += ", ";
        }
        list += last == first ? ClassLabel(classes[first])
                              : Number(classes[first]) + "–" + ClassLabel(classes[last]);
        first = last + 1;
    }
    return list;
}

std::vector<int> BelowChanceClasses(const TestVerdict& verdict) {
    std::vector<int> classes;
    for (int i = 0; i < ClassCount; ++i) {
        if (verdict.classes[static_cast<std::size_t>(i)].belowChance) {
            classes.push_back(i);
        }
    }
    return classes;
}

std::string WalkSentence(const TestVerdict& verdict) {
    const std::string perClass = " próbach na każdą jakość";
    if (verdict.tooFewTrials) {
        return "Przy mniej niż " + std::to_string(MinTrialsForVerdict) + perClass +
               " nie da się wiarygodnie stwierdzić, czy słyszysz różnicę. Ustaw co najmniej " +
               std::to_string(MinTrialsForVerdict) +
               " prób na każdą jakość, a najlepiej 10 lub więcej.";
    }
    if (verdict.heardUpTo == Mp3ClassCount - 1) {
        return "Różnicę względem oryginału słyszysz wiarygodnie we wszystkich plikach MP3, aż "
               "do " +
               ClassLabel(Mp3ClassCount - 1) + " włącznie.";
    }
    const int stop = verdict.heardUpTo ? *verdict.heardUpTo + 1 : 0;
    const std::string tail = stop + 1 < Mp3ClassCount ? std::string(Undecided) : ".";
    if (!verdict.heardUpTo) {
        return "Nie wykazano, że słyszysz różnicę względem oryginału już przy " + ClassLabel(stop) +
               tail;
    }
    return "Różnicę względem oryginału słyszysz wiarygodnie do " + ClassLabel(*verdict.heardUpTo) +
           " włącznie; przy " + ClassLabel(stop) + " tego nie wykazano" + tail;
}

}  // namespace

std::string VerdictSentence(const TestVerdict& verdict) {
    switch (verdict.withheld) {
        case Withholding::NoSound:
            return "Ten test odbył się bez urządzenia dźwiękowego: nic nie było słychać, więc "
                   "odpowiedzi niczego nie mówią o słuchu.";
        case Withholding::Interrupted:
            return "Test przerwany po " + std::to_string(verdict.answered) + " z " +
                   std::to_string(verdict.planned) +
                   " prób: odpowiedzi zachowano, ale niepełny test niczego nie rozstrzyga.";
        case Withholding::None:
            break;
    }
    std::string sentence = WalkSentence(verdict);
    if (const std::vector<int> notClaimed = NotClaimedClasses(verdict); !notClaimed.empty()) {
        // Short: the rows' hints say why (see ClassHint).
        sentence += " Dobre wyniki przy " + ClassList(notClaimed) + " mogą być przypadkiem; " +
                    std::string(MoreTrialsLower);
    }
    if (const std::vector<int> wrongWay = BelowChanceClasses(verdict); !wrongWay.empty()) {
        sentence +=
            " Przy " + ClassList(wrongWay) +
            " trafiałeś(aś) wyraźnie rzadziej niż przy zgadywaniu: " + std::string(WrongWay);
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
    // Enough decimals that the shown value is not the 0,05 boundary itself,
    // which would read as either verdict.
    int decimals = 3;
    long long scaled = std::llround(p * 1000.0);
    long long boundary = 50;
    while (scaled == boundary && decimals < 12) {
        ++decimals;
        boundary *= 10;
        scaled = std::llround(p * std::pow(10.0, decimals));
    }
    const long long unit = boundary * 20;
    std::string fraction = std::to_string(scaled % unit);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    return "p = " + std::to_string(scaled / unit) + std::string(decimalSeparator) + fraction;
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
        case Verdict::NotClaimed:
            hint +=
                "Sam ten wynik wskazywałby różnicę słyszalną, ale niższej jakości nie "
                "odróżniłeś(aś) od oryginału: może to być szczęście albo tamto pudło było "
                "chwilą nieuwagi. " +
                std::string(MoreTrials);
            break;
        case Verdict::NotShown:
            hint += (row.belowChance ? "Nie wykazano różnicy słyszalnej"
                                     : "Wynik nie odbiega od zgadywania") +
                    std::string("; potrzeba co najmniej ") +
                    std::to_string(MinimumRightToHear(row.trials).value_or(row.trials)) +
                    " trafnych z " + std::to_string(row.trials) + ".";
            break;
        case Verdict::Withheld:
            hint += "Bez werdyktu: ten test niczego nie rozstrzyga.";
            break;
        case Verdict::TooFewTrials:
            hint += "Za mało prób, by to rozstrzygnąć: potrzeba co najmniej " +
                    std::to_string(MinTrialsForVerdict) + " prób na każdą jakość.";
            break;
    }
    if (row.belowChance) {
        hint += "\nTrafień wyraźnie mniej niż przy zgadywaniu: " + std::string(WrongWay);
    }
    return hint;
}

std::string VerdictMark(Verdict verdict) {
    switch (verdict) {
        case Verdict::Heard:
            return "\u2714";
        case Verdict::NotClaimed:
            return "(\u2714)";
        case Verdict::NotShown:
            return "\u2013";
        case Verdict::Withheld:
            return "";
        case Verdict::TooFewTrials:
        default:
            return "?";
    }
}

std::string VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Heard:
            return "heard";
        case Verdict::NotClaimed:
            return "not-claimed";
        case Verdict::NotShown:
            return "not-shown";
        case Verdict::Withheld:
            return "";
        case Verdict::TooFewTrials:
        default:
            return "too-few-trials";
    }
}

}  // namespace tonarik
