#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "decoding/file_match.h"

namespace tonarik::app {

// A file as it was when it was measured: a file changed since has a
// different time or size.
struct FileStamp {
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of `path` now; an empty one when it cannot be read.
[[nodiscard]] FileStamp StampOf(const std::filesystem::path& path);

// What a class file came to against its set's reference, and when.
struct MeasuredFile {
    FileStamp reference;
    FileStamp file;
    std::optional<audio::FileMatch> match;  // none: one of the two does not decode
};

// By reference and class file.
using MeasuredFiles =
    std::map<std::pair<std::filesystem::path, std::filesystem::path>, MeasuredFile>;

// Kept between runs, so that each file is measured once as long as it and its
// reference stay as they were. A missing or damaged file reads as nothing
// measured yet: everything is measured again.
[[nodiscard]] MeasuredFiles ReadMeasuredFiles(const std::filesystem::path& file);

// Writes what was measured of files that are still there; false when it
// could not be written (the next run measures again).
bool WriteMeasuredFiles(const std::filesystem::path& file, const MeasuredFiles& measured);

}  // namespace tonarik::app
