#include "results/result_words.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include "engine/quality_classes.h"
#include "results/threshold_history.h"

namespace tonarik {

QString VerdictInWords(Verdict verdict, bool control) {
    switch (verdict) {
        case Verdict::Heard:
            if (control) {
                //: The FLAC control's verdict when it came out as good as a difference heard.
                //: English: warning
                return ResultWords::tr("ostrzeżenie");
            }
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

QString HistoryLine(const std::vector<LadderEvidence>& evidence) {
    int trials = 0;
    QStringList shown;
    for (const LadderEvidence& ladder : evidence) {
        trials += ladder.trials;
        if (!ladder.shownUpTo) {
            continue;
        }
        QString what = QString::fromUtf8(LadderOf(ladder.codec).title);
        if (ladder.presentation == Presentation::Free) {
            //: After a codec's name: its free comparisons, pooled apart. English: %1, free
            //: comparison
            what = ResultWords::tr("%1, porównanie swobodne").arg(what);
        }
        if (ladder.controlShown) {
            //: After a codec's name: the FLAC control came out shown too. English: %1; the
            //: FLAC control too: in doubt
            what = ResultWords::tr("%1; kontrola FLAC także: wynik wątpliwy").arg(what);
        }
        //: One codec's part of the history's line. English: up to %1 kb/s (%2)
        shown << ResultWords::tr("do %1 kb/s (%2)")
                     .arg(ClassKilobitsOf(ladder.codec, *ladder.shownUpTo))
                     .arg(what);
    }
    if (trials == 0) {
        return {};
    }
    if (shown.isEmpty()) {
        //: English: Based on all your tests (%1 trials): no difference has been shown yet
        return ResultWords::tr(
                   "Na podstawie wszystkich Twoich testów (%1 prób): różnicy jeszcze nie wykazano")
            .arg(trials);
    }
    //: %2: each codec's part, e.g. "do 160 kb/s (MP3), do 96 kb/s (Opus)". English: Based on
    //: all your tests (%1 trials): a difference was shown %2
    return ResultWords::tr("Na podstawie wszystkich Twoich testów (%1 prób): różnicę wykazano %2")
        .arg(trials)
        .arg(shown.join(QStringLiteral(", ")));
}

QString HistoryBesideTest(const KeptTest& test, const std::vector<LadderEvidence>& evidence) {
    const auto ladder = std::ranges::find_if(evidence, [&test](const LadderEvidence& each) {
        return each.codec == test.record.codec && each.presentation == test.record.presentation;
    });
    if (ladder == evidence.end()) {
        return {};
    }
    const std::optional<int> claimed =
        ClaimsThreshold(test) ? test.verdict.heardUpTo : std::optional<int>();
    if (ladder->shownUpTo == claimed) {
        return {};
    }
    const QString codec = QString::fromUtf8(LadderOf(ladder->codec).title);
    if (!ladder->shownUpTo) {
        //: English: All your tests together (%1 trials) have not shown a difference yet (%2).
        return ResultWords::tr(
                   "Wszystkie Twoje testy razem (%1 prób) nie wykazały jeszcze "
                   "różnicy (%2).")
            .arg(ladder->trials)
            .arg(codec);
    }
    //: English: All your tests together (%1 trials) have shown a difference up to %2 kb/s (%3).
    return ResultWords::tr(
               "Wszystkie Twoje testy razem (%1 prób) wykazały różnicę do %2 kb/s "
               "(%3).")
        .arg(ladder->trials)
        .arg(ClassKilobitsOf(ladder->codec, *ladder->shownUpTo))
        .arg(codec);
}

QString HistoryLineHint() {
    //: English: Every answer of every test (finished, interrupted or discarded) counts towards
    //: its class: a right one multiplies the class's evidence by 1.5, a wrong one by 0.5. A
    //: class is shown once its evidence has reached 20, class by class from the strongest
    //: compression up. A listener who hears no difference gets a false claim here with a
    //: chance of at most 5 %, however often they retake, stop or discard a test; for each codec
    //: and way of listening on its own. Tests played without sound and tests of mismatched
    //: sets do not count.
    return ResultWords::tr(
        "Każda odpowiedź każdego testu (zakończonego, przerwanego i odrzuconego) liczy się do "
        "swojej klasy: dobra mnoży dowód tej klasy przez 1,5, zła przez 0,5. Klasa jest "
        "wykazana, gdy jej dowód osiągnie 20, po kolei od najsilniejszej kompresji. Słuchacz, "
        "który nie słyszy różnicy, dostaje tu fałszywe wskazanie z szansą najwyżej 5 %, "
        "niezależnie od tego, ile razy powtarza, przerywa czy odrzuca test; osobno dla każdego "
        "kodeka i sposobu słuchania. Testy bez dźwięku i testy niedopasowanych zestawów się nie "
        "liczą.");
}

}  // namespace tonarik
