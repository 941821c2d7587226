#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "decoding/file_match.h"

namespace tonarik::testing {

// `file` against `reference`, both interleaved stereo output frames, as a
// set's reference measures its class files.
[[nodiscard]] audio::FileMatch MatchSignals(std::span<const float> reference,
                                            std::span<const float> file);

// The same for two sound files over the reference's first `window` frames;
// nothing when either does not decode.
[[nodiscard]] std::optional<audio::FileMatch> MatchFiles(
    const std::filesystem::path& reference, const std::filesystem::path& file,
    audio::FrameCount window = 20 * audio::OutputRate);

}  // namespace tonarik::testing
