#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/codec_ladder.h"

namespace tonarik {

// A test's quality classes: its codec's ladder from the strongest
// compression up, then the lossless FLAC control; the test takes them in
// this order, each against the set's uncompressed reference.
inline constexpr std::string_view ReferenceFile = "wav.wav";
inline constexpr std::string_view FlacFile = "FLAC.flac";
[[nodiscard]] int ClassCountOf(Codec codec);
// The lossy classes: the ladder's length, and the FLAC control's index.
[[nodiscard]] int LossyClassCountOf(Codec codec);
// "096.opus", "FLAC.flac". Precondition: 0 <= classIndex < ClassCountOf(codec).
[[nodiscard]] std::string ClassFileOf(Codec codec, int classIndex);
// "096 kb/s", "FLAC".
[[nodiscard]] std::string ClassLabelOf(Codec codec, int classIndex);
// As tables name a class: the label, after the codec's name for every
// codec but MP3 (whose tables have always named classes by bit rate
// alone): "032 kb/s", "Opus 096 kb/s", "FLAC".
[[nodiscard]] std::string ClassTitleOf(Codec codec, int classIndex);
// The nominal bit rate in kb/s; 0 for the FLAC control.
[[nodiscard]] int ClassKilobitsOf(Codec codec, int classIndex);

// The MP3 ladder's, the default codec's: the eleven files of a set of the
// program's first version, its reference last.
inline constexpr std::array<std::string_view, 11> ClassFiles = {
    "032.mp3", "064.mp3", "096.mp3", "128.mp3",   "160.mp3", "192.mp3",
    "224.mp3", "256.mp3", "320.mp3", "FLAC.flac", "wav.wav",
};

inline constexpr int ReferenceIndex = 10;
inline constexpr int ClassCount = 10;
inline constexpr int FlacClass = 9;
inline constexpr int Mp3ClassCount = 9;

// The most classes a test of any codec has: the bound of a class index
// before the test's codec is known.
[[nodiscard]] int MostClassesOfAnyLadder();

// ClassLabelOf and ClassKilobitsOf of the MP3 ladder.
[[nodiscard]] std::string ClassLabel(int classIndex);
[[nodiscard]] int ClassKilobits(int classIndex);

}  // namespace tonarik
