#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/codec_ladder.h"
#include "engine/random.h"

namespace tonarik {

// A trial kind decides which file sits in slot A and which in slot B:
//   0: class file, reference   -> right answer "B"
//   1: reference, class file   -> right answer "A"
//   2: class file, class file  -> right answer "="
//   3: reference, reference    -> right answer "="
inline constexpr std::array<int, 4> TrialKinds = {0, 1, 2, 3};
inline constexpr int NoTrialKind = -1;

// Answer codes carried by the answer buttons.
inline constexpr int AnswerB = 0;
inline constexpr int AnswerA = 1;
inline constexpr int AnswerSame = 2;

// Draws a kind uniformly from TrialKinds.
[[nodiscard]] int DrawTrialKind(RandomGenerator& generator);

struct SlotFiles {
    std::string fileA;
    std::string fileB;
};

// The file names of slot A and slot B for a kind and a class of `codec`'s
// test. A kind outside 0..3 (or a class outside the test's) gives two empty
// names, which no file check accepts.
[[nodiscard]] SlotFiles TrialFiles(int kind, int classIndex, Codec codec);

// The right answer for a trial of `kind`: "B", "A", "=", "=" for kinds 0..3;
// -1 (no answer is right) for any other value.
[[nodiscard]] int CorrectAnswer(int kind);

// True exactly when `answer` is the right answer for a trial of `kind`.
[[nodiscard]] bool IsCorrect(int kind, int answer);

}  // namespace tonarik
