#include "results/threshold_history.h"

#include <QStringList>

#include <algorithm>

namespace tonarik {

bool ClaimsThreshold(const KeptTest& test) {
    return test.verdict.withheld == Withholding::None && !test.verdict.tooFewTrials;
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
