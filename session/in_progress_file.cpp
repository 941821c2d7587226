#include "session/in_progress_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_set>

#include "engine/quality_classes.h"
#include "engine/threshold_search.h"
#include "engine/trial_kinds.h"
#include "engine/trial_sequence.h"
#include "platform/disk_sync.h"
#include "platform/whole_file.h"
#include "results/kept_test.h"
#include "results/record_fields.h"
#include "results/record_json.h"
#include "samples/utf8_path.h"

namespace tonarik::session {

using namespace Qt::StringLiterals;

namespace {

const std::string FormatName = "tonarik-w-toku";
// 2: a test of a codec other than MP3, which a program that knows only
// version 1 would take for MP3's and must refuse; an MP3 test's file is
// still version 1, as it always was. 3: a study's test, which an earlier
// program would take for a test of the listener's own.
constexpr int FormatVersion = 3;
constexpr int CodecFormatVersion = 2;
constexpr int Mp3FormatVersion = 1;
// 1,000 answers of a few hundred bytes each; anything far larger is not ours.
constexpr std::uintmax_t LargestFile = 16 * 1024 * 1024;

// One line: a compact JSON object and its end; empty when a value has no
// JSON form, so no line that cannot be read back is ever written.
QByteArray Line(const rapidjson::Value& object) {
    const std::optional<std::string> text = JsonText(object, JsonLayout::Compact);
    return text ? QByteArray::fromStdString(*text) + '\n' : QByteArray();
}

QByteArray HeaderLine(const InProgressTest& test) {
    rapidjson::Document document;
    JsonObject header(document.GetAllocator());
    const int version = test.record.study                 ? FormatVersion
                        : test.record.codec == Codec::Mp3 ? Mp3FormatVersion
                                                          : CodecFormatVersion;
    header.Add("format", FormatName).Add("formatVersion", rapidjson::Value(version));
    AddRecordFields(header, test.record, RecordFile::InProgress);
    return Line(header.Take());
}

// A line of one member.
QByteArray LineOf(const char* key, rapidjson::Value value, JsonAllocator& allocator) {
    return Line(JsonObject(allocator).Add(key, std::move(value)).Take());
}

QByteArray TrialLine(const TrialRecord& trial) {
    rapidjson::Document document;
    JsonAllocator& allocator = document.GetAllocator();
    return LineOf("trial", TrialJson(trial, allocator), allocator);
}

QByteArray SetAsideLine(const SetAside& setAside) {
    rapidjson::Document document;
    JsonAllocator& allocator = document.GetAllocator();
    return LineOf("setAside",
                  JsonObject(allocator).Add("file", setAside.file).Add("set", setAside.set).Take(),
                  allocator);
}

QByteArray OneMemberLine(const char* key, const std::optional<std::string>& text) {
    rapidjson::Document document;
    JsonAllocator& allocator = document.GetAllocator();
    return LineOf(key, text ? JsonString(*text, allocator) : rapidjson::Value(), allocator);
}

std::optional<rapidjson::Document> ParsedLine(const QByteArray& bytes, qsizetype from,
                                              qsizetype to) {
    return ParseJson(
        std::string_view(bytes.constData() + from, static_cast<std::size_t>(to - from)));
}

// Whether `bytes` are an in-progress file of this program, however damaged:
// its format's name, or an answer line.
bool LooksLikeOurs(const QByteArray& bytes) {
    return bytes.left(bytes.indexOf('\n')).contains(FormatName.c_str()) ||
           bytes.contains("\n{\"trial\":");
}

// Whether `bytes` begin with the header of a test that a newer version of
// the program wrote: our format, but a later version of it or a way of
// presenting the trials this version does not know.
bool WrittenByNewerVersion(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\n');
    const std::optional<rapidjson::Document> header =
        end < 0 ? std::nullopt : ParsedLine(bytes, 0, end);
    if (!header || !header->IsObject() || StringOf(*header, "format") != FormatName) {
        return false;
    }
    const std::optional<std::int64_t> version = IntegerOf(MemberOf(*header, "formatVersion"));
    if (!version) {
        return false;
    }
    const rapidjson::Value* codec = MemberOf(*header, "codec");
    return *version > FormatVersion ||
           (StringOf(*header, "presentation") && !PresentationOf(*header)) ||
           (codec != nullptr && !CodecNamed(StringOf(*codec, "name").value_or("")));
}

// Moves the file at `path` into the folder "uszkodzone" beside it, as it
// is (never rewritten): where it now is, or nothing when it cannot move.
std::optional<QString> KeepAside(const QString& path) {
    const QFileInfo file(path);
    const QString folder = file.dir().filePath(u"uszkodzone"_s);
    if (!QDir().mkpath(folder)) {
        return std::nullopt;
    }
    for (int copy = 1; copy <= 1000; ++copy) {
        const QString aside = copy == 1 ? folder + u'/' + file.fileName()
                                        : folder + u'/' + file.completeBaseName() + u'-' +
                                              QString::number(copy) + u'.' + file.suffix();
        if (QFileInfo::exists(aside)) {
            continue;
        }
        return QFile::rename(path, aside) ? std::optional(aside) : std::nullopt;
    }
    return std::nullopt;
}

// Whether `trial` is the next answer of a test of `record`'s settings, as
// the program would have written it; `search` is where a threshold search
// stands before it.
bool FollowsOn(const TestRecord& record, const std::optional<ThresholdSearch>& search,
               const TrialRecord& trial) {
    const int step = static_cast<int>(record.trials.size()) + 1;
    const bool inOrder = search ? search->Allows(trial.classIndex)
                                : step <= record.trialsPerClass * ClassCountOf(record.codec) &&
                                      trial.classIndex == (step - 1) / record.trialsPerClass;
    return inOrder && trial.step == step && trial.correct == IsCorrect(trial.kind, trial.answer) &&
           PresentedAsItsTest(record, trial);
}

// The one line that says a trial played through no device: exactly
// {"output":null}. A header also has "output"; read as this, a repeated
// header would withhold every verdict.
bool IsNoOutputLine(const rapidjson::Value& line) {
    const rapidjson::Value* output = MemberOf(line, "output");
    return line.MemberCount() == 1 && output != nullptr && output->IsNull();
}

struct ReadResult {
    InProgressTest test;
    // Lines after the first that were not read: damaged, out of order, cut
    // short, or after a damaged answer (the answers must follow on).
    int unreadLines = 0;
};

std::optional<ReadResult> Read(const QByteArray& bytes) {
    qsizetype end = bytes.indexOf('\n');
    if (end < 0) {
        return std::nullopt;
    }
    const std::optional<rapidjson::Document> header = ParsedLine(bytes, 0, end);
    // Files of earlier versions hold a "seed": nothing is drawn from it.
    if (!header || !header->IsObject() || StringOf(*header, "format") != FormatName ||
        IntOf(*header, "formatVersion") < Mp3FormatVersion ||
        IntOf(*header, "formatVersion") > FormatVersion) {
        return std::nullopt;
    }
    ReadResult read;
    TestRecord& record = read.test.record;
    if (!ReadRecordFields(*header, record)) {
        return std::nullopt;
    }
    std::optional<ThresholdSearch> search;
    if (record.plan) {
        search.emplace(*record.plan, LossyClassCountOf(record.codec));
    }

    // Each line is read once: a line written twice (the header too) says
    // nothing new. The answers are read up to the first that cannot be;
    // the other lines are read wherever they stand, so a test that played
    // through no device stays marked so whatever was damaged before.
    std::unordered_set<std::string_view> seen{std::string_view(bytes.constData(), end)};
    bool answersEnded = false;
    for (qsizetype start = end + 1; start < bytes.size(); start = end + 1) {
        end = bytes.indexOf('\n', start);
        if (end < 0) {
            end = bytes.size();  // a last line without its end: cut short
        }
        const std::string_view text(bytes.constData() + start,
                                    static_cast<std::size_t>(end - start));
        if (!seen.insert(text).second) {
            continue;
        }
        const bool whole = end < bytes.size();
        const std::optional<rapidjson::Document> line =
            whole ? ParsedLine(bytes, start, end) : std::nullopt;
        const rapidjson::Value* trialObject = line ? MemberOf(*line, "trial") : nullptr;
        if (trialObject != nullptr && !answersEnded) {
            const std::optional<TrialRecord> trial = ReadTrial(*trialObject);
            if (trial && FollowsOn(record, search, *trial)) {
                record.trials.push_back(*trial);
                if (search) {
                    static_cast<void>(search->RecordAnswer(trial->classIndex, trial->correct));
                }
                continue;
            }
        }
        const rapidjson::Value* setAside = line ? MemberOf(*line, "setAside") : nullptr;
        std::optional<std::string> set = setAside ? StringOf(*setAside, "set") : std::nullopt;
        std::optional<std::string> file = setAside ? StringOf(*setAside, "file") : std::nullopt;
        const std::optional<std::string> resumed =
            line && line->IsObject() ? StringOf(*line, "resumed") : std::nullopt;
        if (set && file) {
            read.test.setAside.push_back({std::move(*set), std::move(*file)});
        } else if (resumed) {
            record.resumed.push_back(*resumed);
        } else if (line && line->IsObject() && IsNoOutputLine(*line)) {
            record.output = std::nullopt;
        } else {
            ++read.unreadLines;
            answersEnded = true;
        }
    }
    return read;
}

std::optional<QByteArray> ReadSmallRegularFile(const QString& path) {
    const std::optional<std::string> bytes =
        platform::ReadWholeFile(PathFromUtf8(path.toStdString()), LargestFile);
    return bytes ? std::optional(QByteArray::fromStdString(*bytes)) : std::nullopt;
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
    for (int copy = 1; copy <= 1000; ++copy) {
        const QString path =
            copy == 1 ? stem + u".jsonl"_s : stem + u'-' + QString::number(copy) + u".jsonl"_s;
        TestLock::Attempt lock = TestLock::Take(path);
        if (lock.outcome != TestLock::Outcome::Taken) {
            continue;
        }
        std::unique_ptr<InProgressFile> created(new InProgressFile);
        created->path_ = path;
        created->lock_ = std::move(lock.lock);
        if (created->WriteNew(test)) {
            return created;
        }
        if (!QFileInfo::exists(path)) {
            return nullptr;  // the folder refuses us
        }
    }
    return nullptr;
}

bool InProgressFile::WriteNew(const InProgressTest& test) {
    auto file = std::make_unique<QFile>(path_);
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        return false;
    }
    file_ = std::move(file);
    std::vector<QByteArray> lines{HeaderLine(test)};
    for (const SetAside& setAside : test.setAside) {
        lines.push_back(SetAsideLine(setAside));
    }
    for (const TrialRecord& trial : test.record.trials) {
        lines.push_back(TrialLine(trial));
    }
    for (const std::string& when : test.record.resumed) {
        lines.push_back(OneMemberLine("resumed", when));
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
    if (!AppendLine(text)) {
        file_.reset();
        QFile::remove(path_);
        return false;
    }
    return true;
}

TakenTests InProgressFile::TakeUnheld(const QString& folder) {
    TakenTests taken;
    const QStringList names =
        QDir(folder).entryList({u"tonarik-*.jsonl"_s}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString path = folder + u'/' + name;
        TestLock::Attempt lock = TestLock::Take(path);
        switch (lock.outcome) {
            case TestLock::Outcome::Taken:
                TakeHeld(path, std::move(lock.lock), taken);
                break;
            case TestLock::Outcome::Held:
                break;  // a running program's test
            case TestLock::Outcome::Unconfirmed:
                taken.locked.push_back(path);
                break;
            case TestLock::Outcome::Unwritable:
                taken.unwritable.push_back(path);
                break;
        }
    }
    return taken;
}

TakenTests InProgressFile::TakeOver(const QString& path) {
    TakenTests taken;
    if (std::unique_ptr<TestLock> lock = TestLock::TakeOver(path)) {
        TakeHeld(path, std::move(lock), taken);
    }
    return taken;
}

void InProgressFile::TakeHeld(const QString& path, std::unique_ptr<TestLock> lock,
                              TakenTests& taken) {
    const std::optional<QByteArray> bytes = ReadSmallRegularFile(path);
    if (!bytes) {
        // Far too large to be read: moved aside as it is when its start is
        // ours, and said. Anything else (not a file) is left alone.
        QFile file(path);
        if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) &&
            LooksLikeOurs(file.read(4096))) {
            file.close();
            if (std::optional<QString> aside = KeepAside(path)) {
                taken.tooLargeKeptAside.push_back(*aside);
            } else {
                taken.unwritable.push_back(path);
            }
        }
        return;
    }
    std::optional<ReadResult> read = Read(*bytes);
    if (!read && WrittenByNewerVersion(*bytes)) {
        taken.newer.push_back(path);  // its lock goes when this returns
        return;
    }
    std::unique_ptr<InProgressFile> held(new InProgressFile);
    held->path_ = path;
    held->lock_ = std::move(lock);
    if (!read || (read->test.record.trials.empty() && read->unreadLines > 0)) {
        // Ours, but no test or no answer reads: kept aside as it is, said
        // once. Anything else with our name is left alone.
        if (LooksLikeOurs(*bytes)) {
            if (std::optional<QString> aside = KeepAside(path)) {
                taken.keptAside.push_back(*aside);
            } else {
                taken.unwritable.push_back(path);
            }
        }
        return;
    }
    if (read->test.record.trials.empty()) {
        held->Remove();  // begun, but nothing was answered: nothing to keep
        return;
    }
    WaitingTest waiting{nullptr, std::move(read->test), read->unreadLines, {}};
    if (waiting.unreadLines > 0) {
        // The file as it was is moved aside, untouched; the test goes on in
        // a new one of what could be read.
        std::optional<QString> aside = KeepAside(path);
        if (!aside) {
            taken.unwritable.push_back(path);
            return;
        }
        waiting.keptAside = *aside;
        if (!held->WriteNew(waiting.test)) {
            held->file_.reset();  // offered all the same; answers go unwritten
        }
    } else {
        held->file_ = std::make_unique<QFile>(path);
        if (!held->file_->open(QIODevice::Append | QIODevice::Unbuffered)) {
            taken.unwritable.push_back(path);
            return;
        }
    }
    waiting.file = std::move(held);
    taken.tests.push_back(std::move(waiting));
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
    lock_.reset();
}

}  // namespace tonarik::session
