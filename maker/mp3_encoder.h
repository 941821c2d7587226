#pragma once

#include <string>

#include "maker/pcm.h"
#include "maker/result.h"

namespace tonarik::maker {

// Encodes 16-bit stereo 44100 Hz samples as a constant-bit-rate MP3 at
// `kilobitsPerSecond` (32..320), kept at 44100 Hz, starting with a tag frame
// that tells decoders the encoder's delay and padding, so the file decodes to
// exactly the input's frames, aligned with it.
//
// LAME's own tag needs more room than a 32 kb/s frame has (104 bytes), so LAME
// leaves it out there; in that case a compact tag of the same format, without
// the optional seek table, is written in its place.
// Stops with Cancelled() soon after `cancelled` turns true.
[[nodiscard]] Result<std::string> EncodeMp3(const Pcm16& pcm, int kilobitsPerSecond,
                                            const CancelCheck& cancelled = {});

}  // namespace tonarik::maker
