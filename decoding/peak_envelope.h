#pragma once

#include <filesystem>
#include <vector>

#include "decoding/audio_format.h"

namespace tonarik::decoding {

// The loudest sample (of either channel, as a magnitude) in each of
// `columns` equal stretches of the first `frames` frames of the sound in
// `path`; stretches past its end are 0. Empty when it does not decode.
[[nodiscard]] std::vector<float> PeakEnvelope(const std::filesystem::path& path, FrameCount frames,
                                              int columns);

}  // namespace tonarik::decoding
