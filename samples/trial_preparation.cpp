#include "samples/trial_preparation.h"

#include <system_error>

namespace tonarik {

PreparedTrial PrepareTrial(SampleCatalogue& catalogue, TestSequence& test,
                           RandomGenerator& generator) {
    PreparedTrial trial;
    trial.set = catalogue.PickSampleSet(test.ClassIndex(), generator);
    if (trial.set.empty()) {
        trial.stall = TrialStall::NoUsableSet;
        return trial;
    }
    trial.kind = test.DrawTrialKind(generator);
    const SlotFiles files = TrialFiles(trial.kind, test.ClassIndex());
    trial.pathA = catalogue.SetFilePath(trial.set, files.fileA);
    trial.pathB = catalogue.SetFilePath(trial.set, files.fileB);
    // The draw saw both files a moment ago; this catches a set that lost one
    // since, so the user hears why instead of a silent slot.
    std::error_code error;
    if (!std::filesystem::is_regular_file(trial.pathA, error) ||
        !std::filesystem::is_regular_file(trial.pathB, error)) {
        trial.stall = TrialStall::FileMissing;
    }
    return trial;
}

}  // namespace tonarik
