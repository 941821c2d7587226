#pragma once

#include <optional>
#include <string_view>

namespace tonarik::maker {

// What the four header bytes of an MPEG-1 Layer III frame say.
struct Mpeg1Layer3Header {
    int kilobitsPerSecond = 0;
    int sampleRate = 0;
    bool padded = false;
    bool mono = false;

    // The frame's length in bytes, header included.
    [[nodiscard]] int FrameBytes() const {
        return 144 * kilobitsPerSecond * 1000 / sampleRate + (padded ? 1 : 0);
    }
};

// The header at the start of `bytes`; nothing when it is not an MPEG-1
// Layer III frame header with a valid bitrate and rate.
[[nodiscard]] std::optional<Mpeg1Layer3Header> ReadMpeg1Layer3Header(std::string_view bytes);

// How many frames follow each other from the start of `stream`.
[[nodiscard]] int CountMpeg1Layer3Frames(std::string_view stream);

}  // namespace tonarik::maker
