#include "engine/verdict_text.h"

#include <cmath>
#include <vector>

namespace tonarik {

namespace {

constexpr std::string_view MoreTrials = "rozstrzygnie to więcej prób na każdą jakość.";
constexpr std::string_view MoreTrialsFirst = "Rozstrzygnie to więcej prób na każdą jakość.";

// A class in prose: "64 kb/s", "FLAC".
std::string ProseLabel(int classIndex) {
    return classIndex < Mp3ClassCount ? std::to_string(ClassKilobits(classIndex)) + " kb/s"
                                      : ClassLabel(classIndex);
}

// "64 kb/s", "64 kb/s i 128 kb/s", "32 kb/s, 64–320 kb/s i FLAC" (a run of
// neighbouring MP3 classes as a range).
std::string ClassList(const std::vector<int>& classes) {
    std::vector<std::string> items;
    for (std::size_t first = 0; first < classes.size();) {
        std::size_t last = first;
        while (last + 1 < classes.size() && classes[last + 1] == classes[last] + 1 &&
               classes[last + 1] < Mp3ClassCount) {
            ++last;
        }
        items.push_back(last == first ? ProseLabel(classes[first])
                                      : std::to_string(ClassKilobits(classes[first])) + "–" +
                                            ProseLabel(classes[last]));
        first = last + 1;
    }
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == items.size() ? " i " : ", ") + items[i];
    }
    return list;
}

// A chance as an upper bound in percent with one decimal, rounded up: a
// claim of "at most" stays true.
std::string PercentAtMost(double chance, std::string_view decimalSeparator) {
    const auto tenths = static_cast<long long>(std::ceil(chance * 1000.0 - 1e-9));
    return std::to_string(tenths / 10) + std::string(decimalSeparator) +
           std::to_string(tenths % 10) + " %";
}

int StopOf(const TestVerdict& verdict) {
    return verdict.heardUpTo ? *verdict.heardUpTo + 1 : 0;
}

std::string WalkSentence(const TestVerdict& verdict) {
    if (verdict.tooFewTrials) {
        const std::string fewest = std::to_string(MinTrialsForVerdict);
        return "Przy mniej niż " + fewest +
               " próbach na każdą jakość nie da się wiarygodnie stwierdzić, czy słyszysz "
               "różnicę. Ustaw co najmniej " +
               fewest + " prób na każdą jakość, a najlepiej 10 lub więcej.";
    }
    if (verdict.heardUpTo == Mp3ClassCount - 1) {
        return "Różnicę względem oryginału słyszysz wiarygodnie we wszystkich plikach MP3, aż "
               "do " +
               ProseLabel(Mp3ClassCount - 1) + " włącznie.";
    }
    const int stop = StopOf(verdict);
    std::string tail = ".";
    if (stop + 1 < Mp3ClassCount) {
        tail = verdict.search ? ", więc wyższych jakości wyszukiwanie progu już nie badało."
                              : ", więc wyższych jakości ten test nie rozstrzyga.";
    }
    if (!verdict.heardUpTo) {
        return "Nie wykazano, że słyszysz różnicę względem oryginału już przy " + ProseLabel(stop) +
               tail;
    }
    return "Różnicę względem oryginału słyszysz wiarygodnie do " + ProseLabel(*verdict.heardUpTo) +
           " włącznie; przy " + ProseLabel(stop) + " tego nie wykazano" + tail;
}

std::string CountsLine(const ClassVerdictRow& row, std::string_view decimalSeparator) {
    return std::to_string(row.right) + " z " + std::to_string(row.trials) + " trafnych, " +
           PValueText(row.p, decimalSeparator) + "\n";
}

std::string ControlHint(const TestVerdict& verdict, std::string_view decimalSeparator) {
    const ClassVerdictRow& row = verdict.classes[FlacClass];
    std::string hint =
        CountsLine(row, decimalSeparator) +
        "Próby kontrolne: plik FLAC jest co do bitu taki sam jak oryginał, więc nie ma tu "
        "różnicy do usłyszenia. Kto przy braku różnicy odpowiada „=”, trafia mniej więcej w "
        "połowie prób, więc udział bliski 50% albo niższy jest tu w porządku.";
    if (row.verdict == Verdict::Heard) {
        hint +=
            "\nTu trafień jest więcej, niż pozwala przypadek: to szczęście w zgadywaniu albo "
            "wskazówka niezwiązana z kompresją, więc cały wynik budzi wątpliwości.";
    } else if (row.verdict == Verdict::TooFewTrials) {
        hint += "\nZa mało prób kontrolnych, by cokolwiek z nich wynikało.";
    }
    return hint;
}

}  // namespace

std::string VerdictSentence(const TestVerdict& verdict, std::string_view decimalSeparator) {
    switch (verdict.withheld) {
        case Withholding::NoSound:
            return "Ten test odbył się bez urządzenia dźwiękowego: nic nie było słychać, więc "
                   "odpowiedzi niczego nie mówią o słuchu.";
        case Withholding::Interrupted:
            return "Test przerwany po " + std::to_string(verdict.answered) + " z " +
                   (verdict.search ? "najwyżej " : "") + std::to_string(verdict.planned) +
                   " prób: odpowiedzi zachowano, ale niepełny test niczego nie rozstrzyga.";
        case Withholding::None:
            break;
    }
    std::string sentence = WalkSentence(verdict);
    if (const std::vector<int> notClaimed = NotClaimedClasses(verdict); !notClaimed.empty()) {
        // Short: the rows' hints say why (see ClassHint).
        sentence += " Dobre wyniki przy " + ClassList(notClaimed) + " mogą być przypadkiem; " +
                    std::string(MoreTrials);
    }
    if (!verdict.tooFewTrials) {
        sentence += std::string(verdict.search ? " Wyszukiwanie progu" : " Test") +
                    " wskazuje słyszalną różnicę komuś, kto jej nie słyszy, najwyżej w " +
                    PercentAtMost(verdict.falseClaimChance, decimalSeparator) + " przypadków.";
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

std::string ClassHint(const TestVerdict& verdict, int classIndex,
                      std::string_view decimalSeparator) {
    const ClassVerdictRow& row = verdict.classes[static_cast<std::size_t>(classIndex)];
    if (row.verdict == Verdict::NotTested) {
        return "Nie badano: wyszukiwanie progu zakończyło się na niższej jakości.";
    }
    if (classIndex == FlacClass && row.verdict != Verdict::Withheld) {
        return ControlHint(verdict, decimalSeparator);
    }
    std::string hint = CountsLine(row, decimalSeparator);
    switch (row.verdict) {
        case Verdict::Heard:
            hint +=
                "Różnica słyszalna: zgadując, tak dobry wynik osiąga się rzadziej niż raz na "
                "20 testów.";
            break;
        case Verdict::NotClaimed: {
            const int stop = StopOf(verdict);
            const ClassVerdictRow& stopRow = verdict.classes[static_cast<std::size_t>(stop)];
            const std::string lapse =
                stopRow.trials - stopRow.right == 1
                    ? "albo jedno pudło przy " + ProseLabel(stop) + " było chwilą nieuwagi"
                    : "albo przy " + ProseLabel(stop) + " zabrakło uwagi";
            hint +=
                "Sam ten wynik wskazywałby różnicę słyszalną, ale niższej jakości nie "
                "odróżniłeś(aś) od oryginału: może to być szczęście " +
                lapse + ". " + std::string(MoreTrialsFirst);
            break;
        }
        case Verdict::NotShown:
            if (verdict.search) {
                hint += "Nie wykazano różnicy: na tej jakości wyszukiwanie progu się zakończyło.";
            } else {
                hint +=
                    "Nie wykazano różnicy: zgadując, taki wynik osiąga się częściej niż raz na "
                    "20 testów. Wykazałoby ją co najmniej " +
                    std::to_string(MinimumRightToHear(row.trials).value_or(row.trials)) +
                    " trafnych z " + std::to_string(row.trials) + ".";
            }
            break;
        case Verdict::Withheld:
            hint += "Bez werdyktu: ten test niczego nie rozstrzyga.";
            break;
        case Verdict::NotTested:
        case Verdict::TooFewTrials:
            hint += "Za mało prób, by to rozstrzygnąć: potrzeba co najmniej " +
                    std::to_string(MinTrialsForVerdict) + " prób na każdą jakość.";
            break;
    }
    return hint;
}

std::string VerdictMark(Verdict verdict) {
    switch (verdict) {
        case Verdict::Heard:
            return "\u2714";
        case Verdict::NotClaimed:
            return "\u25CB";
        case Verdict::NotShown:
            return "\u2013";
        case Verdict::Withheld:
        case Verdict::NotTested:
            return "";
        case Verdict::TooFewTrials:
        default:
            return "?";
    }
}

std::string ClassMark(const TestVerdict& verdict, int classIndex) {
    const Verdict own = verdict.classes[static_cast<std::size_t>(classIndex)].verdict;
    if (classIndex != FlacClass || own == Verdict::Withheld || own == Verdict::TooFewTrials) {
        return VerdictMark(own);
    }
    return own == Verdict::Heard ? "!" : "\u2013";
}

std::string VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Heard:
            return "heard";
        case Verdict::NotClaimed:
            return "not-claimed";
        case Verdict::NotShown:
            return "not-shown";
        case Verdict::NotTested:
            return "not-tested";
        case Verdict::Withheld:
            return "";
        case Verdict::TooFewTrials:
        default:
            return "too-few-trials";
    }
}

}  // namespace tonarik
