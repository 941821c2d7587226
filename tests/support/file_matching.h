#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "decoding/file_match.h"

namespace tonarik::testing {

// `file` against `reference`, both interleaved stereo output frames, as a
// set's reference measures its class files.
[[nodiscard]] decoding::FileMatch MatchSignals(std::span<const float> reference,
                                               std::span<const float> file);

// The same for two sound files over the reference's first `window` frames;
// nothing when either does not decode.
[[nodiscard]] std::optional<decoding::FileMatch> MatchFiles(
    const std::filesystem::path& reference, const std::filesystem::path& file,
    decoding::FrameCount window = 20 * decoding::OutputRate);

}  // namespace tonarik::testing
