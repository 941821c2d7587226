#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tonarik::maker {

// A hidden folder beside the sets of `folder` for work on the set `name`,
// named ".<name>.<purpose>-<digits>" so that an abandoned one is known.
[[nodiscard]] std::filesystem::path HiddenSibling(const std::filesystem::path& folder,
                                                  const std::string& name, const char* purpose);

// Removes the hidden folders that a maker or an editor that was killed left
// in `folder`; one touched within the hour may be another's at work and
// stays.
void RemoveAbandonedStaging(const std::filesystem::path& folder);

}  // namespace tonarik::maker
