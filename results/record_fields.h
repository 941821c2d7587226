#pragma once

#include "engine/listening_record.h"
#include "results/json_document.h"

namespace tonarik {

// The two files a test is written to: the results file it is kept in, and
// the header of the lines written while it is under way.
enum class RecordFile { Kept, InProgress };

// Adds the test's settings and its state (all of the record but its trials)
// to `object`, in the one order both files have. The in-progress header
// leaves out what its readers of every version take as the default (a fixed
// test, a sequence, every recording) and what it writes on lines of its own.
void AddRecordFields(JsonObject& object, const TestRecord& record, RecordFile file);

// Reads them back from either file into `record`: false when one of them is
// not as the program writes it, or they disagree (a search without its plan,
// a mismatched set in a test of every recording).
[[nodiscard]] bool ReadRecordFields(const rapidjson::Value& object, TestRecord& record);

}  // namespace tonarik
