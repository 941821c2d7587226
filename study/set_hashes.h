#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec_ladder.h"
#include "engine/listening_record.h"
#include "samples/sample_catalogue.h"

namespace tonarik::study {

// A set's sound files as a study knows them (kept with every test of it).
using tonarik::HashedFile;
using tonarik::HashedSet;

// The files of a set a test of `codec` plays, in the ladder's order:
// wav.wav, the class files, FLAC.flac.
[[nodiscard]] std::vector<std::string> SoundFilesOf(Codec codec);

// The SHA-256 of `path`'s bytes; nothing when it is not a regular file or
// cannot be read whole.
[[nodiscard]] std::optional<std::string> Sha256Of(const std::filesystem::path& path);

// The catalogue's sets that hold every file a test of `codec` plays, in
// its order (not read, only found).
[[nodiscard]] std::vector<std::string> SetsHoldingLadder(const SampleCatalogue& catalogue,
                                                         Codec codec);

// The files of `set` a test of `codec` plays (wav.wav, the ladder's class
// files, FLAC.flac; never set.ini, which says when the set was made),
// hashed; nothing, with the first file that is missing or unreadable in
// `missing`, when one is.
[[nodiscard]] std::optional<HashedSet> HashSet(const SampleCatalogue& catalogue,
                                               const std::string& set, Codec codec,
                                               std::string& missing);

// The first of `wanted`'s files that `catalogue`'s set of that name lacks
// or holds with other contents ("Demo/096.opus"); none when all match.
[[nodiscard]] std::optional<std::string> FirstDifferingFile(const SampleCatalogue& catalogue,
                                                            const HashedSet& wanted);

}  // namespace tonarik::study
