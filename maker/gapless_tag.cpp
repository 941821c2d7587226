#include "maker/gapless_tag.h"

#include <cstdint>

#include "maker/mpeg_frame.h"

namespace tonarik::maker {

namespace {

void PutBigEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

}  // namespace

Result<std::string> BuildGaplessTagFrame(std::string_view firstAudioFrameHeader,
                                         const GaplessInfo& info) {
    std::optional<Mpeg1Layer3Header> audio = ReadMpeg1Layer3Header(firstAudioFrameHeader);
    if (!audio) {
        //: English: The MP3 encoder did not write a valid frame.
        return Failure{Say(TONARIK_TEXT("Maker", "Koder MP3 nie zapisał poprawnej ramki."))};
    }
    std::string header(firstAudioFrameHeader.substr(0, 4));
    header[1] = static_cast<char>(header[1] | 0x01);   // no CRC in the tag frame
    header[2] = static_cast<char>(header[2] & ~0x02);  // no padding byte
    audio->padded = false;
    const int frameBytes = audio->FrameBytes();
    const int sideInfoBytes = audio->mono ? 17 : 32;

    std::string tag = "Info";
    PutBigEndian(tag, 0x3, 4);  // fields present: frame count, byte count
    PutBigEndian(tag, static_cast<std::uint32_t>(info.audioFrames), 4);
    const auto totalBytes = static_cast<std::uint32_t>(info.streamBytes + frameBytes);
    PutBigEndian(tag, totalBytes, 4);
    // The LAME extension: decoders read the delay and padding from it.
    tag += "LAME3.100";
    tag += '\x01';        // revision 0, constant bitrate
    tag += '\x00';        // low-pass: not given
    tag.append(8, '\0');  // replay gain: none
    tag += '\x00';        // encoding flags
    tag += static_cast<char>(std::min(info.kilobitsPerSecond, 255));
    const int delay = info.encoderDelay & 0xFFF;
    const int padding = info.padding & 0xFFF;
    tag += static_cast<char>(delay >> 4);
    tag += static_cast<char>(((delay & 0xF) << 4) | (padding >> 8));
    tag += static_cast<char>(padding & 0xFF);
    tag += '\x00';                     // misc
    tag += '\x00';                     // mp3 gain
    tag.append(2, '\0');               // preset and surround
    PutBigEndian(tag, totalBytes, 4);  // music length
    tag.append(4, '\0');               // music and tag checksums

    if (4 + sideInfoBytes + static_cast<int>(tag.size()) > frameBytes) {
        //: English: The MP3 tag does not fit in its frame.
        return Failure{Say(TONARIK_TEXT("Maker", "Znacznik MP3 nie mieści się w ramce."))};
    }
    std::string frame = header;
    frame.append(static_cast<std::size_t>(sideInfoBytes), '\0');
    frame += tag;
    frame.resize(static_cast<std::size_t>(frameBytes), '\0');
    return frame;
}

}  // namespace tonarik::maker
