#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tonarik {

// The eleven files of a sample set. Indexes 0..9 are the quality classes, from
// the strongest compression to the lossless one; the test takes them in this
// order. Index 10 is the uncompressed reference.
inline constexpr std::array<std::string_view, 11> ClassFiles = {
    "032.mp3", "064.mp3", "096.mp3", "128.mp3",   "160.mp3", "192.mp3",
    "224.mp3", "256.mp3", "320.mp3", "FLAC.flac", "wav.wav",
};

inline constexpr int ReferenceIndex = 10;
inline constexpr int ClassCount = 10;
inline constexpr int FlacClass = 9;
inline constexpr int Mp3ClassCount = 9;

// The results label of a class: "FLAC" for the lossless class, otherwise the
// file name without its extension followed by " kb/s" ("032 kb/s").
// Precondition: 0 <= classIndex < ClassCount.
[[nodiscard]] std::string ClassLabel(int classIndex);

// The bit rate of an MP3 class in kb/s, as its file name gives it ("032.mp3"
// is 32); 0 for the lossless class and the reference.
// Precondition: 0 <= classIndex <= ReferenceIndex.
[[nodiscard]] int ClassKilobits(int classIndex);

}  // namespace tonarik
