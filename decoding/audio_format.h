#pragma once

#include <cstdint>

namespace tonarik::decoding {

// Everything the engine plays is converted to this: 44100 Hz, stereo,
// interleaved 32-bit float.
inline constexpr int OutputRate = 44100;
inline constexpr int OutputChannels = 2;

using FrameCount = std::int64_t;

[[nodiscard]] constexpr FrameCount SecondsToFrames(double seconds) {
    return static_cast<FrameCount>(seconds * OutputRate + 0.5);
}

}  // namespace tonarik::decoding
