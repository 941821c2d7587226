/*
 * Runs IsNewerVersion over pairs of remote and local versions. Apart from real comparisons, the
 * table holds texts that are not four numbers, on either side, and these must give false.
 */
#include "about/version_compare.h"

#include <gtest/gtest.h>

namespace tonarik::about {
namespace {

TEST(IsNewerVersion, LetsTheFirstDifferingPartDecideAndRefusesWhatIsNotFourNumbers) {
    struct Case {
        const char* remote;
        const char* local;
        bool newer;
    };
    // In the third pair 1.0.1 meets 1.0.0: the third part decides for the remote, and the last, 0
    // against 10, no longer counts. A leading space is accepted, a leading minus is not.
    const Case cases[] = {
        {"1.0.0.11", "1.0.0.10", true},
        {"1.0.0.10", "1.0.0.10", false},
        {"1.0.1.0", "1.0.0.10", true},
        {"2.0.0.0", "1.9.9.9", true},
        // An older remote version is not newer, whatever its later parts.
        {"1.0.0.9", "1.0.1.0", false},
        {"0.9.0.0", "1.0.0.10", false},
        {"1.0.0.9", "1.0.0.10", false},
        {"2.0", "1.0.0.10", false},
        {"2.0.0", "1.0.0.10", false},
        {"2.0.0.x", "1.0.0.10", false},
        {"2.0..0", "1.0.0.10", false},
        {"", "1.0.0.10", false},
        {"1.0.0.1.5", "1.0.0.1", false},
        {"99999999999.0.0.0", "1.0.0.10", false},
        {"1.0.0.11", "garbage", false},
        {"-1.0.0.0", "0.0.0.0", false},
        {" 2.0.0.0", "1.0.0.10", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsNewerVersion(c.remote, c.local), c.newer) << c.remote << " vs " << c.local;
    }
}

}  // namespace
}  // namespace tonarik::about
