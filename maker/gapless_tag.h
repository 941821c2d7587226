#pragma once

#include <string>
#include <string_view>

#include "maker/result.h"

namespace tonarik::maker {

struct GaplessInfo {
    int encoderDelay = 0;       // samples the encoder put before the music
    int padding = 0;            // samples it added after the music
    int audioFrames = 0;        // MP3 frames after the tag frame
    long long streamBytes = 0;  // bytes of those frames
    int kilobitsPerSecond = 0;
};

// An MPEG-1 Layer III frame carrying an "Info" tag (frame and byte counts,
// no seek table) with the LAME extension that holds delay and padding. The
// frame header is `firstAudioFrameHeader` (4 bytes of the first audio frame)
// with its padding bit cleared, so the tag frame has the stream's bitrate.
// Fails when the header is not one of such a frame or the tag does not fit.
[[nodiscard]] Result<std::string> BuildGaplessTagFrame(std::string_view firstAudioFrameHeader,
                                                       const GaplessInfo& info);

}  // namespace tonarik::maker
