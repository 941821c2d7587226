// The history's evidence, computed exactly: how often a listener who hears
// nothing gets a claim from it over fifty retakes, and how surely a listener
// who hears up to 192 kb/s is shown to after three tests.

#include <cstdio>

#include "engine/history_evidence.h"
#include "engine/quality_classes.h"

int main() {
    using namespace tonarik;
    // Fixed tests of 10 trials a class in the sequence.
    constexpr int TrialsPerTest = 10;
    // Any claim needs the first class shown; guessing is right at most half
    // the time, whatever the answers.
    const double falseClaim = ChanceOfShowing(50 * TrialsPerTest, 0.5);
    // Right 95 % of the time in 032..192 kb/s, half the time above: shown
    // up to 192 exactly when those six classes are and 224 is not. The
    // classes' trials are drawn independently of each other.
    int upTo192 = 0;
    while (ClassKilobits(upTo192) != 192) {
        ++upTo192;
    }
    double shown = 1.0 - ChanceOfShowing(3 * TrialsPerTest, 0.5);
    for (int i = 0; i <= upTo192; ++i) {
        shown *= ChanceOfShowing(3 * TrialsPerTest, 0.95);
    }
    for (const int tests : {1, 2, 3, 5, 10}) {
        double byNow = 1.0 - ChanceOfShowing(tests * TrialsPerTest, 0.5);
        for (int i = 0; i <= upTo192; ++i) {
            byNow *= ChanceOfShowing(tests * TrialsPerTest, 0.95);
        }
        std::printf(
            "right 95 %% up to 192, after %d tests (%d trials a class): shown up to 192 in "
            "%.4f; hears nothing, %d tests: false claim %.4f\n",
            tests, tests * TrialsPerTest, byNow, tests,
            ChanceOfShowing(tests * TrialsPerTest, 0.5));
    }
    std::printf(
        "history: hears nothing, 50 retakes: false claim %.4f; right 95 %% up to 192: "
        "shown up to 192 in %.3f after 3 tests\n",
        falseClaim, shown);
    return 0;
}
