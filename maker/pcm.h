#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "decoding/audio_format.h"

namespace tonarik::maker {

// A set is made at the rate the program plays, so it plays unresampled.
inline constexpr int SetRate = decoding::OutputRate;
inline constexpr int SetChannels = 2;

// 16-bit stereo samples at 44100 Hz, interleaved: the reference of a set.
struct Pcm16 {
    std::vector<std::int16_t> samples;
    [[nodiscard]] std::int64_t Frames() const {
        return static_cast<std::int64_t>(samples.size()) / SetChannels;
    }
};

// Quantises float samples (-1..1) to 16 bits. With `dither`, triangular noise
// of one step decorrelates the rounding error from the music; without it,
// values already on the 16-bit grid pass through exactly.
[[nodiscard]] Pcm16 QuantiseTo16Bits(const std::vector<float>& interleaved, bool dither);

// The samples as the output plays them (-1..1, interleaved stereo), exactly.
[[nodiscard]] std::vector<float> OutputFrames(const Pcm16& pcm);

}  // namespace tonarik::maker
