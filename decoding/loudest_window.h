#pragma once

#include <cstddef>
#include <span>

namespace tonarik::decoding {

// Where the loudest stretch of a sound begins: of the windows of `window`
// frames that start every `hop` frames (`window` a whole number of hops),
// the first with the most energy, `energy` holding each frame's. 0 when
// not even one window fits.
[[nodiscard]] std::size_t LoudestWindow(std::span<const double> energy, std::size_t window,
                                        std::size_t hop);

}  // namespace tonarik::decoding
