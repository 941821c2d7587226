#include "results/result_words.h"

namespace tonarik {

using namespace Qt::StringLiterals;

QString VerdictInWords(Verdict verdict) {
    switch (verdict) {
        case Verdict::Heard:
            return u"słyszalna"_s;
        case Verdict::NotClaimed:
            return u"dobry wynik, niezaliczony"_s;
        case Verdict::NotShown:
            return u"nie wykazano"_s;
        case Verdict::TooFewTrials:
            return u"za mało prób"_s;
        case Verdict::NotTested:
            return u"nie badano"_s;
        case Verdict::Withheld:
            break;
    }
    return u"bez werdyktu"_s;
}

QString KindInWords(int kind) {
    switch (kind) {
        case 0:
            return u"skompresowany – oryginał"_s;
        case 1:
            return u"oryginał – skompresowany"_s;
        case 2:
            return u"skompresowany – skompresowany"_s;
        case 3:
            return u"oryginał – oryginał"_s;
        default:
            return QString::number(kind);
    }
}

QString ModeInWords(TestMode mode) {
    return mode == TestMode::ThresholdSearch ? u"szukanie progu"_s : u"stały"_s;
}

}  // namespace tonarik
