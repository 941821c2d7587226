#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tools/sample_maker/pcm.h"
#include "tools/sample_maker/result.h"

namespace tonarik::tools {

struct ExcerptRequest {
    double startSeconds = 0.0;
    // Nothing: 30 seconds, or up to the end of a shorter recording.
    std::optional<double> lengthSeconds;
};

inline constexpr double DefaultExcerptSeconds = 30.0;

// The excerpt of a lossless recording (WAV, FLAC, AIFF...; any rate, mono or
// stereo) as 16-bit 44100 Hz stereo. A recording that is already 16-bit (or
// less) at 44100 Hz is copied sample for sample; anything else is resampled
// and dithered.
[[nodiscard]] Result<Pcm16> ReadLosslessExcerpt(const std::filesystem::path& path,
                                                const ExcerptRequest& request);

}  // namespace tonarik::tools
