#pragma once

#include <string>

#include "tools/sample_maker/pcm.h"

namespace tonarik::tools {

// Encodes 16-bit stereo samples as a complete sound file in memory;
// `format` is a libsndfile format (WAV or FLAC with 16-bit samples).
// Empty when libsndfile refuses.
[[nodiscard]] std::string EncodeSoundFile(const Pcm16& pcm, int format);

}  // namespace tonarik::tools
