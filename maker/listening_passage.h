#pragma once

#include "maker/pcm.h"

namespace tonarik::maker {

// Which ears a passage of the listening check plays to.
enum class Ear { Both, Left, Right };

// The second of `pcm` with the most energy (looked for in steps of a tenth
// of a second): where the music is loudest, the level is set once for the
// whole test. A shorter recording is taken whole.
[[nodiscard]] Pcm16 LoudestSecond(const Pcm16& pcm);

// `pcm` for `ear`: as it is for both; for one ear the mean of its two
// channels there and silence in the other, so each side plays the same.
[[nodiscard]] Pcm16 ForEar(const Pcm16& pcm, Ear ear);

}  // namespace tonarik::maker
