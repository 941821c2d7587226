#include "results/result_words.h"

#include <QCoreApplication>
#include "engine/quality_classes.h"
#include "results/threshold_history.h"

namespace tonarik {

QString VerdictInWords(Verdict verdict) {
    switch (verdict) {
        case Verdict::Heard:
            //: English: heard
            return ResultWords::tr("słyszalna");
        case Verdict::NotClaimed:
            //: English: good score, not passed
            return ResultWords::tr("dobry wynik, niezaliczony");
        case Verdict::NotShown:
            //: English: not shown
            return ResultWords::tr("nie wykazano");
        case Verdict::TooFewTrials:
            //: English: too few trials
            return ResultWords::tr("za mało prób");
        case Verdict::NotTested:
            //: English: not tested
            return ResultWords::tr("nie badano");
        case Verdict::Withheld:
            break;
    }
    //: English: no verdict
    return ResultWords::tr("bez werdyktu");
}

QString KindInWords(int kind) {
    switch (kind) {
        case 0:
            //: English: compressed – original
            return ResultWords::tr("skompresowany – oryginał");
        case 1:
            //: English: original – compressed
            return ResultWords::tr("oryginał – skompresowany");
        case 2:
            //: English: compressed – compressed
            return ResultWords::tr("skompresowany – skompresowany");
        case 3:
            //: English: original – original
            return ResultWords::tr("oryginał – oryginał");
        default:
            return QString::number(kind);
    }
}

QString ModeInWords(const TestRecord& record) {
    //: English: threshold search / fixed
    QString words = record.mode == TestMode::ThresholdSearch ? ResultWords::tr("szukanie progu")
                                                             : ResultWords::tr("stały");
    if (record.presentation == Presentation::Free) {
        //: English: , free comparison
        words += ResultWords::tr(", porównanie swobodne");
    }
    return words;
}

QString HeardUpToInWords(const KeptTest& test) {
    if (!ClaimsThreshold(test)) {
        return {};
    }
    return test.verdict.heardUpTo
               ? QString::fromStdString(ClassTitleOf(test.record.codec, *test.verdict.heardUpTo))
               //: English: nothing
               : ResultWords::tr("nic");
}

}  // namespace tonarik
