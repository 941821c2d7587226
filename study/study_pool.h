#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/results_summary.h"
#include "engine/verdict.h"
#include "results/kept_test.h"
#include "study/study_file.h"

namespace tonarik::study {

// Why a file found beside a study's results is not one of its listeners'.
enum class Rejection {
    Unreadable,     // not a results file, or a damaged one
    NotAStudyTest,  // a test of the listener's own
    OtherStudy,     // another study's (its id differs)
    OtherSettings,  // the study's id with a test it does not set
    OtherFiles,     // played from sets other than the study's
    SameTestAgain,  // a second file of one listener's test (a copy, or kept earlier)
    Retaken,        // a later test under a pseudonym whose first test counts
};

struct RejectedFile {
    std::filesystem::path file;
    Rejection why = Rejection::Unreadable;
};

// Which of the study's rules left a listener's test out of the report.
enum class ExclusionRule { Interrupted, NoSound, Mismatch, FlacWarning };

// One listener's test, as much of it as the report reads.
struct ListenerTest {
    std::filesystem::path file;
    std::string pseudonym;
    std::string started;
    int trials = 0;
    ClassRows rows;
    // What the test shows as the study judges it: its own verdict, but for
    // a test played through no device judged all the same (the study's rule
    // decides whether it counts) and for an interrupted test, nothing shown.
    TestVerdict verdict;
    // The chance that one lossy class's own trials show a difference to a
    // listener who hears nothing (the fixed test's binomial tail, or the
    // search's plan), and the FLAC control's.
    double classGuessChance = 0.0;
    double controlGuessChance = 0.0;
    bool interrupted = false;
    bool noSound = false;
    bool mismatch = false;
    // The study's rule that leaves it out; none: it is pooled.
    std::optional<ExclusionRule> excludedBy;
};

// The right answers of every class of `test`.
[[nodiscard]] int RightAnswersOf(const ListenerTest& test);

struct StudyPool {
    std::filesystem::path folder;  // where the files were looked for
    // One per pseudonym, in the order of their pseudonyms: pooled and left
    // out alike.
    std::vector<ListenerTest> listeners;
    // In the order of their paths.
    std::vector<RejectedFile> rejected;
};

// The listeners' tests of `study` among the results files in `folder` and
// every folder under it (after links, as a sync tool or a shared drive
// fills it), with every other .json file rejected and why. A pseudonym's
// first test counts (the earliest begun): a retake cannot pick the better of
// two. Of one test kept in several files, the one with the most answers.
[[nodiscard]] StudyPool PoolStudy(const Study& study, const std::filesystem::path& folder);

}  // namespace tonarik::study
