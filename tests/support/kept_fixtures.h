#pragma once

#include <array>
#include <string>

#include "results/kept_test.h"

namespace tonarik::app::testing {

// A finished test of `trials` per class with `right[i]` right answers in
// class i (the first ones of the class; "=" where it is wrong, A where "="
// would have been right).
[[nodiscard]] KeptTest TestWithRight(int trials, const std::array<int, ClassCount>& right,
                                     const std::string& set = "Pop");

// A finished threshold search of `codec`'s ladder, at most `most` trials a
// class, by a listener right in every lossy class up to `lastHeard` (-1:
// none), "=" above it and in every FLAC control.
[[nodiscard]] KeptTest SearchHearingTo(int most, int lastHeard, Codec codec = Codec::Mp3);

// The mark the results page shows for a verdict as the results file names it.
[[nodiscard]] std::string MarkNamed(const std::string& verdictName);

}  // namespace tonarik::app::testing
