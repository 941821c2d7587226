#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "decoding/audio_format.h"

namespace tonarik::audio {

// How a class file of a set lines up with the set's reference: anything but
// the compression that a listener could tell it by.
struct FileMatch {
    // The frames the file runs behind the reference where the two correlate
    // best over the reference's loudest 1.5 s (an encoder's delay left in:
    // negative when it runs ahead).
    FrameCount lagFrames = 0;
    // The file's level over the reference's in dB: the power of the same
    // stretch of music, lined up, between 200 Hz and 4 kHz (a band every
    // class keeps).
    double levelDecibels = 0.0;
    // Samples at full scale in the file where the reference is below it: the
    // decoding clipped them.
    FrameCount clippedSamples = 0;
};

// The most lag looked for, either way: encoders' delays are a few thousand
// frames at most.
inline constexpr FrameCount MaxLagFrames = 4096;

// A lag, a level difference or clipping a listener can hear or see apart
// from the compression: more than 2 frames, more than 0.2 dB.
inline constexpr FrameCount MaxLagForATest = 2;
inline constexpr double MaxLevelDifferenceDecibels = 0.2;
[[nodiscard]] bool GivesACue(const FileMatch& match);

// `file` against `reference`, both interleaved stereo output frames.
[[nodiscard]] FileMatch MatchSignals(std::span<const float> reference, std::span<const float> file);

// The same for two sound files over their first `window` frames (a test
// plays at most 20 s); nothing when either does not decode.
[[nodiscard]] std::optional<FileMatch> MatchFiles(const std::filesystem::path& reference,
                                                  const std::filesystem::path& file,
                                                  FrameCount window = 20 * OutputRate);

}  // namespace tonarik::audio
