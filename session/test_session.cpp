#include "session/test_session.h"

#include <QDir>
#include <QFileInfo>

#include "decoding/frame_decoder.h"
#include "engine/plan_design.h"
#include "engine/quality_classes.h"
#include "engine/trial_kinds.h"

namespace tonarik::session {

using namespace Qt::StringLiterals;

namespace {

// The draws of the trial at `step`: the same for the same test and step,
// however the test got there.
RandomGenerator TrialGenerator(std::uint32_t seed, int step) {
    std::seed_seq sequence{seed, static_cast<std::uint32_t>(step)};
    return RandomGenerator(sequence);
}

std::string Iso(const QDateTime& time) {
    return IsoLocalTime(time).toStdString();
}

}  // namespace

QString InProgressFolderBeside(const QString& resultsFolder) {
    return QFileInfo(resultsFolder).dir().filePath(u"w-toku"_s);
}

TestSession::TestSession(SampleCatalogue& catalogue, audio::AudioEngine& engine,
                         SessionFolders folders)
    : catalogue_(catalogue), engine_(engine), player_(engine), folders_(std::move(folders)) {}

TestSession::~TestSession() = default;

void TestSession::Begin(const TestSettings& settings, std::uint32_t seed,
                        const std::string& programVersion, const QDateTime& started) {
    Suspend();
    seed_ = seed;
    sequence_.StartTest(settings.trialsPerClass);
    search_.reset();
    record_ = {};
    if (settings.thresholdSearch) {
        record_.mode = TestMode::ThresholdSearch;
        record_.plan = DesignClassPlan(settings.trialsPerClass);
        search_.emplace(*record_.plan, seed);
    }
    record_.programVersion = programVersion;
    record_.started = Iso(started);
    record_.trialsPerClass = settings.trialsPerClass;
    record_.recording = settings.recording;
    record_.playSeconds = settings.playSeconds;
    record_.replays = settings.replays;
    record_.output = engine_.OutputDevice();
    current_ = {};
    setAside_.clear();
    setAsideList_.clear();
    soundSets_.clear();
    unwritten_ = false;
    unwrittenToSay_ = false;
    active_ = true;
}

void TestSession::Resume(std::unique_ptr<InProgressFile> file, InProgressTest test,
                         const QDateTime& now) {
    Suspend();
    record_ = std::move(test.record);
    seed_ = test.seed;
    sequence_.StartTest(record_.trialsPerClass);
    search_.reset();
    if (record_.mode == TestMode::ThresholdSearch && record_.plan) {
        search_.emplace(*record_.plan, seed_);
    }
    for (const TrialRecord& trial : record_.trials) {
        if (search_) {
            static_cast<void>(search_->RecordAnswer(trial.correct));
        } else {
            sequence_.SetTrialKind(trial.kind);
            static_cast<void>(sequence_.RecordAnswer(trial.answer));
        }
    }
    current_ = {};
    setAsideList_ = std::move(test.setAside);
    setAside_.clear();
    soundSets_.clear();
    for (const SetAside& aside : setAsideList_) {
        setAside_.insert(aside.set);
    }
    file_ = std::move(file);
    unwritten_ = false;
    unwrittenToSay_ = false;
    active_ = true;
    record_.resumed.push_back(Iso(now));
    Write(file_ != nullptr && file_->AppendResumed(record_.resumed.back()));
}

audio::FrameCount TestSession::SlotFrames() const {
    return static_cast<audio::FrameCount>(record_.playSeconds) * audio::OutputRate;
}

bool TestSession::Complete() const {
    return active_ && (search_ ? search_->Finished() : Answered() >= sequence_.TotalTrials());
}

TestProgress TestSession::Progress() const {
    if (search_) {
        return {search_->Step(), search_->MostSteps(), true};
    }
    return {sequence_.Step(), sequence_.TotalTrials(), false};
}

int TestSession::ClassIndex() const {
    return search_ ? search_->ClassIndex() : sequence_.ClassIndex();
}

TrialStart TestSession::DrawTrial() {
    NoteOutput();
    RandomGenerator generator = TrialGenerator(seed_, Progress().step);
    const int classIndex = ClassIndex();
    TrialStart start;
    for (;;) {
        const PreparedTrial trial = PrepareTrial(catalogue_, classIndex, generator, SetsLeftOut());
        if (trial.stall == TrialStall::NoUsableSet) {
            start.result = TrialStart::Result::NoUsableSet;
            return start;
        }
        if (trial.stall == TrialStall::FileMissing) {
            start.result = TrialStart::Result::FileMissing;
            return start;
        }
        // Every file of a set is tried the first time the test draws it: a
        // set with a file that gives no sound is left out before any of its
        // trials is scored. Opening a channel decodes its first block too.
        const SlotFiles files = TrialFiles(trial.kind, classIndex);
        std::optional<std::string> silent = SilentFileOf(trial.set);
        if (!silent) {
            player_.LoadTrialPair(trial.pathA, trial.pathB);
            if (player_.ChannelA() == audio::NoChannel) {
                silent = files.fileA;
            } else if (player_.ChannelB() == audio::NoChannel) {
                silent = files.fileB;
            }
        }
        if (!silent) {
            sequence_.SetTrialKind(trial.kind);
            current_ = {};
            current_.step = Progress().step;
            current_.classIndex = classIndex;
            current_.set = trial.set;
            current_.kind = trial.kind;
            current_.slotA = files.fileA;
            current_.slotB = files.fileB;
            return start;
        }
        const SetAside aside{trial.set, *silent};
        setAside_.insert(aside.set);
        setAsideList_.push_back(aside);
        start.setAside.push_back(aside);
        if (file_ != nullptr && !unwritten_) {
            Write(file_->AppendSetAside(aside));
        }
    }
}

void TestSession::PlayTrial() {
    player_.PlayTrial(SlotFrames());
}

std::unordered_set<std::string> TestSession::SetsLeftOut() const {
    std::unordered_set<std::string> out = setAside_;
    // A test of one recording draws from no other.
    if (record_.recording) {
        for (const std::string& set : catalogue_.SampleSets()) {
            if (set != *record_.recording) {
                out.insert(set);
            }
        }
    }
    return out;
}

std::optional<std::string> TestSession::SilentFileOf(const std::string& set) {
    if (soundSets_.contains(set)) {
        return std::nullopt;
    }
    // A set may lack class files (it is then never drawn for them); every
    // file it has must give sound.
    for (const std::string_view file : ClassFiles) {
        const std::optional<std::filesystem::path> path = catalogue_.SetFile(set, file);
        if (path && !audio::GivesSound(*path)) {
            return std::string(file);
        }
    }
    soundSets_.insert(set);
    return std::nullopt;
}

bool TestSession::Replay(audio::Slot slot) {
    if (!active_ || !record_.replays || player_.ChannelA() == audio::NoChannel ||
        player_.ChannelB() == audio::NoChannel) {
        return false;
    }
    ++(slot == audio::Slot::A ? current_.replaysA : current_.replaysB);
    player_.PlayReplay(slot, SlotFrames());
    return true;
}

AnswerResult TestSession::Answer(int answer, double seconds) {
    current_.answer = answer;
    current_.correct = IsCorrect(current_.kind, answer);
    current_.answerSeconds = seconds;
    record_.trials.push_back(current_);
    AnswerResult result;
    result.outcome =
        search_ ? search_->RecordAnswer(current_.correct) : sequence_.RecordAnswer(answer);
    if (!unwritten_) {
        // The file is begun with the first answer: a test left before it
        // has nothing to keep.
        if (file_ == nullptr) {
            file_ = InProgressFile::Create(folders_.inProgress, {record_, seed_, setAsideList_});
            Write(file_ != nullptr);
        } else {
            Write(file_->AppendTrial(current_));
        }
    }
    result.firstUnwritten = unwrittenToSay_;
    unwrittenToSay_ = false;
    return result;
}

KeepResult TestSession::Keep(const QDateTime& finished) {
    player_.Cancel();
    record_.finished = Iso(finished);
    KeepResult kept{SummarizeRecord(record_), std::nullopt};
    kept.path = SaveKeptTest(folders_.results, kept.test, finished);
    if (kept.path && file_ != nullptr) {
        file_->Remove();
    }
    file_.reset();
    active_ = false;
    return kept;
}

void TestSession::Suspend() {
    player_.Cancel();
    file_.reset();
    active_ = false;
}

void TestSession::NoteOutput() {
    // A test that played any trial through no device claims nothing: it is
    // marked so for good.
    if (record_.output && !engine_.OutputDevice()) {
        record_.output = std::nullopt;
        if (file_ != nullptr && !unwritten_) {
            Write(file_->AppendNoOutput());
        }
    }
}

void TestSession::Write(bool written) {
    // The file stays held (and as it was): no other program takes up a test
    // that is still going on here.
    if (!written && !unwritten_) {
        unwritten_ = true;
        unwrittenToSay_ = true;
    }
}

KeepResult KeepInterrupted(const QString& resultsFolder, std::unique_ptr<InProgressFile> file,
                           InProgressTest test, const QDateTime& now) {
    // A test answered to its end whose results file could not be written
    // then is kept as the finished test it is.
    test.record.interrupted = !IsWhole(test.record);
    test.record.finished = Iso(now);
    KeepResult kept{SummarizeRecord(std::move(test.record)), std::nullopt};
    kept.path = SaveKeptTest(resultsFolder, kept.test, now);
    if (kept.path && file != nullptr) {
        file->Remove();
    }
    return kept;
}

}  // namespace tonarik::session
