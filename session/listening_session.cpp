#include "session/listening_session.h"

#include <algorithm>
#include <cmath>

#include "decoding/frame_decoder.h"
#include "engine/plan_design.h"
#include "engine/quality_classes.h"
#include "engine/trial_kinds.h"
#include "session/played_files.h"

namespace tonarik::session {

using namespace Qt::StringLiterals;

namespace {

std::string Iso(const QDateTime& time) {
    return IsoLocalTime(time).toStdString();
}

// Output frames as the files keep seconds: to the millisecond, at most a day.
double KeptSeconds(audio::FrameCount frames) {
    return std::min(std::round(static_cast<double>(frames) * 1000.0 / audio::OutputRate) / 1000.0,
                    MaxAnswerSeconds);
}

}  // namespace

bool WithinLimits(const TestSettings& settings) {
    return settings.trialsPerClass >= MinTrialsPerClass &&
           settings.trialsPerClass <= MaxTrialsPerClass && settings.playSeconds >= MinPlaySeconds &&
           settings.playSeconds <= MaxPlaySeconds &&
           (!settings.recording || !settings.recording->empty());
}

TestSettings SettingsOf(const TestRecord& record) {
    TestSettings settings;
    settings.trialsPerClass = record.trialsPerClass;
    settings.playSeconds = record.playSeconds;
    settings.replays = record.replays;
    settings.thresholdSearch = IsSearch(record);
    settings.recording = record.recording;
    settings.freeSwitching = record.presentation == Presentation::Free;
    settings.codec = record.codec;
    return settings;
}

TestSession::TestSession(SampleCatalogue& catalogue, audio::EngineEvents& events,
                         RandomGenerator& random, SessionFolders folders, QObject* parent)
    : QObject(parent),
      catalogue_(catalogue),
      random_(random),
      engine_(events.Engine()),
      player_(engine_),
      folders_(std::move(folders)) {
    connect(&events, &audio::EngineEvents::Arrived, this, &TestSession::OnEngineEvents);
    connect(&events, &audio::EngineEvents::ComparisonMoved, this,
            [this](const audio::ComparisonState& state) {
                if (phase_ == TrialPhase::Comparing) {
                    Q_EMIT ComparisonChanged(state);
                }
            });
}

TestSession::~TestSession() {
    ReleaseHold();  // a test that never began holds nothing
}

TestRecord TestSession::RecordOf(const TestSettings& settings, const std::string& programVersion,
                                 const QDateTime& started) const {
    TestRecord record;
    if (settings.thresholdSearch) {
        record.mode = TestMode::ThresholdSearch;
        record.plan = DesignClassPlan(settings.trialsPerClass);
    }
    record.codec = settings.codec;
    record.programVersion = programVersion;
    record.started = Iso(started);
    record.trialsPerClass = settings.trialsPerClass;
    record.recording = settings.recording;
    record.playSeconds = settings.playSeconds;
    record.presentation = settings.freeSwitching ? Presentation::Free : Presentation::Sequence;
    // Each source is heard at will: there is nothing to play again.
    record.replays = settings.replays && !settings.freeSwitching;
    record.output = engine_.OutputDevice();
    record.study = settings.study;
    return record;
}

void TestSession::Hold(const TestSettings& settings, const std::string& programVersion,
                       const QDateTime& started) {
    ReleaseHold();
    if (settings.recording) {
        held_ = InProgressFile::Create(folders_.inProgress,
                                       {RecordOf(settings, programVersion, started), {}});
    }
}

void TestSession::ReleaseHold() {
    if (held_ != nullptr) {
        held_->Remove();
        held_.reset();
    }
}

void TestSession::Begin(const TestSettings& settings, const std::string& programVersion,
                        const QDateTime& started, const SetMismatches& mismatches) {
    Suspend();
    search_.reset();
    record_ = RecordOf(settings, programVersion, started);
    sequence_.StartTest(settings.trialsPerClass, ClassCountOf(record_.codec));
    if (record_.plan) {
        search_.emplace(*record_.plan, LossyClassCountOf(record_.codec));
    }
    record_.mismatch = settings.recording ? mismatches.chosen : std::nullopt;
    leftOut_ = mismatches.leftOut;
    current_ = {};
    setAside_.clear();
    setAsideList_.clear();
    soundSets_.clear();
    unwritten_ = false;
    unwrittenToSay_ = false;
    active_ = true;
    trialStartDelay_ = engine_.TrialStartDelay();
    ScheduleNextTrial(engine_.HeardFrames());
    // Begun at once: the file holds the test's recording against renaming
    // or removal from the start (a test left before its first answer lets
    // it go again).
    file_ = InProgressFile::Create(folders_.inProgress, {record_, setAsideList_});
    ReleaseHold();  // only now: the recording is held without a gap
    Write(file_ != nullptr);
    Q_EMIT ProgressChanged();
}

void TestSession::Resume(std::unique_ptr<InProgressFile> file, InProgressTest test,
                         const QDateTime& now, std::unordered_set<std::string> leftOut) {
    Suspend();
    leftOut_ = std::move(leftOut);
    record_ = std::move(test.record);
    sequence_.StartTest(record_.trialsPerClass, ClassCountOf(record_.codec));
    search_.reset();
    if (IsSearch(record_)) {
        search_.emplace(*record_.plan, LossyClassCountOf(record_.codec));
    }
    // The answers as they were given (the file's reader took only those
    // that follow the test's plan); the trials to come are drawn afresh.
    for (const TrialRecord& trial : record_.trials) {
        if (search_) {
            static_cast<void>(search_->RecordAnswer(trial.classIndex, trial.correct));
        } else {
            sequence_.SetTrialKind(trial.kind);
            static_cast<void>(sequence_.RecordAnswer(trial.answer));
        }
    }
    // What the sets played so far are lined up by: the record keeps what
    // the test plays, and a file kept in progress does not say it.
    record_.lined.clear();
    for (const TrialRecord& trial : record_.trials) {
        NoteLined(trial.set);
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
    trialStartDelay_ = engine_.TrialStartDelay();
    ScheduleNextTrial(engine_.HeardFrames());
    record_.resumed.push_back(Iso(now));
    Write(file_ != nullptr && file_->AppendResumed(record_.resumed.back()));
    Q_EMIT ProgressChanged();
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

TrialStart TestSession::DrawTrial() {
    TrialStart start;
    if (!active_ || phase_ != TrialPhase::Idle || Complete()) {
        start.result = TrialStart::Result::NoUsableSet;
        return start;
    }
    NoteOutput();
    drawn_ = DrawPair(start);
    if (!drawn_) {
        EnterPhase(TrialPhase::Stalled);
    }
    return start;
}

void TestSession::PlayTrial() {
    if (!drawn_ || phase_ != TrialPhase::Idle) {
        return;
    }
    drawn_ = false;
    slotBEndFrame_.reset();
    comparisonStartFrame_.reset();
    switches_ = 0;
    // At the test's one moment after the answer (or the start), whatever
    // the trial holds: how soon it sounds never tells its files apart.
    trialStart_ = std::max(nextTrialStart_, engine_.HeardFrames());
    if (Free()) {
        player_.PlayComparison(SlotFrames(), trialStart_);
    } else {
        player_.PlayTrial(SlotFrames(), trialStart_);
    }
    EnterPhase(TrialPhase::Playing);
}

void TestSession::ScheduleNextTrial(audio::FrameCount from) {
    nextTrialStart_ = from + trialStartDelay_;
}

void TestSession::NoteTrialBegan(audio::FrameCount outputFrame) {
    // Later than its moment (its decoding was slower than the delay allows,
    // as on a very slow disk): every later trial waits that much longer too,
    // so none tells its files by its start.
    if (outputFrame > trialStart_) {
        trialStartDelay_ += outputFrame - trialStart_;
    }
}

bool TestSession::SwitchTo(audio::Source source) {
    if (phase_ != TrialPhase::Comparing) {
        return false;
    }
    if (engine_.ComparisonNow().source != source) {
        switches_ = std::min(switches_ + 1, MaxSwitches);
        engine_.SwitchComparisonTo(source);
    }
    return true;
}

bool TestSession::TogglePause() {
    if (phase_ != TrialPhase::Comparing) {
        return false;
    }
    engine_.PauseComparison(!engine_.ComparisonNow().paused);
    return true;
}

bool TestSession::SetLoop(audio::FrameCount start, audio::FrameCount end) {
    if (phase_ != TrialPhase::Comparing) {
        return false;
    }
    engine_.SetComparisonLoop(start, end);
    return true;
}

bool TestSession::MoveTo(audio::FrameCount position) {
    if (phase_ != TrialPhase::Comparing) {
        return false;
    }
    engine_.MoveComparisonTo(position);
    return true;
}

audio::ComparisonState TestSession::Comparison() const {
    return engine_.ComparisonNow();
}

FreeListening TestSession::Listening(audio::FrameCount heardSince) const {
    const audio::ComparisonState state = engine_.ComparisonNow();
    FreeListening listening;
    listening.switches = switches_;
    // Counted as the answer's time is, by what was heard: the frames the
    // mixer has run ahead into the device's buffer are not heard yet (nor
    // sounded, the answer stopping them), and a test never listened longer
    // than it took to answer.
    const audio::FrameCount ahead = engine_.RenderedFrames() - engine_.HeardFrames();
    const audio::FrameCount played =
        state.paused ? state.playedFrames
                     : std::max<audio::FrameCount>(0, state.playedFrames - ahead);
    listening.seconds = KeptSeconds(std::min(played, heardSince));
    if (state.loopStart > 0 || state.loopEnd < SlotFrames()) {
        listening.loop = std::pair{KeptSeconds(state.loopStart), KeptSeconds(state.loopEnd)};
    }
    return listening;
}

bool TestSession::DrawPair(TrialStart& start) {
    const int classIndex = search_ ? search_->DrawClass(random_) : sequence_.ClassIndex();
    for (;;) {
        const PreparedTrial trial =
            PrepareTrial(catalogue_, record_.codec, classIndex, random_, SetsLeftOut());
        if (trial.stall == TrialStall::NoUsableSet) {
            start.result = TrialStart::Result::NoUsableSet;
            return false;
        }
        if (trial.stall == TrialStall::FileMissing) {
            start.result = TrialStart::Result::FileMissing;
            return false;
        }
        // Every file of a set is tried the first time the test draws it: a
        // set with a file that gives no sound is left out before any of its
        // trials is scored. Opening a channel decodes its first block too.
        const SlotFiles files = TrialFiles(trial.kind, classIndex, record_.codec);
        std::optional<std::string> silent = SilentFileOf(trial.set);
        if (!silent) {
            player_.LoadTrialPair({trial.pathA, LiningOf(trial.set, files.fileA)},
                                  {trial.pathB, LiningOf(trial.set, files.fileB)});
            if (player_.ChannelA() == audio::NoChannel) {
                silent = files.fileA;
            } else if (player_.ChannelB() == audio::NoChannel) {
                silent = files.fileB;
            } else if (Free()) {
                const std::string_view reference = ReferenceFile;
                const std::optional<std::filesystem::path> original =
                    catalogue_.SetFile(trial.set, reference);
                if (!original || !player_.LoadOriginal(*original)) {
                    silent = std::string(reference);
                }
            }
        }
        if (!silent) {
            NoteLined(trial.set);
            sequence_.SetTrialKind(trial.kind);
            current_ = {};
            current_.step = Progress().step;
            current_.classIndex = classIndex;
            current_.set = trial.set;
            current_.kind = trial.kind;
            current_.slotA = files.fileA;
            current_.slotB = files.fileB;
            return true;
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

std::unordered_set<std::string> TestSession::SetsLeftOut() const {
    std::unordered_set<std::string> out = setAside_;
    // A test of one recording draws from no other (and from that one even
    // when its files give a cue: the listener chose it so).
    if (!record_.recording) {
        out.insert(leftOut_.begin(), leftOut_.end());
    } else {
        for (const std::string& set : catalogue_.SampleSets()) {
            if (set != *record_.recording) {
                out.insert(set);
            }
        }
    }
    return out;
}

decoding::Lining TestSession::LiningOf(const std::string& set, const std::string& file) const {
    if (knownSound_) {
        for (const LinedFile& lined : knownSound_(set, record_.codec).lined) {
            if (lined.file == file) {
                return {lined.alignedFrames, lined.gainDecibels};
            }
        }
    }
    return {};
}

void TestSession::NoteLined(const std::string& set) {
    if (!knownSound_ || std::ranges::any_of(record_.lined, [&set](const LinedFile& lined) {
            return lined.set == set;
        })) {
        return;
    }
    const std::vector<LinedFile> lined = knownSound_(set, record_.codec).lined;
    record_.lined.insert(record_.lined.end(), lined.begin(), lined.end());
}

std::optional<std::string> TestSession::SilentFileOf(const std::string& set) {
    if (soundSets_.contains(set)) {
        return std::nullopt;
    }
    if (knownSound_) {
        MeasuredSound measured = knownSound_(set, record_.codec);
        if (measured.silentFile) {
            return measured.silentFile;
        }
        if (measured.everyFileSounds) {
            soundSets_.insert(set);
            return std::nullopt;
        }
    }
    // A set may lack class files (it is then never drawn for them); every
    // file of the test's ladder it has must give sound.
    std::vector<std::string> files{std::string(ReferenceFile)};
    for (int i = 0; i < ClassCountOf(record_.codec); ++i) {
        files.push_back(ClassFileOf(record_.codec, i));
    }
    for (const std::string& file : files) {
        const std::optional<std::filesystem::path> path = catalogue_.SetFile(set, file);
        if (path && !decoding::GivesSound(*path)) {
            return std::string(file);
        }
    }
    soundSets_.insert(set);
    return std::nullopt;
}

bool TestSession::ReplayAllowed() const {
    // A replay waits for the trial to have played: one started inside it
    // would cut the trial short.
    return active_ && record_.replays &&
           (phase_ == TrialPhase::AwaitingAnswer || phase_ == TrialPhase::Stalled) &&
           player_.ChannelA() != audio::NoChannel && player_.ChannelB() != audio::NoChannel;
}

bool TestSession::Replay(audio::Slot slot) {
    if (!ReplayAllowed()) {
        return false;
    }
    int& replays = slot == audio::Slot::A ? current_.replaysA : current_.replaysB;
    replays = std::min(replays + 1, MaxReplays);
    phaseBeforeReplay_ = phase_;
    player_.PlayReplay(slot, SlotFrames());
    EnterPhase(TrialPhase::Replaying);
    return true;
}

void TestSession::OnEngineEvents(const std::vector<audio::TimelineEvent>& events) {
    for (const audio::PlaybackEvent& event : player_.Interpret(events)) {
        if (event.kind == audio::PlaybackEventKind::ComparisonStarted) {
            if (phase_ == TrialPhase::Playing) {
                comparisonStartFrame_ = event.outputFrame;
                NoteTrialBegan(event.outputFrame);
                EnterPhase(TrialPhase::Comparing);
            }
            continue;
        }
        if (event.kind == audio::PlaybackEventKind::SourceSwitched) {
            continue;
        }
        if (event.kind == audio::PlaybackEventKind::Finished) {
            if (phase_ == TrialPhase::Replaying) {
                EnterPhase(phaseBeforeReplay_);
            } else if (phase_ == TrialPhase::Playing) {
                EnterPhase(TrialPhase::AwaitingAnswer);
            }
            continue;
        }
        const bool playing = event.kind == audio::PlaybackEventKind::SlotStarted;
        if (playing && event.slot == audio::Slot::A && phase_ == TrialPhase::Playing) {
            NoteTrialBegan(event.outputFrame);
        }
        // The answer's time counts from the end of the trial's own slot B,
        // not of a replay's.
        if (!playing && event.slot == audio::Slot::B && phase_ == TrialPhase::Playing) {
            slotBEndFrame_ = event.outputFrame;
        }
        Q_EMIT SlotSoundChanged(event.slot, playing, event.outputFrame);
    }
}

void TestSession::EnterPhase(TrialPhase phase) {
    if (phase_ != phase) {
        phase_ = phase;
        Q_EMIT PhaseChanged(phase);
    }
}

std::optional<AnswerResult> TestSession::Answer(int answer) {
    if (!active_ || (phase_ != TrialPhase::AwaitingAnswer && phase_ != TrialPhase::Comparing)) {
        return std::nullopt;
    }
    // On the audio clock, from the frame where the listener heard slot B
    // end (or the free trial begin): however late the window's thread saw
    // it, the time is the same.
    const audio::FrameCount heard = engine_.HeardFrames();
    const audio::FrameCount from =
        (phase_ == TrialPhase::Comparing ? comparisonStartFrame_ : slotBEndFrame_).value_or(heard);
    ScheduleNextTrial(heard);
    if (phase_ == TrialPhase::Comparing) {
        current_.listening = Listening(std::max<audio::FrameCount>(heard - from, 0));
        player_.Cancel();  // the answer ends the listening
    }
    current_.answer = answer;
    current_.correct = IsCorrect(current_.kind, answer);
    current_.answerSeconds = KeptSeconds(std::max<audio::FrameCount>(heard - from, 0));
    record_.trials.push_back(current_);
    AnswerResult result;
    // The class was drawn by the search's rule: the search takes it.
    result.outcome = search_ ? *search_->RecordAnswer(current_.classIndex, current_.correct)
                             : sequence_.RecordAnswer(answer);
    if (!unwritten_) {
        Write(file_ != nullptr && file_->AppendTrial(current_));
    }
    result.firstUnwritten = unwrittenToSay_;
    unwrittenToSay_ = false;
    EnterPhase(TrialPhase::Idle);
    Q_EMIT ProgressChanged();
    return result;
}

KeepResult TestSession::Keep(const QDateTime& finished) {
    player_.Cancel();
    drawn_ = false;
    EnterPhase(TrialPhase::Idle);
    record_.finished = Iso(finished);
    record_.meanKilobits = MeanKilobitsOf(catalogue_, record_);
    record_.encoder = EncoderOf(catalogue_, record_);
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
    // A test left before its first answer has nothing to keep.
    if (file_ != nullptr && active_ && record_.trials.empty()) {
        file_->Remove();
    }
    file_.reset();
    active_ = false;
    drawn_ = false;
    EnterPhase(TrialPhase::Idle);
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

KeepResult KeepDiscarded(const QString& resultsFolder, std::unique_ptr<InProgressFile> file,
                         InProgressTest test, const QDateTime& now) {
    test.record.discarded = true;
    return KeepInterrupted(DiscardedFolder(resultsFolder), std::move(file), std::move(test), now);
}

}  // namespace tonarik::session
