#pragma once

#include <string>

#include "maker/pcm.h"
#include "maker/result.h"

namespace tonarik::maker {

// Encodes 16-bit stereo samples as a complete sound file in memory;
// `format` is a libsndfile format (WAV or FLAC with 16-bit samples).
// Stops with Cancelled() soon after `cancelled` turns true.
[[nodiscard]] Result<std::string> EncodeSoundFile(const Pcm16& pcm, int format,
                                                  const CancelCheck& cancelled = {});

}  // namespace tonarik::maker
