/*
 * Reads MPEG-1 Layer III headers and hops from frame to frame by the length each header implies.
 * Counting does not search for a later header, so it ends at the first bytes that are not one.
 */
#include "maker/mpeg_frame.h"

namespace tonarik::maker {

namespace {

constexpr int BitratesKbps[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                  112, 128, 160, 192, 224, 256, 320, 0};
constexpr int Rates[4] = {44100, 48000, 32000, 0};

}  // namespace

std::optional<Mpeg1Layer3Header> ReadMpeg1Layer3Header(std::string_view bytes) {
    if (bytes.size() < 4) {
        return std::nullopt;
    }
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    const auto b2 = static_cast<unsigned char>(bytes[2]);
    const auto b3 = static_cast<unsigned char>(bytes[3]);
    // For b2 = 0x90 the indices are 9 and 0: 128 kb/s at 44100 Hz without padding, a frame of 417
    // bytes.
    const Mpeg1Layer3Header header{BitratesKbps[b2 >> 4], Rates[(b2 >> 2) & 3],
                                   ((b2 >> 1) & 1) != 0, (b3 >> 6) == 3};
    // The mask drops the lowest bit, which only tells whether a checksum follows, so 0xFA and 0xFB
    // both pass.
    if (b0 != 0xFF || (b1 & 0xFE) != 0xFA || header.kilobitsPerSecond == 0 ||
        header.sampleRate == 0) {
        return std::nullopt;
    }
    return header;
}

int CountMpeg1Layer3Frames(std::string_view stream) {
    int frames = 0;
    while (const auto header = ReadMpeg1Layer3Header(stream)) {
        const auto bytes = static_cast<std::size_t>(header->FrameBytes());
        // A last frame cut short is not counted.
        if (bytes > stream.size()) {
            break;
        }
        stream.remove_prefix(bytes);
        ++frames;
    }
    return frames;
}

}  // namespace tonarik::maker
