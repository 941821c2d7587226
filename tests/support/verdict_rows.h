#pragma once

#include <array>
#include <cstddef>

#include "engine/quality_classes.h"
#include "engine/results_summary.h"

// The result rows verdict tests judge, as small tables of right answers.
namespace tonarik::testing {

// Rows with `right[i]` right answers of `trials` in class i.
[[nodiscard]] inline ClassRows Rows(int trials, const std::array<int, ClassCount>& right) {
    ClassRows rows(ClassCount);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].trials = trials;
        rows[i].correct = right[i];
    }
    return rows;
}

// The rows of a search that showed 032–128 kb/s in five trials each, ended
// at 160 kb/s after three misses, and played six FLAC controls.
[[nodiscard]] inline ClassRows SearchRows() {
    ClassRows rows(ClassCount);
    for (std::size_t i = 0; i < 4; ++i) {
        rows[i] = {ClassLabel(static_cast<int>(i)), 5, 5, 100, "100%", true};
    }
    rows[4] = {ClassLabel(4), 0, 3, 0, "0%", false};
    rows[FlacClass] = {ClassLabel(FlacClass), 3, 6, 50, "50%", true};
    return rows;
}

}  // namespace tonarik::testing
