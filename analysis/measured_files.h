#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "decoding/file_match.h"

namespace tonarik::analysis {

// A file's contents as they were when it was measured: its size and a hash
// of its bytes, as far as a test can play (64 MiB hold 20 s of any sound
// file the program plays). A file swapped for another of the same size and
// time has another digest.
struct FileDigest {
    std::uintmax_t size = 0;
    std::string hash;  // hexadecimal; empty when the file cannot be read
    friend bool operator==(const FileDigest&, const FileDigest&) = default;
};

// The digest of `path` now; one with an empty hash when it is not a regular
// file, cannot be read, or `cancelled` (asked between megabytes) said so.
[[nodiscard]] FileDigest DigestOf(const std::filesystem::path& path,
                                  const std::function<bool()>& cancelled = {});

// What a class file came to against its set's reference, and of which
// contents.
struct MeasuredFile {
    FileDigest reference;
    FileDigest file;
    std::optional<decoding::FileMatch> match;  // none: one of the two does not decode
};

// By reference and class file.
using MeasuredFiles =
    std::map<std::pair<std::filesystem::path, std::filesystem::path>, MeasuredFile>;

// Kept between runs, so that each file is measured once as long as it and its
// reference stay as they were. Read only from a regular file of at most
// 16 MiB; a missing, damaged or outsized file, or one with a figure no
// measurement gives, reads as nothing measured yet: everything is measured
// again.
[[nodiscard]] MeasuredFiles ReadMeasuredFiles(const std::filesystem::path& file);

// Writes what was measured of files that are still there; false when it
// could not be written (the next run measures again).
bool WriteMeasuredFiles(const std::filesystem::path& file, const MeasuredFiles& measured);

// The same as text: read as the file is (all or nothing), and written as
// the file is; nothing when a figure has no JSON form.
[[nodiscard]] MeasuredFiles MeasuredFilesFromJson(std::string_view bytes);
[[nodiscard]] std::optional<std::string> MeasuredFilesToJson(const MeasuredFiles& measured);

}  // namespace tonarik::analysis
