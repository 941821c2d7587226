#include "results/results_view.h"

#include <QCoreApplication>
#include <QStringList>

#include "engine/verdict_text.h"
#include "results/threshold_history.h"

namespace tonarik {

using namespace Qt::StringLiterals;

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ResultsView", text);
}

MarkTone ToneOf(const TestVerdict& verdict, int classIndex) {
    const Verdict own = verdict.classes[static_cast<std::size_t>(classIndex)].verdict;
    if (classIndex == FlacClass) {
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

RowView RowOf(const KeptTest& test, int classIndex, const std::string& decimal) {
    const auto at = static_cast<std::size_t>(classIndex);
    const ClassSummary& summary = test.rows[at];
    RowView row;
    row.label = QString::fromStdString(summary.label);
    row.tested = test.verdict.classes[at].verdict != Verdict::NotTested;
    row.value = summary.correct;
    row.maximum = std::max(summary.trials, 1);
    //: English: not tested
    row.caption = row.tested ? QString::fromStdString(summary.caption) : Tr("nie badano");
    row.passed = summary.passed;
    row.mark = QString::fromStdString(ClassMark(test.verdict, classIndex));
    row.tone = ToneOf(test.verdict, classIndex);
    row.hint = QString::fromStdString(ClassHint(test.verdict, classIndex, decimal));
    if (row.tested) {
        //: English: The ticks halfway along the bar: where guessing lands.
        row.hint += u"\n"_s + Tr("Kreski w połowie paska: tyle trafia się, zgadując.");
    }
    return row;
}

QString HeaderOf(const KeptTest& test, bool justTaken) {
    if (justTaken) {
        return u"  Test zakończony - Gratuluję cierpliwości !!!"_s;
    }
    QStringList recordings;
    for (const std::string& name : RecordingsOf(test.record)) {
        recordings << QString::fromStdString(name);
    }
    //: English: Test of %1, recordings: %2
    return Tr("  Test z %1, nagrania: %2")
        .arg(ShownTime(test.record.finished), recordings.join(u", "_s));
}

}  // namespace

ResultsView ViewOf(const KeptTest& test, const QString& decimal, bool justTaken) {
    ResultsView view;
    view.header = HeaderOf(test, justTaken);
    view.sentence = QString::fromStdString(VerdictSentence(test.verdict, decimal.toStdString()));
    if (test.disagreeingTrials > 0) {
        //: English: The file of this test marked %1 trials right or wrong against their answers:
        //: they are counted from the answers.
        view.sentence += u' ' + Tr("Plik tego testu oceniał %1 prób wbrew ich odpowiedziom: "
                                   "policzono je od nowa z odpowiedzi.")
                                    .arg(test.disagreeingTrials);
    }
    for (int i = 0; i < ClassCount; ++i) {
        view.rows[static_cast<std::size_t>(i)] = RowOf(test, i, decimal.toStdString());
    }
    return view;
}

}  // namespace tonarik
