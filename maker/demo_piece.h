#pragma once

#include <vector>

namespace tonarik::maker {

// Thirty seconds of music made here, the same every time: castanet-like
// clicks with sharp attacks, bright hi-hats above 10 kHz, a sustained
// harmonic pad with a wide stereo image and a plucked bass. Pre-echo, lost
// highs and a narrowed image, the typical faults of strong compression, are
// easy to hear on such material. Interleaved stereo at 44100 Hz, peak just
// under full scale.
[[nodiscard]] std::vector<float> SynthesiseDemoPiece();

}  // namespace tonarik::maker
