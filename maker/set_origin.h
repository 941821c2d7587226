#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tonarik::maker {

// Where a set's sound came from, kept beside its files (in "set.ini") by the
// maker; sets made by hand have none.
struct SetOrigin {
    int sourceRate = 0;  // samples a second of the recording it was made from
    int sourceChannels = 0;
    std::chrono::sys_seconds made{};
    bool shipped = false;  // made for the program's own package
    // What made each ladder's files ("FFmpeg 5.1.9"), by the codec's name.
    std::vector<std::pair<std::string, std::string>> encoders{};
};

inline constexpr std::string_view SetOriginFile = "set.ini";

[[nodiscard]] std::string SetOriginText(const SetOrigin& origin);

// The origin kept in the set folder `setFolder`; nothing when there is none
// or it does not read.
// `encoders`' names are the codecs' ("mp3"); a set of an earlier version
// names none.
[[nodiscard]] std::optional<SetOrigin> ReadSetOrigin(const std::filesystem::path& setFolder);

// A moment as ISO 8601 in UTC, "2026-12-16T04:10:00Z", and back.
[[nodiscard]] std::string IsoUtc(std::chrono::sys_seconds moment);
[[nodiscard]] std::optional<std::chrono::sys_seconds> ParseIsoUtc(std::string_view text);

}  // namespace tonarik::maker
