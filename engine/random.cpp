#include "engine/random.h"

#include <array>

namespace tonarik {

RandomGenerator MakeEntropySeededGenerator() {
    // 256 bits from the system's source (getrandom on Linux, the system's
    // cryptographic generator on Windows): far more than a search of the
    // seeds could try.
    std::random_device entropy;
    std::array<std::random_device::result_type, 8> words{};
    for (auto& word : words) {
        word = entropy();
    }
    std::seed_seq sequence(words.begin(), words.end());
    return RandomGenerator(sequence);
}

std::size_t DrawIndex(RandomGenerator& generator, std::size_t count) {
    std::uniform_int_distribution<std::size_t> distribution(0, count - 1);
    return distribution(generator);
}

}  // namespace tonarik
