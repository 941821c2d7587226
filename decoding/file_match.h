#pragma once

#include <complex>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "decoding/audio_format.h"

namespace tonarik::audio {

// How a class file of a set lines up with the set's reference: anything but
// the compression that a listener could tell it by.
struct FileMatch {
    // The frames the file runs behind the reference where the two correlate
    // best over the reference's loudest 0.7 s (an encoder's delay left in:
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

// A set's reference, prepared once to match each of its class files
// against (interleaved stereo output frames).
class ReferenceMatch {
  public:
    explicit ReferenceMatch(std::vector<float> reference);
    // The reference file over its first `window` frames (a test plays at
    // most 20 s); nothing when it does not decode.
    [[nodiscard]] static std::optional<ReferenceMatch> Read(const std::filesystem::path& reference,
                                                            FrameCount window = 20 * OutputRate);

    [[nodiscard]] FileMatch Match(std::span<const float> file) const;
    // The same for a sound file; nothing when it does not decode.
    [[nodiscard]] std::optional<FileMatch> MatchFile(const std::filesystem::path& file) const;

  private:
    [[nodiscard]] FrameCount BestLag(const std::vector<double>& file) const;

    std::vector<float> reference_;
    std::vector<double> mono_;
    // Where the lag is looked for: the loudest stretch, and its spectrum
    // (conjugated).
    std::size_t lagStart_ = 0;
    std::size_t lagLength_ = 0;
    std::vector<std::complex<double>> stretchSpectrum_;
};

// `file` against `reference`, both interleaved stereo output frames.
[[nodiscard]] FileMatch MatchSignals(std::span<const float> reference, std::span<const float> file);

// The same for two sound files over the reference's first `window` frames;
// nothing when either does not decode.
[[nodiscard]] std::optional<FileMatch> MatchFiles(const std::filesystem::path& reference,
                                                  const std::filesystem::path& file,
                                                  FrameCount window = 20 * OutputRate);

}  // namespace tonarik::audio
