#pragma once

#include <vector>

#include "audio/decoded_stream.h"

namespace tonarik::audio::testing {

// Waits (up to a few seconds) until the decoder has reached the end of the
// sound, so a test can read it without racing the decoder thread.
void WaitUntilDecoded(const DecodedStream& stream);

// Reads every frame from `position` on, waiting for the decoder as needed.
[[nodiscard]] std::vector<float> ReadToEnd(DecodedStream& stream, FrameCount position = 0);

}  // namespace tonarik::audio::testing
