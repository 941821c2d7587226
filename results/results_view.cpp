#include "results/results_view.h"

#include <QCoreApplication>
#include <QStringList>

#include "engine/decimal_text.h"
#include "engine/verdict_text.h"
#include "results/mismatch_words.h"
#include "results/threshold_history.h"
#include "results/verdict_words.h"

namespace tonarik {

using namespace Qt::StringLiterals;

namespace {

// The context of this file's texts in the translation.
class ResultsViewWords {
    Q_DECLARE_TR_FUNCTIONS(ResultsViewWords)
};

MarkTone ToneOf(const TestVerdict& verdict, int classIndex) {
    const Verdict own = verdict.classes[static_cast<std::size_t>(classIndex)].verdict;
    if (classIndex == FlacClassOf(verdict)) {
        return own == Verdict::Heard ? MarkTone::Doubt : MarkTone::Plain;
    }
    switch (own) {
        case Verdict::Heard:
            return MarkTone::Heard;
        case Verdict::NotClaimed:
            return MarkTone::NotClaimed;
        default:
            return MarkTone::Plain;
    }
}

// "Pop: 3 z 5, Jazz: 2 z 4" for a class of a test that played more than one
// recording; empty otherwise.
QString SharesByRecording(const TestRecord& record, int classIndex) {
    const std::vector<std::string> recordings = RecordingsOf(record);
    if (recordings.size() < 2) {
        return {};
    }
    QStringList shares;
    for (const std::string& name : recordings) {
        int right = 0;
        int trials = 0;
        for (const TrialRecord& trial : record.trials) {
            if (trial.classIndex == classIndex && trial.set == name) {
                ++trials;
                right += trial.correct ? 1 : 0;
            }
        }
        if (trials > 0) {
            //: English: %1: %2 of %3
            shares << ResultsViewWords::tr("%1: %2 z %3")
                          .arg(QString::fromStdString(name))
                          .arg(right)
                          .arg(trials);
        }
    }
    return shares.size() > 1 ? shares.join(u", "_s) : QString();
}

RowView RowOf(const KeptTest& test, int classIndex, const QString& decimal) {
    const auto at = static_cast<std::size_t>(classIndex);
    const ClassSummary& summary = test.rows[at];
    RowView row;
    row.label = QString::fromStdString(summary.label);
    row.tested = test.verdict.classes[at].verdict != Verdict::NotTested;
    row.value = summary.correct;
    row.maximum = std::max(summary.trials, 1);
    //: English: not tested
    row.caption =
        row.tested ? QString::fromStdString(summary.caption) : ResultsViewWords::tr("nie badano");
    row.passed = summary.passed;
    row.mark = QString::fromStdString(ClassMark(test.verdict, classIndex));
    row.tone = ToneOf(test.verdict, classIndex);
    row.hint = ClassHint(test.verdict, classIndex, decimal);
    if (const QString shares = SharesByRecording(test.record, classIndex); !shares.isEmpty()) {
        row.hint += u"\n"_s + shares;
    }
    // A class is named by its nominal rate; what its files had is said.
    if (at < test.record.meanKilobits.size() && test.record.meanKilobits[at]) {
        //: English: This class's files: %1 kb/s on average (named by the nominal rate).
        row.hint += u"\n"_s + ResultsViewWords::tr(
                                  "Pliki tej klasy: średnio %1 kb/s (nazwane "
                                  "przepływnością nominalną).")
                                  .arg(QString::fromStdString(RoundedDecimalText(
                                      *test.record.meanKilobits[at], 1, decimal.toStdString())));
    }
    if (row.tested) {
        //: English: The ticks halfway along the bar: no way of guessing is right in more than half
        //: the trials on average.
        row.hint += u"\n"_s + ResultsViewWords::tr(
                                  "Kreski w połowie paska: żaden sposób zgadywania nie trafia "
                                  "średnio częściej niż w połowie prób.");
    }
    return row;
}

QString HeaderOf(const KeptTest& test, bool justTaken) {
    if (justTaken) {
        //: English: Test finished - congratulations on your patience !!!
        return ResultsViewWords::tr("  Test zakończony - Gratuluję cierpliwości !!!");
    }
    //: English: Test of %1, recordings: %2
    return ResultsViewWords::tr("  Test z %1, nagrania: %2")
        .arg(ShownTime(test.record.finished), RecordingsText(test.record));
}

}  // namespace

ResultsView ViewOf(const KeptTest& test, const QString& decimal, bool justTaken) {
    ResultsView view;
    view.header = HeaderOf(test, justTaken);
    view.intro = test.record.interrupted ? ResultsIntro::Interrupted
                 : IsSearch(test.record) ? ResultsIntro::Search
                                         : ResultsIntro::FixedTest;
    view.sentence = KeptTestSentence(test, decimal);
    if (test.record.presentation == Presentation::Free) {
        //: English: Trials: free comparison.
        view.sentence += u' ' + ResultsViewWords::tr("Próby: porównanie swobodne.");
    }
    // A verdict is about the encoder that made the files, when it is known.
    if (test.record.encoder) {
        //: English: Files: %1 (%2).
        view.sentence += u' ' + ResultsViewWords::tr("Pliki: %1 (%2).")
                                    .arg(QString::fromUtf8(LadderOf(test.record.codec).title),
                                         QString::fromStdString(*test.record.encoder));
    }
    if (test.disagreeingTrials > 0) {
        //: English: This test's file scored %n trial(s) against the answers: they were scored
        //: again from the answers.
        view.sentence += u' ' + ResultsViewWords::tr(
                                    "Plik tego testu oceniał %n prób wbrew ich "
                                    "odpowiedziom: policzono je od nowa z "
                                    "odpowiedzi.",
                                    nullptr, test.disagreeingTrials);
    }
    for (int i = 0; i < static_cast<int>(test.rows.size()); ++i) {
        view.rows.push_back(RowOf(test, i, decimal));
    }
    return view;
}

}  // namespace tonarik
