#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/quality_classes.h"
#include "results/kept_test.h"
#include "study/study_file.h"

namespace tonarik::study::testing {

// A fixed MP3 study of 5 trials a class over one set, "Demo".
[[nodiscard]] Study SmallStudy();

// A listener's whole test of `study` with `right[i]` right answers in class
// i, begun at `started`.
[[nodiscard]] KeptTest ListenerTest(const Study& study, const std::string& pseudonym,
                                    const std::array<int, ClassCount>& right,
                                    const std::string& started = "2027-01-04T10:00:00+01:00");

// `test` summed up again after a change to its record.
[[nodiscard]] KeptTest Changed(const KeptTest& test, void (*change)(TestRecord&));

// Writes `test` as a results file at `path` (folders made on the way).
void Keep(const std::filesystem::path& path, const KeptTest& test);

}  // namespace tonarik::study::testing
