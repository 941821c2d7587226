#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>

#include "engine/random.h"
#include "engine/trial_kinds.h"
#include "samples/sample_catalogue.h"

namespace tonarik {

enum class TrialStall {
    None,         // the trial can play
    NoUsableSet,  // no listed set holds the class file and the reference
    FileMissing,  // a file of the pair vanished after the set was drawn
};

struct PreparedTrial {
    TrialStall stall = TrialStall::None;
    std::string set;  // the drawn set, as the catalogue names it
    int kind = NoTrialKind;
    std::filesystem::path pathA;  // what slot A plays
    std::filesystem::path pathB;  // what slot B plays
};

// Readies a trial of class `classIndex` of `codec`'s test: draws a usable set for it from
// `catalogue`, then a kind, and gives the two files to play, or why the
// trial cannot go on. The kind is drawn only when a set was found. Sets in
// `excluded` are never drawn.
[[nodiscard]] PreparedTrial PrepareTrial(SampleCatalogue& catalogue, Codec codec, int classIndex,
                                         RandomGenerator& generator,
                                         const std::unordered_set<std::string>& excluded = {});

}  // namespace tonarik
