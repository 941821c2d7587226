#pragma once

#include <random>

namespace tonarik {

// The one generator behind every draw of the program: 19937 bits of state,
// filled at start-up from the system's entropy and held in memory only, so
// nothing on disk tells which trial comes next. Whatever draws is handed it,
// so tests hand in one with a fixed seed.
using RandomGenerator = std::mt19937;

[[nodiscard]] RandomGenerator MakeEntropySeededGenerator();

// A uniform index in 0..count-1. Precondition: count > 0.
[[nodiscard]] std::size_t DrawIndex(RandomGenerator& generator, std::size_t count);

}  // namespace tonarik
