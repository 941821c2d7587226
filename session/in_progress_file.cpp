#include "session/in_progress_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <functional>

#include "engine/quality_classes.h"
#include "engine/test_sequence.h"
#include "engine/threshold_search.h"
#include "engine/trial_kinds.h"
#include "platform/disk_sync.h"
#include "results/kept_test.h"
#include "results/record_json.h"

namespace tonarik::session {

using namespace Qt::StringLiterals;

namespace {

const std::string FormatName = "tonarik-w-toku";
constexpr int FormatVersion = 1;
// 1,000 answers of a few hundred bytes each; anything far larger is not ours.
constexpr qint64 LargestFile = 16 * 1024 * 1024;

// One line: a compact JSON object and its end; empty when a value has no
// JSON form, so no line that cannot be read back is ever written.
QByteArray Line(const std::function<void(JsonWriter&)>& write) {
    JsonWriter writer(JsonWriter::Layout::Compact);
    write(writer);
    const std::optional<std::string> text = writer.Text();
    return text ? QByteArray::fromStdString(*text) + '\n' : QByteArray();
}

QByteArray HeaderLine(const InProgressTest& test) {
    const TestRecord& record = test.record;
    // The members in the order the file has always had them.
    return Line([&](JsonWriter& writer) {
        writer.StartObject();
        writer.Key("format");
        writer.String(FormatName);
        writer.Key("formatVersion");
        writer.Int(FormatVersion);
        // A search is taken up again under the plan it began with.
        if (record.plan) {
            writer.Key("mode");
            writer.String("threshold-search");
        }
        writer.Key("output");
        writer.OptionalString(record.output);
        if (record.plan) {
            writer.Key("plan");
            WritePlan(writer, *record.plan);
        }
        writer.Key("playSeconds");
        writer.Int(record.playSeconds);
        writer.Key("programVersion");
        writer.String(record.programVersion);
        if (record.recording) {
            writer.Key("recording");
            writer.String(*record.recording);
        }
        writer.Key("replays");
        writer.Bool(record.replays);
        writer.Key("started");
        writer.String(record.started);
        writer.Key("trialsPerClass");
        writer.Int(record.trialsPerClass);
        writer.EndObject();
    });
}

QByteArray TrialLine(const TrialRecord& trial) {
    return Line([&](JsonWriter& writer) {
        writer.StartObject();
        writer.Key("trial");
        WriteTrial(writer, trial);
        writer.EndObject();
    });
}

QByteArray SetAsideLine(const SetAside& setAside) {
    return Line([&](JsonWriter& writer) {
        writer.StartObject();
        writer.Key("setAside");
        writer.StartObject();
        writer.Key("file");
        writer.String(setAside.file);
        writer.Key("set");
        writer.String(setAside.set);
        writer.EndObject();
        writer.EndObject();
    });
}

QByteArray OneMemberLine(const char* key, const std::optional<std::string>& text) {
    return Line([&](JsonWriter& writer) {
        writer.StartObject();
        writer.Key(key);
        writer.OptionalString(text);
        writer.EndObject();
    });
}

std::optional<JsonValue> ParsedLine(const QByteArray& bytes, qsizetype from, qsizetype to) {
    return ParseJson(
        std::string_view(bytes.constData() + from, static_cast<std::size_t>(to - from)));
}

std::unique_ptr<QLockFile> TakeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path + u".lock"_s);
    // Held for the whole test, which may last hours: only a lock whose
    // program no longer runs is stale, never one that is merely old.
    lock->setStaleLockTime(std::chrono::milliseconds(0));
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

// Whether `trial` is the next answer of a test of `record`'s settings, as
// the program would have written it; `search` is where a threshold search
// stands before it.
bool FollowsOn(const TestRecord& record, const std::optional<ThresholdSearch>& search,
               const TrialRecord& trial) {
    const int step = static_cast<int>(record.trials.size()) + 1;
    const bool inOrder = search ? search->Allows(trial.classIndex)
                                : step <= record.trialsPerClass * ClassCount &&
                                      trial.classIndex == (step - 1) / record.trialsPerClass;
    return inOrder && trial.step == step && trial.correct == IsCorrect(trial.kind, trial.answer);
}

struct ReadResult {
    InProgressTest test;
    qsizetype wholeBytes = 0;  // the lines read whole, from the start
};

std::optional<ReadResult> Read(const QByteArray& bytes) {
    qsizetype end = bytes.indexOf('\n');
    if (end < 0) {
        return std::nullopt;
    }
    const std::optional<JsonValue> parsedHeader = ParsedLine(bytes, 0, end);
    if (!parsedHeader || !parsedHeader->IsObject()) {
        return std::nullopt;
    }
    const JsonValue& header = *parsedHeader;
    ReadResult read;
    TestRecord& record = read.test.record;
    record.programVersion = StringOf(header, "programVersion").value_or("");
    record.started = StringOf(header, "started").value_or("");
    record.trialsPerClass = IntOf(header, "trialsPerClass");
    record.playSeconds = IntOf(header, "playSeconds");
    record.replays = IsTrue(header, "replays");
    record.recording = StringOf(header, "recording");
    record.output = StringOf(header, "output");
    // Files of earlier versions hold a "seed": nothing is drawn from it.
    if (StringOf(header, "format") != FormatName ||
        IntOf(header, "formatVersion") != FormatVersion ||
        record.trialsPerClass < MinTrialsPerClass || record.trialsPerClass > MaxTrialsPerClass ||
        record.playSeconds < MinPlaySeconds || record.playSeconds > MaxPlaySeconds) {
        return std::nullopt;
    }
    read.wholeBytes = end + 1;
    std::optional<ThresholdSearch> search;
    if (header.Member("mode") != nullptr) {
        record.mode = TestMode::ThresholdSearch;
        const JsonValue* plan = header.Member("plan");
        record.plan = plan != nullptr ? ReadPlan(*plan) : std::nullopt;
        if (StringOf(header, "mode") != "threshold-search" || !record.plan ||
            record.plan->MaxTrials() != record.trialsPerClass) {
            return std::nullopt;
        }
        search.emplace(*record.plan);
    }

    for (qsizetype start = end + 1; (end = bytes.indexOf('\n', start)) >= 0; start = end + 1) {
        const std::optional<JsonValue> line = ParsedLine(bytes, start, end);
        if (!line || !line->IsObject()) {
            break;
        }
        if (const JsonValue* trialObject = line->Member("trial")) {
            const std::optional<TrialRecord> trial = ReadTrial(*trialObject);
            if (!trial || !FollowsOn(record, search, *trial)) {
                break;
            }
            record.trials.push_back(*trial);
            if (search) {
                static_cast<void>(search->RecordAnswer(trial->classIndex, trial->correct));
            }
        } else if (const JsonValue* setAside = line->Member("setAside")) {
            read.test.setAside.push_back({StringOf(*setAside, "set").value_or(""),
                                          StringOf(*setAside, "file").value_or("")});
        } else if (const std::optional<std::string> resumed = StringOf(*line, "resumed")) {
            record.resumed.push_back(*resumed);
        } else if (line->Member("output") != nullptr) {
            record.output = std::nullopt;
        } else {
            break;
        }
        read.wholeBytes = end + 1;
    }
    return read;
}

std::optional<QByteArray> ReadSmallRegularFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > LargestFile) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.read(LargestFile + 1);
    if (bytes.size() > LargestFile) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<InProgressTest> ReadInProgress(const QByteArray& bytes) {
    std::optional<ReadResult> read = Read(bytes);
    return read ? std::optional(std::move(read->test)) : std::nullopt;
}

std::vector<std::string> SetsInProgress(const QString& folder) {
    std::vector<std::string> sets;
    const auto add = [&sets](const std::string& set) {
        if (std::ranges::find(sets, set) == sets.end()) {
            sets.push_back(set);
        }
    };
    for (const QString& name : QDir(folder).entryList({u"tonarik-*.jsonl"_s}, QDir::Files)) {
        const std::optional<QByteArray> bytes = ReadSmallRegularFile(folder + u'/' + name);
        const std::optional<InProgressTest> test = bytes ? ReadInProgress(*bytes) : std::nullopt;
        if (!test) {
            continue;
        }
        if (test->record.recording) {
            add(*test->record.recording);
        }
        for (const TrialRecord& trial : test->record.trials) {
            add(trial.set);
        }
    }
    return sets;
}

InProgressFile::~InProgressFile() = default;

std::unique_ptr<InProgressFile> InProgressFile::Create(const QString& folder,
                                                       const InProgressTest& test) {
    if (!QDir().mkpath(folder)) {
        return nullptr;
    }
    const QDateTime started =
        QDateTime::fromString(QString::fromStdString(test.record.started), Qt::ISODate);
    const QString stem =
        folder + u"/tonarik-"_s +
        (started.isValid() ? started : QDateTime::currentDateTime()).toString(u"yyyyMMdd-HHmmss"_s);
    std::unique_ptr<InProgressFile> created(new InProgressFile);
    for (int copy = 1; copy <= 1000; ++copy) {
        const QString path =
            copy == 1 ? stem + u".jsonl"_s : stem + u'-' + QString::number(copy) + u".jsonl"_s;
        std::unique_ptr<QLockFile> lock = TakeLock(path);
        if (!lock) {
            continue;
        }
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            if (!QFileInfo::exists(path)) {
                return nullptr;  // the folder refuses us
            }
            continue;
        }
        created->path_ = path;
        created->lock_ = std::move(lock);
        created->file_ = std::move(file);
        std::vector<QByteArray> lines{HeaderLine(test)};
        for (const SetAside& setAside : test.setAside) {
            lines.push_back(SetAsideLine(setAside));
        }
        for (const TrialRecord& trial : test.record.trials) {
            lines.push_back(TrialLine(trial));
        }
        // A line that could not be written leaves nothing to write.
        QByteArray text;
        for (const QByteArray& line : lines) {
            if (line.isEmpty()) {
                text.clear();
                break;
            }
            text += line;
        }
        if (!created->AppendLine(text)) {
            created->Remove();
            return nullptr;
        }
        return created;
    }
    return nullptr;
}

std::vector<std::pair<std::unique_ptr<InProgressFile>, InProgressTest>> InProgressFile::TakeUnheld(
    const QString& folder) {
    std::vector<std::pair<std::unique_ptr<InProgressFile>, InProgressTest>> taken;
    const QStringList names =
        QDir(folder).entryList({u"tonarik-*.jsonl"_s}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString path = folder + u'/' + name;
        std::unique_ptr<QLockFile> lock = TakeLock(path);
        if (!lock) {
            continue;  // another program is taking this test
        }
        const std::optional<QByteArray> bytes = ReadSmallRegularFile(path);
        std::optional<ReadResult> read = bytes ? Read(*bytes) : std::nullopt;
        if (!read) {
            continue;
        }
        std::unique_ptr<InProgressFile> held(new InProgressFile);
        held->path_ = path;
        held->lock_ = std::move(lock);
        if (read->test.record.trials.empty()) {
            held->Remove();  // begun, but nothing was answered: nothing to keep
            continue;
        }
        // Lines are added after the last whole one: a line cut short by a
        // crash goes.
        held->file_ = std::make_unique<QFile>(path);
        if (!held->file_->open(QIODevice::ReadWrite | QIODevice::Unbuffered) ||
            !held->file_->resize(read->wholeBytes) || !held->file_->seek(read->wholeBytes)) {
            held->file_.reset();  // offered all the same; answers go unwritten
        }
        taken.emplace_back(std::move(held), std::move(read->test));
    }
    return taken;
}

bool InProgressFile::AppendLine(const QByteArray& line) {
    return file_ && !line.isEmpty() && file_->write(line) == line.size() &&
           platform::SyncToDisk(*file_);
}

bool InProgressFile::AppendTrial(const TrialRecord& trial) {
    return AppendLine(TrialLine(trial));
}

bool InProgressFile::AppendSetAside(const SetAside& setAside) {
    return AppendLine(SetAsideLine(setAside));
}

bool InProgressFile::AppendResumed(const std::string& when) {
    return AppendLine(OneMemberLine("resumed", when));
}

bool InProgressFile::AppendNoOutput() {
    return AppendLine(OneMemberLine("output", std::nullopt));
}

void InProgressFile::Remove() {
    file_.reset();
    QFile::remove(path_);
    if (lock_) {
        lock_->unlock();
        lock_.reset();
    }
}

}  // namespace tonarik::session
