#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tonarik {

// The codecs a set can hold classes of, each along a ladder of its own.
enum class Codec { Mp3, Aac, Opus, Vorbis };

// One codec's classes, from the strongest compression up (the FLAC control
// follows each ladder), named by their nominal bit rates.
struct CodecLadder {
    Codec codec;
    std::string_view name;       // "mp3", as files and options name it
    std::string_view title;      // "MP3", as the listener reads it
    std::string_view extension;  // ".mp3"
    std::span<const int> kilobits;
};

// MP3 first: the default.
[[nodiscard]] std::span<const CodecLadder> CodecLadders();
[[nodiscard]] const CodecLadder& LadderOf(Codec codec);
// The codec `name` names ("opus"; any case), nothing for another name.
[[nodiscard]] std::optional<Codec> CodecNamed(std::string_view name);
// The file of a ladder's class at `kilobits`: "096.opus".
[[nodiscard]] std::string LadderFile(const CodecLadder& ladder, int kilobits);

}  // namespace tonarik
