#include "results/result_words.h"

#include <QCoreApplication>

namespace tonarik {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ResultWords", text);
}

}  // namespace

QString VerdictInWords(Verdict verdict) {
    switch (verdict) {
        case Verdict::Heard:
            //: English: heard
            return Tr("słyszalna");
        case Verdict::NotClaimed:
            //: English: good score, not passed
            return Tr("dobry wynik, niezaliczony");
        case Verdict::NotShown:
            //: English: not shown
            return Tr("nie wykazano");
        case Verdict::TooFewTrials:
            //: English: too few trials
            return Tr("za mało prób");
        case Verdict::NotTested:
            //: English: not tested
            return Tr("nie badano");
        case Verdict::Withheld:
            break;
    }
    //: English: no verdict
    return Tr("bez werdyktu");
}

QString KindInWords(int kind) {
    switch (kind) {
        case 0:
            //: English: compressed – original
            return Tr("skompresowany – oryginał");
        case 1:
            //: English: original – compressed
            return Tr("oryginał – skompresowany");
        case 2:
            //: English: compressed – compressed
            return Tr("skompresowany – skompresowany");
        case 3:
            //: English: original – original
            return Tr("oryginał – oryginał");
        default:
            return QString::number(kind);
    }
}

QString ModeInWords(TestMode mode) {
    //: English: threshold search / fixed
    return mode == TestMode::ThresholdSearch ? Tr("szukanie progu") : Tr("stały");
}

}  // namespace tonarik
