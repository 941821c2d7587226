// The loudest stretch of a sound: the first window with the most energy
// among those starting every hop.

#include "decoding/loudest_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace tonarik::decoding {
namespace {

TEST(LoudestWindow, FindsTheFirstLoudestWindowOnItsHopsAndZeroWhenNoneFits) {
    const struct {
        const char* name;
        std::vector<double> energy;
        std::size_t window;
        std::size_t hop;
        std::size_t start;
    } cases[] = {
        {"a burst in the middle", {0, 0, 0, 0, 9, 9, 0, 0}, 2, 2, 4},
        {"a burst between hops: the window holding most of it", {0, 0, 0, 5, 9, 0, 0, 0}, 4, 2, 2},
        {"equal windows: the first", {1, 1, 1, 1, 1, 1}, 2, 2, 0},
        {"the last whole window, a partial hop left over", {0, 0, 0, 0, 7, 7, 9}, 2, 2, 4},
        {"shorter than a window", {5, 5, 5}, 4, 2, 0},
        {"exactly one window", {1, 2, 3, 4}, 4, 2, 0},
        {"silence", {0, 0, 0, 0, 0, 0}, 2, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoudestWindow(c.energy, c.window, c.hop), c.start) << c.name;
    }
}

}  // namespace
}  // namespace tonarik::decoding
