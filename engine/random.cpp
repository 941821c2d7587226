#include "engine/random.h"

#include <chrono>

namespace tonarik {

RandomGenerator MakeClockSeededGenerator() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return RandomGenerator(static_cast<RandomGenerator::result_type>(ticks));
}

std::size_t DrawIndex(RandomGenerator& generator, std::size_t count) {
    std::uniform_int_distribution<std::size_t> distribution(0, count - 1);
    return distribution(generator);
}

}  // namespace tonarik
