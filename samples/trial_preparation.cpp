#include "samples/trial_preparation.h"

#include "engine/quality_classes.h"

namespace tonarik {

PreparedTrial PrepareTrial(SampleCatalogue& catalogue, Codec codec, int classIndex,
                           RandomGenerator& generator,
                           const std::unordered_set<std::string>& excluded) {
    PreparedTrial trial;
    if (classIndex < 0 || classIndex >= ClassCountOf(codec)) {
        trial.stall = TrialStall::NoUsableSet;
        return trial;
    }
    trial.set = catalogue.PickSampleSet(ClassFileOf(codec, classIndex), generator, excluded);
    if (trial.set.empty()) {
        trial.stall = TrialStall::NoUsableSet;
        return trial;
    }
    trial.kind = DrawTrialKind(generator);
    const SlotFiles files = TrialFiles(trial.kind, classIndex, codec);
    // The draw saw both files a moment ago; this catches a set that lost one
    // since, so the user hears why instead of a silent slot.
    const std::optional<std::filesystem::path> pathA = catalogue.SetFile(trial.set, files.fileA);
    const std::optional<std::filesystem::path> pathB = catalogue.SetFile(trial.set, files.fileB);
    if (!pathA || !pathB) {
        trial.stall = TrialStall::FileMissing;
        return trial;
    }
    trial.pathA = *pathA;
    trial.pathB = *pathB;
    return trial;
}

}  // namespace tonarik
