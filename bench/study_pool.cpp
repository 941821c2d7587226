// Gathering a large study: 2000 listeners' kept tests of 20 trials in each
// of ten classes (400,000 trials), written as results files into a
// temporary folder, then pooled into the report, timed and its peak
// resident memory read (Linux's /proc: this bench runs on Linux only). The
// files were just written, so they are read from the system's cache, as a
// second gathering of one folder would read them.

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "engine/quality_classes.h"
#include "engine/trial_kinds.h"
#include "results/kept_test.h"
#include "samples/utf8_path.h"
#include "study/study_report.h"

namespace {

using namespace tonarik;

constexpr int Listeners = 2000;
constexpr int TrialsPerClass = 20;

study::Study LargeStudy() {
    study::Study study;
    study.id = "b2c6e0f4-7a1d-4e5b-9c3f-2d8a6b4e1f07";
    study.name = "bench";
    study.settings = {TrialsPerClass, 5, false, false, Codec::Mp3};
    study.sets = {
        {"Demo", {{"wav.wav", std::string(64, 'a')}, {"FLAC.flac", std::string(64, 'b')}}}};
    // Guessing shows the FLAC control to 2 % of listeners: kept, so every
    // listener's file is pooled.
    study.exclusions.flacWarning = false;
    return study;
}

// A listener right with chance `hearing[c]` in class c, trials in class
// order with the kinds drawn.
KeptTest Listener(const study::Study& study, int number, std::mt19937& random) {
    TestRecord record;
    record.programVersion = "bench";
    record.started = "2027-01-04T10:00:00+01:00";
    record.finished = "2027-01-04T10:30:00+01:00";
    record.trialsPerClass = TrialsPerClass;
    record.playSeconds = 5;
    record.study =
        TestStudy{study.id, study.name, "listener " + std::to_string(number), study.sets};
    // Each listener hears up to a class of their own.
    const int hearsUpTo = number % ClassCount - 1;
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    int step = 1;
    for (int c = 0; c < ClassCount; ++c) {
        for (int t = 0; t < TrialsPerClass; ++t) {
            TrialRecord trial;
            trial.step = step++;
            trial.classIndex = c;
            trial.set = "Demo";
            trial.kind = static_cast<int>(random() % 4);
            const SlotFiles files = TrialFiles(trial.kind, c, Codec::Mp3);
            trial.slotA = files.fileA;
            trial.slotB = files.fileB;
            const bool right = chance(random) < (c <= hearsUpTo ? 0.95 : 0.5);
            const int correct = CorrectAnswer(trial.kind);
            trial.answer = right ? correct : (correct == AnswerSame ? AnswerA : AnswerSame);
            trial.correct = IsCorrect(trial.kind, trial.answer);
            trial.answerSeconds = 1.5;
            record.trials.push_back(std::move(trial));
        }
    }
    return SummarizeRecord(std::move(record));
}

// The largest resident memory since the last reset, in MB.
long PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmHWM:")) {
            return std::stol(line.substr(6)) / 1024;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const std::filesystem::path root = PathFromUtf8(folder.path().toStdString());
    const study::Study study = LargeStudy();
    std::mt19937 random(2027);
    for (int i = 0; i < Listeners; ++i) {
        std::ofstream(root / ("tonarik-" + std::to_string(i) + ".json"), std::ios::binary)
            << TestToJson(Listener(study, i, random)).value().toStdString();
    }
    // Writing the files is not the pool's: its peak starts here.
    std::ofstream("/proc/self/clear_refs") << "5";

    const auto begun = std::chrono::steady_clock::now();
    const study::StudyReport report = study::ReportOf(study, study::PoolStudy(study, root));
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begun;
    std::printf("study: %d listeners, %d trials pooled in %.2f s, peak %ld MB\n", report.listeners,
                report.trials, took.count(), PeakMegabytes());
    return report.listeners == Listeners ? 0 : 1;
}
