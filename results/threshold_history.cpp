/*
 * Turns stored tests into two summaries of hearing. One pools raw trials from tests that need not
 * have a verdict, grouped by codec and way of listening; the other takes one dated point from each
 * test whose own verdict stands. The pooling first drops repeated files and then restores time
 * order, because trials are handed on as one running sequence. The remaining helpers list a test's
 * recordings by first appearance.
 */
#include "results/threshold_history.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace tonarik {

bool ClaimsThreshold(const KeptTest& test) {
    return !test.record.discarded && test.verdict.withheld == Withholding::None &&
           !test.verdict.tooFewTrials;
}

std::vector<LadderEvidence> HistoryEvidence(const std::vector<StoredTest>& tests) {
    // These pointers refer into `tests`, so sorting and filtering move no records; `tests` must
    // stay unchanged until the trials are gathered.
    std::vector<const TestRecord*> counted;
    for (const StoredTest& stored : tests) {
        const TestRecord& record = stored.test.record;
        if (record.output && !record.mismatch) {
            counted.push_back(&record);
        }
    }
    // One test kept twice (discarded once, then taken up again and kept, or
    // a copy of a file) counts once: its longest file, whose answers begin
    // with every other's.
    std::ranges::stable_sort(counted, [](const TestRecord* a, const TestRecord* b) {
        return a->trials.size() > b->trials.size();
    });
    std::vector<const TestRecord*> once;
    for (const TestRecord* record : counted) {
        const bool copy = std::ranges::any_of(once, [record](const TestRecord* kept) {
            // The longest-first sort matters here: the three-iterator `std::equal` reads as many
            // trials from `kept` as `record` has, so `kept` must not be shorter. With 12 trials
            // kept, a 5-trial record of the same start is a copy if its five equal the first five;
            // one differing trial makes it a test of its own.
            return kept->started == record->started && kept->codec == record->codec &&
                   kept->presentation == record->presentation &&
                   std::equal(record->trials.begin(), record->trials.end(), kept->trials.begin());
        });
        if (!copy) {
            once.push_back(record);
        }
    }
    counted = std::move(once);
    const auto began = [](const TestRecord* record) {
        const QDateTime time =
            QDateTime::fromString(QString::fromStdString(record->started), Qt::ISODate);
        // An unreadable start time sorts before every readable one, so its trials still count.
        return time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    };
    // The sort by length broke the time order, so it is rebuilt before trials are joined.
    std::ranges::stable_sort(counted, {}, began);
    std::vector<LadderEvidence> evidence;
    for (const CodecLadder& ladder : CodecLadders()) {
        for (const Presentation presentation : {Presentation::Sequence, Presentation::Free}) {
            std::vector<EvidenceTrial> trials;
            for (const TestRecord* record : counted) {
                if (record->codec != ladder.codec || record->presentation != presentation) {
                    continue;
                }
                for (const TrialRecord& trial : record->trials) {
                    trials.push_back({trial.classIndex, trial.correct});
                }
            }
            if (!trials.empty()) {
                evidence.push_back(EvidenceOf(ladder.codec, presentation, trials));
            }
        }
    }
    return evidence;
}

std::vector<ThresholdPoint> ThresholdHistory(const std::vector<StoredTest>& tests, Codec codec) {
    std::vector<ThresholdPoint> points;
    for (const StoredTest& stored : tests) {
        const KeptTest& test = stored.test;
        const QDateTime when =
            QDateTime::fromString(QString::fromStdString(test.record.finished), Qt::ISODate);
        if (test.record.codec != codec || !ClaimsThreshold(test) || !when.isValid()) {
            continue;
        }
        points.push_back(
            {when, test.verdict.heardUpTo, test.verdict.controlWarning, IsSearch(test.record)});
    }
    // Stable, so tests that ended at the same moment keep their order in `tests`.
    std::ranges::stable_sort(points, {}, &ThresholdPoint::when);
    return points;
}

std::vector<std::string> RecordingsOf(const TestRecord& record) {
    std::vector<std::string> recordings;
    for (const TrialRecord& trial : record.trials) {
        if (std::ranges::find(recordings, trial.set) == recordings.end()) {
            recordings.push_back(trial.set);
        }
    }
    return recordings;
}

QString RecordingsText(const TestRecord& record) {
    QStringList names;
    for (const std::string& name : RecordingsOf(record)) {
        names << QString::fromStdString(name);
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace tonarik
