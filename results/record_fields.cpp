/*
 * Turns a test's record, all but its trials, into JSON members and back, driven by one table. Each
 * row pairs a key with a rule for omission, a writer and a reader, so both directions of a member
 * sit side by side and both files keep one order. AddRecordFields walks the rows and writes those
 * not left out; ReadRecordFields walks the same rows and hands each reader its member, or null
 * where the file has none. A default that is left out must match what its reader assumes on null.
 * Rules that span several members are checked after the walk.
 */
#include "results/record_fields.h"

#include <cmath>

#include "engine/codec_ladder.h"
#include "engine/trial_sequence.h"
#include "results/record_json.h"

namespace tonarik {

namespace {

// One member of the record in both directions. The functions are plain pointers, so the lambdas in
// the table cannot capture anything and get all they need as arguments.
struct RecordField {
    // Used both to write the member and to look it up: after a change here, files written under
    // the old key read as if they lacked the member.
    const char* key;
    // Whether `file` leaves the member out for a test of `record`.
    bool (*leftOut)(const TestRecord& record, RecordFile file);
    // Called only once leftOut has said false for the same record. The writers of the plan and the
    // study rely on that when they dereference their optionals without a test.
    rapidjson::Value (*write)(const TestRecord& record, JsonAllocator& allocator);
    // `member` is null when the file has none; false: not one of ours.
    bool (*read)(const rapidjson::Value* member, TestRecord& record);
};

bool Never(const TestRecord&, RecordFile) {
    return false;
}

// For members the in-progress header does not carry at all, whatever their value. Their readers
// must accept null, or no header could be read back.
bool KeptOnly(const TestRecord&, RecordFile file) {
    return file == RecordFile::InProgress;
}

rapidjson::Value Text(const std::string& text, JsonAllocator& allocator) {
    return JsonString(text, allocator);
}

// A default-built rapidjson::Value is JSON null, so an absent text keeps its key in the file with
// null as the value.
rapidjson::Value TextOrNull(const std::optional<std::string>& text, JsonAllocator& allocator) {
    return text ? JsonString(*text, allocator) : rapidjson::Value();
}

// A text the file may lack or hold as anything else: empty then.
bool ReadText(const rapidjson::Value* member, std::string& into) {
    into = TextOf(member).value_or("");
    // True whatever was found, so a missing version or time does not make the whole file
    // unreadable.
    return true;
}

// Both ends count as within. A member that is missing or no whole number stores 0 and fails, and a
// number out of range is stored too before the result is false, so `into` means something only
// after true.
bool ReadWithin(const rapidjson::Value* member, int least, int most, int& into) {
    const std::optional<int> number = WholeNumberOf(member);
    into = number.value_or(0);
    return number && *number >= least && *number <= most;
}

// The codec and its ladder's classes as the file names them, each with
// its files' measured mean rate where the test measured it (to 0.1 kb/s).
rapidjson::Value CodecJson(const TestRecord& record, JsonAllocator& allocator) {
    const CodecLadder& ladder = LadderOf(record.codec);
    rapidjson::Value classes(rapidjson::kArrayType);
    // Classes go out in the ladder's order, and CodecJson's reader matches the measured rates by
    // that position alone, so the order must not change between writing and reading.
    for (std::size_t i = 0; i < ladder.kilobits.size(); ++i) {
        JsonObject object(allocator);
        object.Add("file", LadderFile(ladder, ladder.kilobits[i]))
            .Add("kilobits", rapidjson::Value(ladder.kilobits[i]));
        // The list of rates may be shorter than the ladder, so the index is tested before the
        // element. A class without a measurement gets no "meanKilobits" at all.
        if (i < record.meanKilobits.size() && record.meanKilobits[i]) {
            // Scaling by 10 around the rounding keeps one decimal: 127.96 becomes 1279.6, then
            // 1280, then 128.0.
            object.Add("meanKilobits",
                       rapidjson::Value(std::round(*record.meanKilobits[i] * 10.0) / 10.0));
        }
        classes.PushBack(object.Take(), allocator);
    }
    JsonObject codec(allocator);
    codec.Add("name", ladder.name);
    if (record.encoder) {
        codec.Add("encoder", *record.encoder);
    }
    return codec.Add("classes", std::move(classes)).Take();
}

// The writer and the reader of "mode" both go through this function, so the spelling in the files
// is defined once.
const char* ModeName(TestMode mode) {
    return mode == TestMode::ThresholdSearch ? "threshold-search" : "fixed";
}

// The members in their order in both files.
const RecordField Fields[] = {
    {"programVersion", Never,
     [](const TestRecord& r, JsonAllocator& a) { return Text(r.programVersion, a); },
     [](const rapidjson::Value* m, TestRecord& r) { return ReadText(m, r.programVersion); }},
    {"started", Never, [](const TestRecord& r, JsonAllocator& a) { return Text(r.started, a); },
     [](const rapidjson::Value* m, TestRecord& r) { return ReadText(m, r.started); }},
    {"finished", KeptOnly,
     [](const TestRecord& r, JsonAllocator& a) { return Text(r.finished, a); },
     [](const rapidjson::Value* m, TestRecord& r) { return ReadText(m, r.finished); }},
    // Files before the search name no mode: they are fixed tests.
    {"mode",
     [](const TestRecord& r, RecordFile file) {
         // A fixed test's header names no mode, and the reader below takes a missing name as
         // fixed, so the setting survives the round trip. The kept file names it either way.
         return file == RecordFile::InProgress && r.mode == TestMode::Fixed;
     },
     [](const TestRecord& r, JsonAllocator& a) { return Text(ModeName(r.mode), a); },
     [](const rapidjson::Value* m, TestRecord& r) {
         const std::string name = TextOf(m).value_or(ModeName(TestMode::Fixed));
         // Tries each mode's written name in turn; a new mode has to join this list as well as
         // ModeName, or its files would be refused.
         for (const TestMode mode : {TestMode::Fixed, TestMode::ThresholdSearch}) {
             if (name == ModeName(mode)) {
                 r.mode = mode;
                 return true;
             }
         }
         // A name that matches no mode refuses the file, so a test is not silently read as another
         // kind.
         return false;
     }},
    {"plan", [](const TestRecord& r, RecordFile) { return !r.plan; },
     [](const TestRecord& r, JsonAllocator& a) { return PlanJson(*r.plan, a); },
     [](const rapidjson::Value* m, TestRecord& r) {
         // Judged below, with the mode: a fixed test has no use for one.
         r.plan = m != nullptr ? ReadPlan(*m) : std::nullopt;
         // A plan that ReadPlan refuses is just an empty optional at this point. ReadRecordFields
         // turns that into a failure if the test is a search.
         return true;
     }},
    // Files before the other codecs name none: MP3's tests. A test of MP3
    // under way is written as it always was.
    {"codec",
     [](const TestRecord& r, RecordFile file) {
         return file == RecordFile::InProgress && r.codec == Codec::Mp3;
     },
     [](const TestRecord& r, JsonAllocator& a) { return CodecJson(r, a); },
     [](const rapidjson::Value* m, TestRecord& r) {
         // No member means MP3, the one case in which the header leaves the codec out.
         if (m == nullptr) {
             r.codec = Codec::Mp3;
             return true;
         }
         const std::optional<Codec> codec = CodecNamed(StringOf(*m, "name").value_or(""));
         // An unknown name falls back to MP3 only so that there is a ladder to size the rates by
         // below; the return value still refuses the file.
         r.codec = codec.value_or(Codec::Mp3);
         r.encoder = StringOf(*m, "encoder");
         // The rates measured, where the file gives them as rates can be.
         r.meanKilobits.assign(LadderOf(r.codec).kilobits.size(), std::nullopt);
         const rapidjson::Value* classes = MemberOf(*m, "classes");
         if (classes != nullptr && classes->IsArray()) {
             // Stops at the shorter of the two lists, so surplus classes in the file are ignored
             // and missing ones keep an empty rate. The file names and nominal rates listed beside
             // them are not compared with the ladder.
             for (rapidjson::SizeType i = 0; i < classes->Size() && i < r.meanKilobits.size();
                  ++i) {
                 const rapidjson::Value* mean = MemberOf((*classes)[i], "meanKilobits");
                 // Takes rates above 0 and below 100000, both ends excluded. Anything else leaves
                 // that class unmeasured and does not refuse the file. The type is tested first
                 // because GetDouble needs a number.
                 if (mean != nullptr && mean->IsNumber() && mean->GetDouble() > 0.0 &&
                     mean->GetDouble() < 100000.0) {
                     r.meanKilobits[i] = mean->GetDouble();
                 }
             }
         }
         return codec.has_value();
     }},
    {"presentation",
     [](const TestRecord& r, RecordFile file) {
         return file == RecordFile::InProgress && r.presentation == Presentation::Sequence;
     },
     [](const TestRecord& r, JsonAllocator& a) {
         return Text(PresentationName(r.presentation), a);
     },
     [](const rapidjson::Value* m, TestRecord& r) {
         if (m == nullptr) {
             r.presentation = Presentation::Sequence;  // before the free comparison
             return true;
         }
         for (const Presentation presentation : {Presentation::Sequence, Presentation::Free}) {
             // TextOf gives an optional, and an empty one equals no name. A member that is present
             // but holds no text therefore falls through to false, while a missing one was settled
             // above.
             if (TextOf(m) == PresentationName(presentation)) {
                 r.presentation = presentation;
                 return true;
             }
         }
         return false;
     }},
    {"trialsPerClass", Never,
     [](const TestRecord& r, JsonAllocator&) { return rapidjson::Value(r.trialsPerClass); },
     [](const rapidjson::Value* m, TestRecord& r) {
         // The range is checked here; for a threshold search the number must also agree with the
         // plan, which ReadRecordFields checks after all rows are read.
         return ReadWithin(m, MinTrialsPerClass, MaxTrialsPerClass, r.trialsPerClass);
     }},
    {"playSeconds", Never,
     [](const TestRecord& r, JsonAllocator&) { return rapidjson::Value(r.playSeconds); },
     [](const rapidjson::Value* m, TestRecord& r) {
         return ReadWithin(m, MinPlaySeconds, MaxPlaySeconds, r.playSeconds);
     }},
    {"replays", Never,
     [](const TestRecord& r, JsonAllocator&) { return rapidjson::Value(r.replays); },
     [](const rapidjson::Value* m, TestRecord& r) {
         // Only a literal true switches replays on; a missing member or any other value reads as
         // false and is no error.
         r.replays = m != nullptr && m->IsTrue();
         return true;
     }},
    {"recording",
     [](const TestRecord& r, RecordFile file) {
         // The kept file writes null for a test of every recording, while the header drops the
         // key. TextOf yields nothing in both cases, so the reader needs no branch.
         return file == RecordFile::InProgress && !r.recording;
     },
     [](const TestRecord& r, JsonAllocator& a) { return TextOrNull(r.recording, a); },
     [](const rapidjson::Value* m, TestRecord& r) {
         r.recording = TextOf(m);
         return true;
     }},
    // Older files name no output: they played through a device.
    {"output", Never, [](const TestRecord& r, JsonAllocator& a) { return TextOrNull(r.output, a); },
     [](const rapidjson::Value* m, TestRecord& r) {
         // Three outcomes: null clears the output, a text sets it, and a missing member or another
         // type leaves what `record` already held. The value the caller's record starts with thus
         // decides how older files read.
         if (m != nullptr && m->IsNull()) {
             r.output = std::nullopt;
         } else if (m != nullptr && m->IsString()) {
             r.output = TextOf(m);
         }
         return true;
     }},
    {"mismatch",
     [](const TestRecord& r, RecordFile file) {
         return file == RecordFile::InProgress && !r.mismatch;
     },
     [](const TestRecord& r, JsonAllocator& a) {
         return r.mismatch ? MismatchJson(*r.mismatch, a) : rapidjson::Value();
     },
     [](const rapidjson::Value* m, TestRecord& r) {
         // Null comes from the kept file and a missing key from the header; both mean no mismatch.
         // An object that is there but malformed refuses the file.
         if (m == nullptr || m->IsNull()) {
             r.mismatch = std::nullopt;
             return true;
         }
         r.mismatch = ReadMismatch(*m);
         return r.mismatch.has_value();
     }},
    {"lined", KeptOnly, [](const TestRecord& r, JsonAllocator& a) { return LinedJson(r.lined, a); },
     [](const rapidjson::Value* m, TestRecord& r) {
         // Cleared first, so that a file without the list does not leave entries from an earlier
         // use of `record`.
         r.lined.clear();
         if (m == nullptr) {
             return true;  // before files were lined up
         }
         std::optional<std::vector<LinedFile>> lined = ReadLined(*m);
         r.lined = std::move(lined).value_or(std::vector<LinedFile>{});
         // Asking after the move is sound: moving out of an optional takes its contents but leaves
         // it engaged, so this still tells a valid list, even an empty one, from a refused one.
         return lined.has_value();
     }},
    // Only in the files of a study's test: every other file stays as it was.
    {"study", [](const TestRecord& r, RecordFile) { return !r.study; },
     [](const TestRecord& r, JsonAllocator& a) { return StudyJson(*r.study, a); },
     [](const rapidjson::Value* m, TestRecord& r) {
         r.study = m != nullptr ? ReadStudy(*m) : std::nullopt;
         // A missing study is fine, but one that is there and cannot be read refuses the file, so
         // a study's test is not mistaken for an ordinary one.
         return m == nullptr || r.study.has_value();
     }},
    // Only in a discarded test's file: every other file stays as it was.
    {"discarded",
     [](const TestRecord& r, RecordFile file) {
         // The member is there only when the test was discarded, which is why its writer can put a
         // constant true without looking at the record.
         return file == RecordFile::InProgress || !r.discarded;
     },
     [](const TestRecord&, JsonAllocator&) { return rapidjson::Value(true); },
     [](const rapidjson::Value* m, TestRecord& r) {
         r.discarded = m != nullptr && m->IsTrue();
         return true;
     }},
    {"interrupted", KeptOnly,
     [](const TestRecord& r, JsonAllocator&) { return rapidjson::Value(r.interrupted); },
     [](const rapidjson::Value* m, TestRecord& r) {
         r.interrupted = m != nullptr && m->IsTrue();
         return true;
     }},
    // Lines of their own while the test is under way.
    {"resumed", KeptOnly,
     [](const TestRecord& r, JsonAllocator& a) {
         rapidjson::Value times(rapidjson::kArrayType);
         for (const std::string& time : r.resumed) {
             times.PushBack(JsonString(time, a), a);
         }
         return times;
     },
     [](const rapidjson::Value* m, TestRecord& r) {
         r.resumed.clear();
         if (m != nullptr && m->IsArray()) {
             for (const rapidjson::Value& time : m->GetArray()) {
                 // Entries that are no text are skipped rather than refusing the file; the
                 // remaining times keep their order.
                 if (const std::optional<std::string> text = TextOf(&time)) {
                     r.resumed.push_back(*text);
                 }
             }
         }
         return true;
     }},
};

}  // namespace

void AddRecordFields(JsonObject& object, const TestRecord& record, RecordFile file) {
    for (const RecordField& field : Fields) {
        if (!field.leftOut(record, file)) {
            object.Add(field.key, field.write(record, object.Allocator()));
        }
    }
}

// Stops at the first member refused, with the rows before it already stored, so after false
// `record` is partly overwritten and should not be used.
bool ReadRecordFields(const rapidjson::Value& object, TestRecord& record) {
    for (const RecordField& field : Fields) {
        if (!field.read(MemberOf(object, field.key), record)) {
            return false;
        }
    }
    // Has to wait for the whole walk, because "plan" comes before "trialsPerClass" in the table. A
    // fixed test drops any plan the file held. A search needs one whose longest run equals its
    // trials per class: a plan for 40 trials beside a setting of 30 is refused.
    if (record.mode == TestMode::Fixed) {
        record.plan = std::nullopt;
    } else if (!record.plan || record.plan->MaxTrials() != record.trialsPerClass) {
        return false;
    }
    // Only a test of one recording can have played a mismatched set.
    return !record.mismatch || record.recording;
}

}  // namespace tonarik
