#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/class_plan.h"
#include "engine/listening_record.h"
#include "results/json_document.h"

namespace tonarik {

// The parts of a test's record as the results file and the in-progress
// lines both hold them: one way to write each, one way to read it back.

// A trial's object: its step, class, set, kind, the files played, the
// answer, whether it was right, the replays and the answer's time (to the
// millisecond), and how a free trial was listened to.
[[nodiscard]] rapidjson::Value TrialJson(const TrialRecord& trial, JsonAllocator& allocator);
// Nothing for an object that is not such a trial.
[[nodiscard]] std::optional<TrialRecord> ReadTrial(const rapidjson::Value& object);

// "sequence" or "free", as the files name them.
[[nodiscard]] const char* PresentationName(Presentation presentation);
// The "presentation" of a test's object: a sequence where it names none (as
// files before the free comparison), nothing for a name no test has.
[[nodiscard]] std::optional<Presentation> PresentationOf(const rapidjson::Value& object);

// A threshold search's plan: its design, its exact error and its boundaries.
[[nodiscard]] rapidjson::Value PlanJson(const ClassPlan& plan, JsonAllocator& allocator);
// Nothing for a plan that is not one or allows more than 5 % of false
// claims: whatever the file says of its error, the plan is judged by its
// boundaries.
[[nodiscard]] std::optional<ClassPlan> ReadPlan(const rapidjson::Value& object);

// A mismatched set's file and figures; nothing for an object that is not
// one (no file, a lag or clipping that is not a whole number, a level that
// is no number).
[[nodiscard]] rapidjson::Value MismatchJson(const MismatchedSet& mismatch,
                                            JsonAllocator& allocator);
[[nodiscard]] std::optional<MismatchedSet> ReadMismatch(const rapidjson::Value& object);
// The files a test played lined up, as the results file lists them; nothing
// for a list with anything else in it.
[[nodiscard]] rapidjson::Value LinedJson(const std::vector<LinedFile>& lined,
                                         JsonAllocator& allocator);
[[nodiscard]] std::optional<std::vector<LinedFile>> ReadLined(const rapidjson::Value& list);
// A study's sets by their sound files, as the study file and the files of
// its tests list them; nothing for a list with anything else in it (a hash
// that is no lower-case SHA-256, no set, a set without files).
[[nodiscard]] rapidjson::Value HashedSetsJson(const std::vector<HashedSet>& sets,
                                              JsonAllocator& allocator);
[[nodiscard]] std::optional<std::vector<HashedSet>> ReadHashedSets(const rapidjson::Value& list);
// The study a test was taken for, as the results file and the in-progress
// file hold it; nothing for anything else.
[[nodiscard]] rapidjson::Value StudyJson(const TestStudy& study, JsonAllocator& allocator);
[[nodiscard]] std::optional<TestStudy> ReadStudy(const rapidjson::Value& object);

}  // namespace tonarik
