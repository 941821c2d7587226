#pragma once

#include <string_view>

namespace tonarik::about {

// True when `remote` names a newer version than `local`. Both must be four
// whole numbers joined by dots (the fourth part is everything after the third
// dot); otherwise the answer is false. The first part that differs decides:
// deliberately not "any remote part is greater", which would call 0.9.0.0 or
// 1.0.0.9 newer than 1.0.1.0 and offer a downgrade as an update.
[[nodiscard]] bool IsNewerVersion(std::string_view remote, std::string_view local);

}  // namespace tonarik::about
