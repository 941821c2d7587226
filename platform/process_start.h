#pragma once

#include <cstdint>
#include <optional>

namespace tonarik::platform {

// When the process `pid` started, in the system's own units (Linux: clock
// ticks since boot; Windows: 100 ns since 1601): with its pid, it tells one
// process from a later one given the same pid. Nothing when no such process
// runs, or it cannot be asked.
[[nodiscard]] std::optional<std::uint64_t> ProcessStartTime(std::int64_t pid);

}  // namespace tonarik::platform
