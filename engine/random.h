#pragma once

#include <random>

namespace tonarik {

// The one generator behind every draw of the program. It is created once at
// start-up, seeded from the clock, and handed to whatever draws, so that tests
// can hand in a generator with a fixed seed.
using RandomGenerator = std::mt19937;

[[nodiscard]] RandomGenerator MakeClockSeededGenerator();

// A uniform index in 0..count-1. Precondition: count > 0.
[[nodiscard]] std::size_t DrawIndex(RandomGenerator& generator, std::size_t count);

}  // namespace tonarik
