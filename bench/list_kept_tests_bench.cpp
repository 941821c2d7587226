// How long the list of earlier tests takes to read a folder of kept tests
// (the history dialog reads the same way, on a thread of its own).

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include "engine/trial_kinds.h"
#include "results/kept_test.h"
#include "results/whole_file.h"

namespace {

using namespace tonarik;
using namespace Qt::StringLiterals;

// A finished test of N = 5 (the default), right in the lower classes.
KeptTest DefaultTest() {
    TestRecord record;
    record.programVersion = "1.0.0.11";
    record.started = "2026-12-15T10:00:00+01:00";
    record.finished = "2026-12-15T10:20:00+01:00";
    record.trialsPerClass = 5;
    record.playSeconds = 5;
    for (int c = 0; c < ClassCount; ++c) {
        for (int t = 0; t < 5; ++t) {
            TrialRecord trial;
            trial.step = c * 5 + t + 1;
            trial.classIndex = c;
            trial.kind = t % 4;
            trial.set = "Demo";
            const SlotFiles files = TrialFiles(trial.kind, c, Codec::Mp3);
            trial.slotA = files.fileA;
            trial.slotB = files.fileB;
            trial.answer = c < 4 ? CorrectAnswer(trial.kind) : AnswerSame;
            trial.correct = IsCorrect(trial.kind, trial.answer);
            trial.answerSeconds = 2.5;
            record.trials.push_back(trial);
        }
    }
    return SummarizeRecord(record);
}

void ListKeptTestsOfAFolder(benchmark::State& state) {
    QTemporaryDir folder;
    KeptTest test = DefaultTest();
    const QDateTime first(QDate(2026, 1, 1), QTime(0, 0));
    for (int i = 0; i < state.range(0); ++i) {
        // Each a test of its own, written as the program writes it (keeping
        // looks for the same test among the kept first, which for 5000 would
        // time the setting up, not the listing).
        const QDateTime finished = first.addSecs(i * 60);
        test.record.started =
            finished.addSecs(-1200).toString(Qt::ISODate).toStdString() + "+01:00";
        const std::optional<QByteArray> text = TestToJson(test);
        if (!text ||
            !WriteWholeFile(folder.filePath(u"tonarik-"_s +
                                            finished.toString(u"yyyyMMdd-HHmmss"_s) + u".json"_s),
                            *text)) {
            state.SkipWithError("could not write the kept tests");
            return;
        }
    }
    for (auto _ : state) {
        const std::vector<StoredTest> tests = ListKeptTests(folder.path());
        if (static_cast<int>(tests.size()) != state.range(0)) {
            state.SkipWithError("not every kept test was listed");
            return;
        }
        benchmark::DoNotOptimize(tests.data());
    }
}
BENCHMARK(ListKeptTestsOfAFolder)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
