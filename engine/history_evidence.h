#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/codec_ladder.h"
#include "engine/listening_record.h"
#include "engine/verdict.h"

namespace tonarik {

// What a listener's answers have shown over every test they took, in a way
// no retake, stop or discard can inflate.
//
// For each class, the evidence is the likelihood ratio of "right three
// times in four" against guessing, multiplied over every trial of that
// class in the order answered: a right answer multiplies it by 1.5, a wrong
// one by 0.5. A listener who hears nothing is right at most half the time
// whatever they answer (half of all trials play two identical files), so
// the product is a supermartingale for them and, by Ville's inequality,
// the chance that it ever reaches 1/α is at most α, however many trials,
// tests, stops and discards come before. A class is shown once its
// evidence has reached 1/α; the ladder is walked from the strongest
// compression up to the first class not shown, as a test's verdict is.
inline constexpr double EvidenceAlternative = 0.75;
inline constexpr double EvidenceNeeded = 1.0 / Significance;

// One answered trial, as the evidence counts it.
struct EvidenceTrial {
    int classIndex = 0;
    bool correct = false;
};

struct ClassEvidence {
    int trials = 0;
    int right = 0;
    double evidence = 1.0;  // the product over every trial so far
    double most = 1.0;      // the largest it has been
    [[nodiscard]] bool Shown() const { return most >= EvidenceNeeded; }
};

// The evidence of one codec's ladder and one way of listening: the
// sequence and the free comparison are different tasks, never pooled.
struct LadderEvidence {
    Codec codec = Codec::Mp3;
    Presentation presentation = Presentation::Sequence;
    std::vector<ClassEvidence> classes;  // the ladder's, the FLAC control last
    int trials = 0;
    // The best lossy class of the walk; none when the first is not shown.
    std::optional<int> shownUpTo;
    // The FLAC control shown: a cue besides the compression, or luck.
    bool controlShown = false;
};

// The evidence of `trials`, in the order they were answered, on `codec`'s
// ladder; a trial of a class the ladder lacks is passed over.
[[nodiscard]] LadderEvidence EvidenceOf(Codec codec, Presentation presentation,
                                        std::span<const EvidenceTrial> trials);

// The exact chance that the evidence of one class reaches 1/α within
// `trials` trials when each is right with chance `right`, independently.
[[nodiscard]] double ChanceOfShowing(int trials, double right);

}  // namespace tonarik
