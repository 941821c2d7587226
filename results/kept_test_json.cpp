// The results file: the kept test written as JSON, and read back.

#include <string_view>

#include "engine/quality_classes.h"
#include "engine/search_verdict.h"
#include "engine/trial_kinds.h"
#include "engine/verdict_text.h"
#include "results/kept_test.h"
#include "results/record_json.h"

namespace tonarik {

namespace {

// Written by TestToJson and compared in TestFromJson, so another text here would make the files
// already kept unreadable.
const std::string FormatName = "tonarik-wyniki";
// Also the upper bound on reading: with 5 here, a file marked 6 is refused.
constexpr int FormatVersion = 5;
// Version 1 lacked "not-claimed", version 2 the output and interruptions,
// version 3 the free comparison, version 4 the mismatched set; their
// trials read the same, and the verdict is always taken again from them.
constexpr int OldestReadableVersion = 1;

// These two texts are the ones TestFromJson compares with; a text changed on one side alone would
// have the file refused.
std::string ModeName(const TestRecord& record) {
    return record.mode == TestMode::ThresholdSearch ? "threshold-search" : "fixed";
}

// One index picks the summary, the verdict and the file name, so the three arrays have to keep the
// same class order.
void WriteClass(JsonWriter& writer, const KeptTest& test, int index) {
    const auto i = static_cast<std::size_t>(index);
    const ClassSummary& row = test.rows[i];
    const ClassVerdictRow& verdict = test.verdict.classes[i];
    writer.StartObject();
    writer.Key("index");
    writer.Int(index);
    writer.Key("label");
    writer.String(row.label);
    writer.Key("file");
    writer.String(std::string(ClassFiles[i]));
    writer.Key("trials");
    writer.Int(row.trials);
    writer.Key("correct");
    writer.Int(row.correct);
    writer.Key("percent");
    writer.Int(row.percent);
    writer.Key("p");
    // A class without a p-value still gets the key, with null, so the rows all have the same
    // members.
    if (verdict.p) {
        writer.Double(*verdict.p);
    } else {
        writer.Null();
    }
    // A test that claims nothing has no verdict in any row.
    writer.Key("verdict");
    writer.OptionalString(test.verdict.withheld != Withholding::None
                              ? std::nullopt
                              : std::optional(VerdictName(verdict.verdict)));
    writer.EndObject();
}

}  // namespace

// Gives nothing when the writer has no text to hand over, so the caller has to check before
// saving.
std::optional<QByteArray> TestToJson(const KeptTest& test) {
    const TestRecord& record = test.record;
    JsonWriter writer(JsonWriter::Layout::Indented);
    writer.StartObject();
    writer.Key("format");
    writer.String(FormatName);
    writer.Key("formatVersion");
    writer.Int(FormatVersion);
    writer.Key("programVersion");
    writer.String(record.programVersion);
    writer.Key("started");
    writer.String(record.started);
    writer.Key("finished");
    writer.String(record.finished);
    writer.Key("mode");
    writer.String(ModeName(record));
    // Left out altogether for a record without a plan, whereas a missing mismatch is written as
    // null; the reader looks for a plan in a threshold search alone.
    if (record.plan) {
        writer.Key("plan");
        WritePlan(writer, *record.plan);
    }
    writer.Key("presentation");
    writer.String(PresentationName(record.presentation));
    writer.Key("trialsPerClass");
    writer.Int(record.trialsPerClass);
    writer.Key("playSeconds");
    writer.Int(record.playSeconds);
    writer.Key("replays");
    writer.Bool(record.replays);
    writer.Key("recording");
    writer.OptionalString(record.recording);
    writer.Key("output");
    writer.OptionalString(record.output);
    writer.Key("mismatch");
    if (record.mismatch) {
        WriteMismatch(writer, *record.mismatch);
    } else {
        writer.Null();
    }
    writer.Key("interrupted");
    writer.Bool(record.interrupted);
    writer.Key("resumed");
    writer.StartArray();
    for (const std::string& time : record.resumed) {
        writer.String(time);
    }
    writer.EndArray();
    writer.Key("classes");
    writer.StartArray();
    for (int i = 0; i < ClassCount; ++i) {
        WriteClass(writer, test, i);
    }
    writer.EndArray();
    writer.Key("heardUpTo");
    writer.OptionalString(
        test.verdict.heardUpTo ? std::optional(ClassLabel(*test.verdict.heardUpTo)) : std::nullopt);
    writer.Key("controlWarning");
    writer.Bool(test.verdict.controlWarning);
    writer.Key("trials");
    writer.StartArray();
    for (const TrialRecord& trial : record.trials) {
        WriteTrial(writer, trial);
    }
    writer.EndArray();
    writer.EndObject();
    const std::optional<std::string> text = writer.Text();
    if (!text) {
        return std::nullopt;
    }
    return QByteArray::fromStdString(*text) + '\n';
}

// Checks from the outside in: the document's form, then its settings, then each trial against
// them, then the trials as a whole. One failed check refuses the entire file, though some members,
// such as the times, may be missing. The settings have to be in the record before the trials are
// read, because PresentedAsItsTest judges each trial by that record.
std::optional<KeptTest> TestFromJson(const QByteArray& bytes) {
    const std::optional<JsonValue> parsed =
        ParseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!parsed || !parsed->IsObject()) {
        return std::nullopt;
    }
    const JsonValue& document = *parsed;
    // A missing or fractional version reads as 0, which is below OldestReadableVersion and so is
    // refused by the next check.
    const int version = IntOf(document, "formatVersion");
    const JsonValue* trials = document.Member("trials");
    if (StringOf(document, "format") != FormatName || version < OldestReadableVersion ||
        version > FormatVersion || trials == nullptr || !trials->IsArray()) {
        return std::nullopt;
    }
    TestRecord record;
    // Missing texts become empty here and do not refuse the file.
    record.programVersion = StringOf(document, "programVersion").value_or("");
    record.started = StringOf(document, "started").value_or("");
    record.finished = StringOf(document, "finished").value_or("");
    record.trialsPerClass = IntOf(document, "trialsPerClass");
    record.playSeconds = IntOf(document, "playSeconds");
    record.replays = IsTrue(document, "replays");
    // A missing count was read as 0 and meets the same range check as a written one. The count
    // later bounds the answers of each class.
    if (record.trialsPerClass < MinTrialsPerClass || record.trialsPerClass > MaxTrialsPerClass) {
        return std::nullopt;
    }
    // Files before the search name no mode: they are fixed tests.
    const std::string mode = StringOf(document, "mode").value_or("fixed");
    if (mode == "threshold-search") {
        const JsonValue* plan = document.Member("plan");
        record.mode = TestMode::ThresholdSearch;
        record.plan = plan != nullptr ? ReadPlan(*plan) : std::nullopt;
        // The plan's own maximum has to agree with trialsPerClass, as the check of the classes
        // below counts by the latter: a plan for 30 trials in a file that says 20 is refused.
        if (!record.plan || record.plan->MaxTrials() != record.trialsPerClass) {
            return std::nullopt;
        }
    } else if (mode != "fixed") {
        return std::nullopt;
    }
    const std::optional<Presentation> presentation = PresentationOf(document);
    if (!presentation) {
        return std::nullopt;
    }
    record.presentation = *presentation;
    record.recording = StringOf(document, "recording");
    // Older files name no output: they played through a device.
    if (const JsonValue* output = document.Member("output")) {
        // Null and a missing member differ: null clears the output, while a missing one leaves
        // what a new TestRecord starts with. So does a value that is neither null nor text.
        if (output->type == JsonValue::Type::Null) {
            record.output = std::nullopt;
        } else if (output->type == JsonValue::Type::String) {
            record.output = output->text;
        }
    }
    // Only a test of one recording can have played a mismatched set.
    if (const JsonValue* mismatch = document.Member("mismatch");
        mismatch != nullptr && mismatch->type != JsonValue::Type::Null) {
        record.mismatch = ReadMismatch(*mismatch);
        // The recording has to be read before this point, or every mismatched set would be
        // refused.
        if (!record.mismatch || !record.recording) {
            return std::nullopt;
        }
    }
    record.interrupted = IsTrue(document, "interrupted");
    if (const JsonValue* resumed = document.Member("resumed"); resumed && resumed->IsArray()) {
        for (const JsonValue& time : resumed->items) {
            // Entries that are not texts are skipped without refusing the file.
            if (time.type == JsonValue::Type::String) {
                record.resumed.push_back(time.text);
            }
        }
    }
    int disagreeing = 0;
    for (const JsonValue& value : trials->items) {
        std::optional<TrialRecord> trial = ReadTrial(value);
        if (!trial || !PresentedAsItsTest(record, *trial)) {
            return std::nullopt;
        }
        // The answer and the kind say whether it was right, not the file.
        if (const bool right = IsCorrect(trial->kind, trial->answer); trial->correct != right) {
            // Corrected before the trial joins the record, so the checks and the summary below see
            // the new score. Two such trials leave 2 in disagreeing, and ViewOf then adds a
            // sentence saying so.
            trial->correct = right;
            ++disagreeing;
        }
        record.trials.push_back(std::move(*trial));
    }
    // A finished test holds N answers in every class (a search at most N in
    // each MP3 class, and trials that follow its plan); an interrupted one
    // fewer in all.
    const std::vector<std::vector<int>> matrix = MatrixOf(record);
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        // The FLAC class of a search may go past the limit. With trialsPerClass at 20, 21 answers
        // are refused in an MP3 class and in any class of a fixed test, but pass here.
        const bool flacOfSearch = IsSearch(record) && i == FlacClass;
        if (static_cast<int>(matrix[i].size()) > record.trialsPerClass && !flacOfSearch) {
            return std::nullopt;
        }
    }
    // A search without a plan was refused above, so there is one to follow here.
    if (record.mode == TestMode::ThresholdSearch && !FollowsItsPlan(record)) {
        return std::nullopt;
    }
    // Equal flags contradict each other: whole yet marked interrupted (true == true), or short yet
    // not marked (false == false).
    if (IsWhole(record) == record.interrupted) {
        return std::nullopt;
    }
    // The rows and the verdict come from the record; the file's classes, heardUpTo and
    // controlWarning are not consulted. The count of disagreeing trials is set afterwards because
    // it is not part of what SummarizeRecord is given.
    KeptTest test = SummarizeRecord(std::move(record));
    test.disagreeingTrials = disagreeing;
    return test;
}

}  // namespace tonarik
