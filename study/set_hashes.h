#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec_ladder.h"
#include "samples/sample_catalogue.h"

namespace tonarik::study {

// A sound file of a set, known by its contents.
struct HashedFile {
    std::string file;    // "wav.wav", "096.opus", "FLAC.flac"
    std::string sha256;  // lower-case hexadecimal
    friend bool operator==(const HashedFile&, const HashedFile&) = default;
};

struct HashedSet {
    std::string name;
    std::vector<HashedFile> files;
    friend bool operator==(const HashedSet&, const HashedSet&) = default;
};

// The SHA-256 of `path`'s bytes; nothing when it is not a regular file or
// cannot be read whole.
[[nodiscard]] std::optional<std::string> Sha256Of(const std::filesystem::path& path);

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
