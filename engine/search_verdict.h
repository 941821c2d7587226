#pragma once

#include <array>

#include "engine/class_plan.h"
#include "engine/listening_record.h"
#include "engine/results_summary.h"
#include "engine/verdict.h"

namespace tonarik {

// Whether the trials of a search's `record` follow its plan: the MP3
// classes climbed in order from 032 kb/s, each class's trials ending where
// its plan decided, no MP3 trial after the class that ended the climb, and
// one FLAC control in every block of steps while it climbed.
[[nodiscard]] bool FollowsItsPlan(const TestRecord& record);

// Whether the search of `record` ran to its end: the climb ended and the
// FLAC controls were all played.
[[nodiscard]] bool SearchEnded(const TestRecord& record);

// Every class's verdict for a search whose rows hold each class's own trial
// count: the classes it climbed through are heard, the one it ended at is
// not shown, those above were not tested; p is the plan's sequential p.
// FLAC, the control, is judged as in the fixed test.
[[nodiscard]] TestVerdict JudgeSearch(const ClassRows& rows, const ClassPlan& plan);

}  // namespace tonarik
