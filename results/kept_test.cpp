#include "results/kept_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/plan_design.h"
#include "engine/quality_classes.h"
#include "engine/search_verdict.h"
#include "engine/threshold_search.h"
#include "engine/trial_kinds.h"
#include "engine/verdict_text.h"
#include "results/whole_file.h"
#include "samples/utf8_path.h"

namespace tonarik {

using namespace Qt::StringLiterals;

namespace {

const std::string FormatName = "tonarik-wyniki";
constexpr int FormatVersion = 3;
// Version 1 lacked "not-claimed", version 2 the output and interruptions;
// their trials read the same, and the verdict is always taken again from
// them.
constexpr int OldestReadableVersion = 1;
// A results file of 100 trials per class is about 250 KB.
constexpr qint64 LargestResultsFile = 16 * 1024 * 1024;

std::string ModeName(const TestRecord& record) {
    return record.mode == TestMode::ThresholdSearch ? "threshold-search" : "fixed";
}

// The results file's objects, written the same by the pretty writer of the
// file and the compact one of the in-progress lines.
template <typename Writer>
void Key(Writer& writer, const char* key) {
    writer.Key(key);
}

template <typename Writer>
void String(Writer& writer, const std::string& text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

template <typename Writer>
void OptionalString(Writer& writer, const std::optional<std::string>& text) {
    text ? String(writer, *text) : static_cast<void>(writer.Null());
}

template <typename Writer>
void Ints(Writer& writer, const std::vector<int>& values) {
    writer.StartArray();
    for (const int value : values) {
        writer.Int(value);
    }
    writer.EndArray();
}

template <typename Writer>
void WriteTrial(Writer& writer, const TrialRecord& trial) {
    writer.StartObject();
    Key(writer, "step");
    writer.Int(trial.step);
    Key(writer, "classIndex");
    writer.Int(trial.classIndex);
    Key(writer, "set");
    String(writer, trial.set);
    Key(writer, "kind");
    writer.Int(trial.kind);
    Key(writer, "slotA");
    String(writer, trial.slotA);
    Key(writer, "slotB");
    String(writer, trial.slotB);
    Key(writer, "answer");
    String(writer, AnswerText(trial.answer));
    Key(writer, "correct");
    writer.Bool(trial.correct);
    Key(writer, "replaysA");
    writer.Int(trial.replaysA);
    Key(writer, "replaysB");
    writer.Int(trial.replaysB);
    Key(writer, "answerSeconds");
    writer.Double(std::round(trial.answerSeconds * 1000.0) / 1000.0);
    writer.EndObject();
}

template <typename Writer>
void WritePlan(Writer& writer, const ClassPlan& plan) {
    const PlanDesign design;
    writer.StartObject();
    Key(writer, "design");
    String(writer, "bayes-sequential");
    Key(writer, "hearingChance");
    writer.Double(design.hearingChance);
    Key(writer, "missCost");
    writer.Double(design.missCost);
    Key(writer, "largestError");
    writer.Double(design.largestError);
    Key(writer, "falseClaimChance");
    writer.Double(plan.FalseShownChance());
    Key(writer, "maxTrialsPerClass");
    writer.Int(plan.MaxTrials());
    Key(writer, "flacBlock");
    writer.Int(FlacBlock);
    Key(writer, "fewestFlacControls");
    writer.Int(FewestFlacControls);
    Key(writer, "shownAt");
    Ints(writer, plan.ShownBoundary());
    Key(writer, "droppedAt");
    Ints(writer, plan.DroppedBoundary());
    writer.EndObject();
}

template <typename Writer>
void WriteClass(Writer& writer, const KeptTest& test, int index) {
    const auto i = static_cast<std::size_t>(index);
    const ClassSummary& row = test.rows[i];
    const ClassVerdictRow& verdict = test.verdict.classes[i];
    writer.StartObject();
    Key(writer, "index");
    writer.Int(index);
    Key(writer, "label");
    String(writer, row.label);
    Key(writer, "file");
    String(writer, std::string(ClassFiles[i]));
    Key(writer, "trials");
    writer.Int(row.trials);
    Key(writer, "correct");
    writer.Int(row.correct);
    Key(writer, "percent");
    writer.Int(row.percent);
    Key(writer, "p");
    writer.Double(verdict.p);
    Key(writer, "verdict");
    OptionalString(writer, verdict.verdict == Verdict::Withheld
                               ? std::nullopt
                               : std::optional(VerdictName(verdict.verdict)));
    writer.EndObject();
}

template <typename Make>
QByteArray Compact(const Make& write) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    write(writer);
    return {buffer.GetString(), static_cast<qsizetype>(buffer.GetSize())};
}

}  // namespace

QByteArray PlanToJson(const ClassPlan& plan) {
    return Compact([&plan](auto& writer) { WritePlan(writer, plan); });
}

QByteArray TrialToJson(const TrialRecord& trial) {
    return Compact([&trial](auto& writer) { WriteTrial(writer, trial); });
}

namespace {

using JsonValue = rapidjson::Value;

const JsonValue* Member(const JsonValue& object, const char* key) {
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

bool IsNumber(const JsonValue& object, const char* key) {
    const JsonValue* value = Member(object, key);
    return value != nullptr && value->IsNumber();
}

// A whole number, or `fallback` for anything else (as QJsonValue::toInt).
int IntOf(const JsonValue& object, const char* key, int fallback = 0) {
    const JsonValue* value = Member(object, key);
    if (value == nullptr || !value->IsNumber()) {
        return fallback;
    }
    if (value->IsInt()) {
        return value->GetInt();
    }
    const double number = value->GetDouble();
    const bool whole = std::trunc(number) == number && std::abs(number) <= 2147483647.0;
    return whole ? static_cast<int>(number) : fallback;
}

std::optional<std::string> StringOf(const JsonValue& object, const char* key) {
    const JsonValue* value = Member(object, key);
    if (value == nullptr || !value->IsString()) {
        return std::nullopt;
    }
    return std::string(value->GetString(), value->GetStringLength());
}

std::optional<int> AnswerCode(const std::string& text) {
    for (const int answer : {AnswerA, AnswerB, AnswerSame}) {
        if (text == AnswerText(answer)) {
            return answer;
        }
    }
    return std::nullopt;
}

std::optional<TrialRecord> TrialFromJson(const JsonValue& object) {
    if (!object.IsObject()) {
        return std::nullopt;
    }
    for (const char* key :
         {"step", "classIndex", "kind", "replaysA", "replaysB", "answerSeconds"}) {
        if (!IsNumber(object, key)) {
            return std::nullopt;
        }
    }
    std::optional<std::string> set = StringOf(object, "set");
    std::optional<std::string> slotA = StringOf(object, "slotA");
    std::optional<std::string> slotB = StringOf(object, "slotB");
    const std::optional<int> code = AnswerCode(StringOf(object, "answer").value_or(""));
    const JsonValue* correct = Member(object, "correct");
    TrialRecord trial;
    trial.step = IntOf(object, "step");
    trial.classIndex = IntOf(object, "classIndex", -1);
    trial.kind = IntOf(object, "kind", -1);
    if (!set || !slotA || !slotB || !code || correct == nullptr || !correct->IsBool() ||
        trial.classIndex < 0 || trial.classIndex >= ClassCount || trial.kind < 0 ||
        trial.kind > 3) {
        return std::nullopt;
    }
    trial.set = std::move(*set);
    trial.slotA = std::move(*slotA);
    trial.slotB = std::move(*slotB);
    trial.answer = *code;
    trial.correct = correct->GetBool();
    trial.replaysA = IntOf(object, "replaysA");
    trial.replaysB = IntOf(object, "replaysB");
    trial.answerSeconds = Member(object, "answerSeconds")->GetDouble();
    return trial;
}

// Hostile files: the iterative parser has no recursion to exhaust, and text
// that is not UTF-8 is refused. Nothing for bytes that are not JSON.
std::optional<rapidjson::Document> Parsed(const QByteArray& bytes) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(
        bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (document.HasParseError()) {
        return std::nullopt;
    }
    return document;
}

std::optional<std::vector<int>> IntsOf(const JsonValue& object, const char* key) {
    const JsonValue* value = Member(object, key);
    if (value == nullptr || !value->IsArray() || value->Size() > MaxTrialsPerClass) {
        return std::nullopt;
    }
    std::vector<int> values;
    for (const JsonValue& item : value->GetArray()) {
        if (!item.IsInt()) {
            return std::nullopt;
        }
        values.push_back(item.GetInt());
    }
    return values;
}

std::optional<ClassPlan> PlanFromJson(const JsonValue& object) {
    if (!object.IsObject()) {
        return std::nullopt;
    }
    std::optional<std::vector<int>> shownAt = IntsOf(object, "shownAt");
    std::optional<std::vector<int>> droppedAt = IntsOf(object, "droppedAt");
    if (!shownAt || !droppedAt) {
        return std::nullopt;
    }
    // Whatever the file says of its error, the plan is judged by its
    // boundaries: one that lets guessing through more than 5 % is refused.
    return ClassPlan::FromBoundaries(std::move(*shownAt), std::move(*droppedAt), Significance);
}

}  // namespace

std::optional<TrialRecord> TrialFromJson(const QByteArray& object) {
    const std::optional<rapidjson::Document> document = Parsed(object);
    return document ? TrialFromJson(*document) : std::nullopt;
}

std::optional<ClassPlan> PlanFromJson(const QByteArray& object) {
    const std::optional<rapidjson::Document> document = Parsed(object);
    return document ? PlanFromJson(*document) : std::nullopt;
}

KeptTest SummarizeRecord(TestRecord record) {
    KeptTest test;
    const bool search = IsSearch(record);
    test.rows = search ? SummarizeTakenTrials(MatrixOf(record))
                       : SummarizeResults(MatrixOf(record), record.trialsPerClass);
    const Withholding withheld = !record.output       ? Withholding::NoSound
                                 : record.interrupted ? Withholding::Interrupted
                                                      : Withholding::None;
    if (withheld != Withholding::None) {
        test.verdict = WithheldVerdict(test.rows, withheld, static_cast<int>(record.trials.size()),
                                       PlannedTrials(record));
        test.verdict.search = search;
    } else {
        test.verdict = search ? JudgeSearch(test.rows, *record.plan) : JudgeTest(test.rows);
    }
    test.record = std::move(record);
    return test;
}

QByteArray TestToJson(const KeptTest& test) {
    const TestRecord& record = test.record;
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 4);
    writer.StartObject();
    Key(writer, "format");
    String(writer, FormatName);
    Key(writer, "formatVersion");
    writer.Int(FormatVersion);
    Key(writer, "programVersion");
    String(writer, record.programVersion);
    Key(writer, "started");
    String(writer, record.started);
    Key(writer, "finished");
    String(writer, record.finished);
    Key(writer, "mode");
    String(writer, ModeName(record));
    if (record.plan) {
        Key(writer, "plan");
        WritePlan(writer, *record.plan);
    }
    Key(writer, "trialsPerClass");
    writer.Int(record.trialsPerClass);
    Key(writer, "playSeconds");
    writer.Int(record.playSeconds);
    Key(writer, "replays");
    writer.Bool(record.replays);
    Key(writer, "recording");
    OptionalString(writer, record.recording);
    Key(writer, "output");
    OptionalString(writer, record.output);
    Key(writer, "interrupted");
    writer.Bool(record.interrupted);
    Key(writer, "resumed");
    writer.StartArray();
    for (const std::string& time : record.resumed) {
        String(writer, time);
    }
    writer.EndArray();
    Key(writer, "classes");
    writer.StartArray();
    for (int i = 0; i < ClassCount; ++i) {
        WriteClass(writer, test, i);
    }
    writer.EndArray();
    Key(writer, "heardUpTo");
    OptionalString(writer, test.verdict.heardUpTo
                               ? std::optional(ClassLabel(*test.verdict.heardUpTo))
                               : std::nullopt);
    Key(writer, "controlWarning");
    writer.Bool(test.verdict.controlWarning);
    Key(writer, "trials");
    writer.StartArray();
    for (const TrialRecord& trial : record.trials) {
        WriteTrial(writer, trial);
    }
    writer.EndArray();
    writer.EndObject();
    return QByteArray(buffer.GetString(), static_cast<qsizetype>(buffer.GetSize())) + '\n';
}

std::optional<KeptTest> TestFromJson(const QByteArray& bytes) {
    // Read with RapidJSON rather than Qt's reader, four times faster, so a
    // history of thousands of tests lists at once.
    const std::optional<rapidjson::Document> parsed = Parsed(bytes);
    if (!parsed || !parsed->IsObject()) {
        return std::nullopt;
    }
    const rapidjson::Document& document = *parsed;
    const int version = IntOf(document, "formatVersion");
    const JsonValue* trials = Member(document, "trials");
    if (StringOf(document, "format") != FormatName || version < OldestReadableVersion ||
        version > FormatVersion || trials == nullptr || !trials->IsArray()) {
        return std::nullopt;
    }
    TestRecord record;
    record.programVersion = StringOf(document, "programVersion").value_or("");
    record.started = StringOf(document, "started").value_or("");
    record.finished = StringOf(document, "finished").value_or("");
    record.trialsPerClass = IntOf(document, "trialsPerClass");
    record.playSeconds = IntOf(document, "playSeconds");
    const JsonValue* replays = Member(document, "replays");
    record.replays = replays != nullptr && replays->IsBool() && replays->GetBool();
    if (record.trialsPerClass < MinTrialsPerClass || record.trialsPerClass > MaxTrialsPerClass) {
        return std::nullopt;
    }
    // Files before the search name no mode: they are fixed tests.
    const std::string mode = StringOf(document, "mode").value_or("fixed");
    if (mode == "threshold-search") {
        const JsonValue* plan = Member(document, "plan");
        record.mode = TestMode::ThresholdSearch;
        record.plan = plan != nullptr ? PlanFromJson(*plan) : std::nullopt;
        if (!record.plan || record.plan->MaxTrials() != record.trialsPerClass) {
            return std::nullopt;
        }
    } else if (mode != "fixed") {
        return std::nullopt;
    }
    record.recording = StringOf(document, "recording");
    // Older files name no output: they played through a device.
    if (const JsonValue* output = Member(document, "output")) {
        if (output->IsNull()) {
            record.output = std::nullopt;
        } else if (output->IsString()) {
            record.output = std::string(output->GetString(), output->GetStringLength());
        }
    }
    const JsonValue* interrupted = Member(document, "interrupted");
    record.interrupted = interrupted != nullptr && interrupted->IsBool() && interrupted->GetBool();
    if (const JsonValue* resumed = Member(document, "resumed"); resumed && resumed->IsArray()) {
        for (const JsonValue& time : resumed->GetArray()) {
            if (time.IsString()) {
                record.resumed.emplace_back(time.GetString(), time.GetStringLength());
            }
        }
    }
    int disagreeing = 0;
    for (const JsonValue& value : trials->GetArray()) {
        std::optional<TrialRecord> trial = TrialFromJson(value);
        if (!trial) {
            return std::nullopt;
        }
        // The answer and the kind say whether it was right, not the file.
        if (const bool right = IsCorrect(trial->kind, trial->answer); trial->correct != right) {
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
        const bool flacOfSearch = IsSearch(record) && i == FlacClass;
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

QString IsoLocalTime(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    QString text = local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
    // Qt writes a zero offset as "Z"; the file always gives the offset.
    if (text.endsWith(u'Z')) {
        text.chop(1);
        text += u"+00:00"_s;
    }
    return text;
}

QString ShownTime(const std::string& iso) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(iso), Qt::ISODate);
    return time.isValid() ? time.toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s)
                          : QString::fromStdString(iso);
}

namespace {

// Takes `path` for this writer alone: created empty, refused when it exists,
// so two programs finishing in the same second never share a name.
bool ReserveName(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

}  // namespace

std::optional<QString> SaveKeptTest(const QString& folder, const KeptTest& test,
                                    const QDateTime& finished) {
    if (!QDir().mkpath(folder)) {
        return std::nullopt;
    }
    const QString stem = folder + u"/tonarik-"_s + finished.toString(u"yyyyMMdd-HHmmss"_s);
    QString path = stem + u".json"_s;
    for (int copy = 2; !ReserveName(path); ++copy) {
        // A name that is free yet cannot be made means the folder refuses us.
        if (!QFileInfo::exists(path) || copy > 10000) {
            return std::nullopt;
        }
        path = stem + u'-' + QString::number(copy) + u".json"_s;
    }
    if (!WriteWholeFile(path, TestToJson(test))) {
        QFile::remove(path);
        return std::nullopt;
    }
    return path;
}

std::vector<std::filesystem::path> KeptTestFiles(const QString& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(PathFromUtf8(folder.toStdString()), error), end;
         !error && entry != end; entry.increment(error)) {
        // Names are compared as UTF-8 bytes so that a name that is not UTF-8
        // is still listed.
        const std::string name = PathToUtf8(entry->path().filename());
        if (name.starts_with("tonarik-") && name.ends_with(".json")) {
            files.push_back(entry->path());
        }
    }
    // Newest first: by the time in the name, then by the copy number
    // ("-2", "-3"...) of tests that ended in the same second.
    const auto key = [](const std::filesystem::path& file) {
        const std::string stem = PathToUtf8(file.filename().replace_extension());
        const std::size_t copy = stem.find('-', 23);  // after "tonarik-YYYYMMDD-HHMMSS"
        int number = 1;
        if (copy != std::string::npos) {
            number = QByteArray::fromStdString(stem.substr(copy + 1)).toInt();
        }
        return std::pair(stem.substr(0, copy), number);
    };
    std::ranges::sort(files, [&key](const auto& a, const auto& b) { return key(b) < key(a); });
    return files;
}

std::optional<StoredTest> ReadKeptTest(const std::filesystem::path& file) {
    // Only a regular file (after links): a FIFO would block, a device never
    // end; and never more than a results file can hold, whatever it claims.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    QByteArray bytes;
    char block[64 * 1024];
    while (stream.read(block, sizeof block) || stream.gcount() > 0) {
        bytes.append(block, stream.gcount());
        if (bytes.size() > LargestResultsFile) {
            return std::nullopt;
        }
    }
    if (stream.bad()) {
        return std::nullopt;
    }
    std::optional<KeptTest> test = TestFromJson(bytes);
    if (!test) {
        return std::nullopt;
    }
    return StoredTest{QString::fromStdString(PathToUtf8(file)), std::move(*test)};
}

std::vector<StoredTest> ListKeptTests(const QString& folder) {
    const std::vector<std::filesystem::path> files = KeptTestFiles(folder);
    // Opening and parsing thousands of small files: every core takes a share.
    std::vector<std::optional<StoredTest>> read(files.size());
    std::atomic<std::size_t> next{0};
    {
        std::vector<std::jthread> readers;
        const unsigned count = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < count && i < files.size(); ++i) {
            readers.emplace_back([&] {
                for (std::size_t at = next++; at < files.size(); at = next++) {
                    read[at] = ReadKeptTest(files[at]);
                }
            });
        }
    }
    std::vector<StoredTest> tests;
    for (std::optional<StoredTest>& test : read) {
        if (test) {
            tests.push_back(std::move(*test));
        }
    }
    return tests;
}

}  // namespace tonarik
