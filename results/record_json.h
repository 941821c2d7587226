#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/class_plan.h"
#include "engine/listening_record.h"
#include "results/json_value.h"
#include "results/json_writer.h"

namespace tonarik {

// The parts of a test's record as the results file and the in-progress
// lines both hold them: one way to write each, one way to read it back.

// A trial's object: its step, class, set, kind, the files played, the
// answer, whether it was right, the replays and the answer's time (to the
// millisecond), and how a free trial was listened to.
void WriteTrial(JsonWriter& writer, const TrialRecord& trial);
// Nothing for an object that is not such a trial.
[[nodiscard]] std::optional<TrialRecord> ReadTrial(const JsonValue& object);

// "sequence" or "free", as the files name them.
[[nodiscard]] const char* PresentationName(Presentation presentation);
// The "presentation" of a test's object: a sequence where it names none (as
// files before the free comparison), nothing for a name no test has.
[[nodiscard]] std::optional<Presentation> PresentationOf(const JsonValue& object);

// A threshold search's plan: its design, its exact error and its boundaries.
void WritePlan(JsonWriter& writer, const ClassPlan& plan);
// Nothing for a plan that is not one or allows more than 5 % of false
// claims: whatever the file says of its error, the plan is judged by its
// boundaries.
[[nodiscard]] std::optional<ClassPlan> ReadPlan(const JsonValue& object);

// A mismatched set's file and figures; nothing for an object that is not
// one (no file, a lag or clipping that is not a whole number, a level that
// is no number).
void WriteMismatch(JsonWriter& writer, const MismatchedSet& mismatch);
[[nodiscard]] std::optional<MismatchedSet> ReadMismatch(const JsonValue& object);

// A member read as the files hold it: a whole number (`fallback` for
// anything else, a missing member too), a text, a true boolean.
[[nodiscard]] int IntOf(const JsonValue& object, const char* key, int fallback = 0);
[[nodiscard]] std::optional<std::string> StringOf(const JsonValue& object, const char* key);
[[nodiscard]] bool IsTrue(const JsonValue& object, const char* key);

}  // namespace tonarik
