// The results file: the kept test written as JSON, and read back.

#include <string_view>

#include "engine/quality_classes.h"
#include "engine/search_verdict.h"
#include "engine/trial_kinds.h"
#include "engine/verdict_text.h"
#include "results/kept_test.h"
#include "results/record_fields.h"
#include "results/record_json.h"

namespace tonarik {

namespace {

const std::string FormatName = "tonarik-wyniki";
constexpr int FormatVersion = 8;
// Version 1 lacked "not-claimed", version 2 the output and interruptions,
// version 3 the free comparison, version 4 the mismatched set, version 5
// the codec (every earlier test is MP3's); their trials read the same, and
// the verdict is always taken again from them.
constexpr int OldestReadableVersion = 1;

rapidjson::Value ClassJson(const KeptTest& test, int index, JsonAllocator& allocator) {
    const auto i = static_cast<std::size_t>(index);
    const ClassSummary& row = test.rows[i];
    const ClassVerdictRow& verdict = test.verdict.classes[i];
    // A test that claims nothing has no verdict in any row.
    const std::optional<std::string> verdictName =
        test.verdict.withheld != Withholding::None ? std::nullopt
                                                   : std::optional(VerdictName(verdict.verdict));
    return JsonObject(allocator)
        .Add("index", rapidjson::Value(index))
        .Add("label", row.label)
        .Add("file", ClassFileOf(test.record.codec, index))
        .Add("trials", rapidjson::Value(row.trials))
        .Add("correct", rapidjson::Value(row.correct))
        .Add("percent", rapidjson::Value(row.percent))
        .Add("p", verdict.p ? rapidjson::Value(*verdict.p) : rapidjson::Value())
        .Add("verdict", verdictName)
        .Take();
}

}  // namespace

std::optional<QByteArray> TestToJson(const KeptTest& test) {
    const TestRecord& record = test.record;
    rapidjson::Document document;
    JsonAllocator& allocator = document.GetAllocator();
    JsonObject object(allocator);
    object.Add("format", FormatName).Add("formatVersion", rapidjson::Value(FormatVersion));
    AddRecordFields(object, record, RecordFile::Kept);
    rapidjson::Value classes(rapidjson::kArrayType);
    for (int i = 0; i < static_cast<int>(test.rows.size()); ++i) {
        classes.PushBack(ClassJson(test, i, allocator), allocator);
    }
    rapidjson::Value trials(rapidjson::kArrayType);
    for (const TrialRecord& trial : record.trials) {
        trials.PushBack(TrialJson(trial, allocator), allocator);
    }
    object.Add("classes", std::move(classes))
        .Add("heardUpTo", test.verdict.heardUpTo
                              ? std::optional(ClassLabelOf(record.codec, *test.verdict.heardUpTo))
                              : std::nullopt)
        .Add("controlWarning", rapidjson::Value(test.verdict.controlWarning))
        .Add("trials", std::move(trials));
    const std::optional<std::string> text = JsonText(object.Take(), JsonLayout::Indented);
    if (!text) {
        return std::nullopt;
    }
    return QByteArray::fromStdString(*text) + '\n';
}

std::optional<KeptTest> TestFromJson(const QByteArray& bytes) {
    const std::optional<rapidjson::Document> document =
        ParseJson(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!document || !document->IsObject()) {
        return std::nullopt;
    }
    const int version = IntOf(*document, "formatVersion");
    const rapidjson::Value* trials = MemberOf(*document, "trials");
    if (StringOf(*document, "format") != FormatName || version < OldestReadableVersion ||
        version > FormatVersion || trials == nullptr || !trials->IsArray()) {
        return std::nullopt;
    }
    TestRecord record;
    if (!ReadRecordFields(*document, record)) {
        return std::nullopt;
    }
    int disagreeing = 0;
    for (const rapidjson::Value& value : trials->GetArray()) {
        std::optional<TrialRecord> trial = ReadTrial(value);
        if (!trial || !PresentedAsItsTest(record, *trial)) {
            return std::nullopt;
        }
        // The answer and the kind say whether it was right, not the file.
        if (const bool right = IsCorrect(trial->kind, trial->answer); trial->correct != right) {
            trial->correct = right;
            ++disagreeing;
        }
        // Only a class of the test's own ladder.
        if (trial->classIndex >= ClassCountOf(record.codec)) {
            return std::nullopt;
        }
        record.trials.push_back(std::move(*trial));
    }
    // A finished test holds N answers in every class (a search at most N in
    // each lossy class, and trials that follow its plan); an interrupted one
    // fewer in all.
    const std::vector<std::vector<int>> matrix = MatrixOf(record);
    for (std::size_t i = 0; i < matrix.size(); ++i) {
        const bool flacOfSearch = IsSearch(record) && i + 1 == matrix.size();
        if (static_cast<int>(matrix[i].size()) > record.trialsPerClass && !flacOfSearch) {
            return std::nullopt;
        }
    }
    if (record.mode == TestMode::ThresholdSearch && !FollowsItsPlan(record)) {
        return std::nullopt;
    }
    if (IsWhole(record) == record.interrupted) {
        return std::nullopt;
    }
    KeptTest test = SummarizeRecord(std::move(record));
    test.disagreeingTrials = disagreeing;
    return test;
}

}  // namespace tonarik
