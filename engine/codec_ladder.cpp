/*
 * Holds the fixed table of codec ladders and finds rows by codec or by name. The table is a
 * compile-time constant, so the spans and references handed out stay valid for the whole run.
 */
#include "engine/codec_ladder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace tonarik {

namespace {

// Why each ladder is what it is: README, "Codecs".
constexpr std::array Mp3Kilobits{32, 64, 96, 128, 160, 192, 224, 256, 320};
constexpr std::array AacKilobits{64, 96, 128, 160, 192, 256, 320};
constexpr std::array OpusKilobits{32, 48, 64, 96, 128, 160, 192, 256};
constexpr std::array VorbisKilobits{64, 96, 128, 160, 192, 256, 320};

constexpr std::array<CodecLadder, 4> Ladders{{
    {Codec::Mp3, "mp3", "MP3", ".mp3", Mp3Kilobits},
    {Codec::Aac, "aac", "AAC", ".m4a", AacKilobits},
    {Codec::Opus, "opus", "Opus", ".opus", OpusKilobits},
    {Codec::Vorbis, "vorbis", "Vorbis", ".ogg", VorbisKilobits},
}};

}  // namespace

std::span<const CodecLadder> CodecLadders() {
    return Ladders;
}

const CodecLadder& LadderOf(Codec codec) {
    // The result of the search is dereferenced without a check for the end, so every Codec value
    // needs its row in `Ladders`.
    return *std::ranges::find(Ladders, codec, &CodecLadder::codec);
}

std::optional<Codec> CodecNamed(std::string_view name) {
    for (const CodecLadder& ladder : Ladders) {
        // Only `name` is lowered, so the table's names must be lower case. Lengths must match too:
        // "mp" finds nothing.
        if (std::ranges::equal(name, ladder.name, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            })) {
            return ladder.codec;
        }
    }
    return std::nullopt;
}

std::string LadderFile(const CodecLadder& ladder, int kilobits) {
    char number[16];
    // Padded to three digits, 64 becomes "064", so file names sort by bit rate.
    std::snprintf(number, sizeof number, "%03d", kilobits);
    return number + std::string(ladder.extension);
}

}  // namespace tonarik
