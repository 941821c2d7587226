#include "session/in_progress_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <algorithm>

#include "engine/quality_classes.h"
#include "engine/test_sequence.h"
#include "engine/threshold_search.h"
#include "engine/trial_kinds.h"
#include "platform/disk_sync.h"
#include "results/kept_test.h"

namespace tonarik::session {

using namespace Qt::StringLiterals;

namespace {

const QString FormatName = u"tonarik-w-toku"_s;
constexpr int FormatVersion = 1;
// 1,000 answers of a few hundred bytes each; anything far larger is not ours.
constexpr qint64 LargestFile = 16 * 1024 * 1024;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QByteArray Line(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray HeaderLine(const InProgressTest& test) {
    const TestRecord& record = test.record;
    QJsonObject header{
        {u"format"_s, FormatName},
        {u"formatVersion"_s, FormatVersion},
        {u"programVersion"_s, Text(record.programVersion)},
        {u"started"_s, Text(record.started)},
        {u"trialsPerClass"_s, record.trialsPerClass},
        {u"playSeconds"_s, record.playSeconds},
        {u"replays"_s, record.replays},
        {u"seed"_s, static_cast<qint64>(test.seed)},
        {u"output"_s,
         record.output ? QJsonValue(Text(*record.output)) : QJsonValue(QJsonValue::Null)},
    };
    if (record.recording) {
        header.insert(u"recording"_s, Text(*record.recording));
    }
    // A search is taken up again under the plan it began with.
    if (record.plan) {
        header.insert(u"mode"_s, u"threshold-search"_s);
        header.insert(u"plan"_s, QJsonDocument::fromJson(PlanToJson(*record.plan)).object());
    }
    return Line(header);
}

QByteArray TrialLine(const TrialRecord& trial) {
    return "{\"trial\":" + TrialToJson(trial) + "}\n";
}

QByteArray SetAsideLine(const SetAside& setAside) {
    return Line(QJsonObject{{u"setAside"_s, QJsonObject{{u"set"_s, Text(setAside.set)},
                                                        {u"file"_s, Text(setAside.file)}}}});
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
    const bool inOrder = search ? !search->Finished() && trial.classIndex == search->ClassIndex()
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
    const QJsonObject header = QJsonDocument::fromJson(bytes.left(end)).object();
    ReadResult read;
    TestRecord& record = read.test.record;
    record.programVersion = header.value(u"programVersion"_s).toString().toStdString();
    record.started = header.value(u"started"_s).toString().toStdString();
    record.trialsPerClass = header.value(u"trialsPerClass"_s).toInt();
    record.playSeconds = header.value(u"playSeconds"_s).toInt();
    record.replays = header.value(u"replays"_s).toBool();
    if (const QJsonValue recording = header.value(u"recording"_s); recording.isString()) {
        record.recording = recording.toString().toStdString();
    }
    const QJsonValue output = header.value(u"output"_s);
    record.output =
        output.isString() ? std::optional(output.toString().toStdString()) : std::nullopt;
    const qint64 seed = header.value(u"seed"_s).toInteger(-1);
    if (header.value(u"format"_s).toString() != FormatName ||
        header.value(u"formatVersion"_s).toInt() != FormatVersion || seed < 0 ||
        seed > 0xFFFFFFFFLL || record.trialsPerClass < MinTrialsPerClass ||
        record.trialsPerClass > MaxTrialsPerClass || record.playSeconds < MinPlaySeconds ||
        record.playSeconds > MaxPlaySeconds) {
        return std::nullopt;
    }
    read.test.seed = static_cast<std::uint32_t>(seed);
    read.wholeBytes = end + 1;
    std::optional<ThresholdSearch> search;
    if (header.contains(u"mode"_s)) {
        record.mode = TestMode::ThresholdSearch;
        record.plan = PlanFromJson(
            QJsonDocument(header.value(u"plan"_s).toObject()).toJson(QJsonDocument::Compact));
        if (header.value(u"mode"_s).toString() != u"threshold-search"_s || !record.plan ||
            record.plan->MaxTrials() != record.trialsPerClass) {
            return std::nullopt;
        }
        search.emplace(*record.plan, read.test.seed);
    }

    for (qsizetype start = end + 1; (end = bytes.indexOf('\n', start)) >= 0; start = end + 1) {
        QJsonParseError error{};
        const QJsonObject line =
            QJsonDocument::fromJson(bytes.mid(start, end - start), &error).object();
        if (error.error != QJsonParseError::NoError) {
            break;
        }
        if (line.contains(u"trial"_s)) {
            const std::optional<TrialRecord> trial = TrialFromJson(
                QJsonDocument(line.value(u"trial"_s).toObject()).toJson(QJsonDocument::Compact));
            if (!trial || !FollowsOn(record, search, *trial)) {
                break;
            }
            record.trials.push_back(*trial);
            if (search) {
                static_cast<void>(search->RecordAnswer(trial->correct));
            }
        } else if (line.contains(u"setAside"_s)) {
            const QJsonObject setAside = line.value(u"setAside"_s).toObject();
            read.test.setAside.push_back({setAside.value(u"set"_s).toString().toStdString(),
                                          setAside.value(u"file"_s).toString().toStdString()});
        } else if (line.value(u"resumed"_s).isString()) {
            record.resumed.push_back(line.value(u"resumed"_s).toString().toStdString());
        } else if (line.contains(u"output"_s)) {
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
        QByteArray lines = HeaderLine(test);
        for (const SetAside& setAside : test.setAside) {
            lines += SetAsideLine(setAside);
        }
        for (const TrialRecord& trial : test.record.trials) {
            lines += TrialLine(trial);
        }
        if (!created->AppendLine(lines)) {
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
    return file_ && file_->write(line) == line.size() && platform::SyncToDisk(*file_);
}

bool InProgressFile::AppendTrial(const TrialRecord& trial) {
    return AppendLine(TrialLine(trial));
}

bool InProgressFile::AppendSetAside(const SetAside& setAside) {
    return AppendLine(SetAsideLine(setAside));
}

bool InProgressFile::AppendResumed(const std::string& when) {
    return AppendLine(Line(QJsonObject{{u"resumed"_s, Text(when)}}));
}

bool InProgressFile::AppendNoOutput() {
    return AppendLine(Line(QJsonObject{{u"output"_s, QJsonValue(QJsonValue::Null)}}));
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
