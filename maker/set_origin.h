#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tonarik::maker {

// Where a set's sound came from, kept beside its files (in "set.ini") by the
// maker; sets made by hand have none.
struct SetOrigin {
    int sourceRate = 0;  // samples a second of the recording it was made from
    int sourceChannels = 0;
    std::chrono::sys_seconds made{};
    bool shipped = false;  // made for the program's own package
};

inline constexpr std::string_view SetOriginFile = "set.ini";

[[nodiscard]] std::string SetOriginText(const SetOrigin& origin);

// The origin kept in the set folder `setFolder`; nothing when there is none
// or it does not read.
[[nodiscard]] std::optional<SetOrigin> ReadSetOrigin(const std::filesystem::path& setFolder);

// A moment as ISO 8601 in UTC, "2026-12-16T04:10:00Z", and back.
[[nodiscard]] std::string IsoUtc(std::chrono::sys_seconds moment);
[[nodiscard]] std::optional<std::chrono::sys_seconds> ParseIsoUtc(std::string_view text);

}  // namespace tonarik::maker
