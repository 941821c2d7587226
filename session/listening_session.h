#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "audio/engine_events.h"
#include "audio/trial_player.h"
#include "engine/listening_record.h"
#include "engine/threshold_search.h"
#include "engine/trial_sequence.h"
#include "results/kept_test.h"
#include "samples/sample_catalogue.h"
#include "samples/trial_preparation.h"
#include "session/in_progress_file.h"

namespace tonarik::session {

// What the listener chose for a test, passed down once at START.
struct TestSettings {
    int trialsPerClass = DefaultTrialsPerClass;  // a search: the most one class may take
    int playSeconds = DefaultPlaySeconds;
    bool replays = false;
    bool thresholdSearch = false;
    // The one recording (set) every trial is drawn from; none: any of them.
    std::optional<std::string> recording;
    // Each trial a free comparison of the original, A and B (replays do not
    // apply then).
    bool freeSwitching = false;
    // Whose ladder the classes are.
    Codec codec = Codec::Mp3;
    // The study the test is taken for: every trial is drawn from its sets,
    // which must hold the files it knows.
    std::optional<TestStudy> study = std::nullopt;

    friend bool operator==(const TestSettings&, const TestSettings&) = default;
};

// Whether `settings` lie within the limits a test is kept with: the trials
// per class and the play time within their ranges.
[[nodiscard]] bool WithinLimits(const TestSettings& settings);

// What is known of the sets' files when a test begins or is taken up again.
struct SetMismatches {
    // Sets whose files give a cue besides their compression: a test of all
    // recordings draws no trial from them.
    std::unordered_set<std::string> leftOut;
    // The chosen recording's such cue, when the listener tests it all the
    // same: the record keeps it.
    std::optional<MismatchedSet> chosen;
};

// What measuring a set's files found of their sound, when it did.
struct MeasuredSound {
    bool everyFileSounds = false;  // each file decoded
    // Else the first file that gave none; neither: not known (not measured
    // yet, or a cue stopped the measuring before every file was decoded).
    std::optional<std::string> silentFile;
    // The files played moved or brought to level to line up with wav.wav.
    std::vector<LinedFile> lined;
};
// Of the files a test of `codec` plays.
using SoundOfSet = std::function<MeasuredSound(const std::string& set, Codec codec)>;

// The settings `record`'s test runs with.
[[nodiscard]] TestSettings SettingsOf(const TestRecord& record);

// Where the current trial stands.
enum class TrialPhase {
    Idle,            // no trial: before the first, between an answer and the next, after the end
    Playing,         // its two slots play (a free trial: it is about to sound)
    Replaying,       // a slot plays again on request
    AwaitingAnswer,  // it has played: an answer is taken
    Comparing,       // a free trial sounds as the listener switches; an answer is taken
    Stalled,         // it could not start: the test goes no further
};

// How far a test has come: the step waiting for its answer, and the number
// of steps (a search: the most it can take, never reached by most).
struct TestProgress {
    int step = 1;
    int total = 1;
    bool totalIsBound = false;
};

// How the next trial began.
struct TrialStart {
    enum class Result {
        Playing,      // its two slots play
        NoUsableSet,  // no set (left) serves the class: the test stalls
        FileMissing,  // a file of the drawn pair vanished: the test stalls
    };
    Result result = Result::Playing;
    // Sets found undecodable while drawing this trial: from now on the test
    // draws no trial from them. Each set comes here once a test.
    std::vector<SetAside> setAside;
};

struct AnswerResult {
    AnswerOutcome outcome = AnswerOutcome::NextTrial;
    // The answer could not be written down (a full or read-only disk). Comes
    // once a test: the test goes on, and nothing is tried again.
    bool firstUnwritten = false;
};

// What keeping a test came to.
struct KeepResult {
    KeptTest test;
    std::optional<QString> path;  // the results file, or none when it could not be written
};

// Where a session keeps things: the results folder and the folder of tests
// in progress (see ProgramLayout).
struct SessionFolders {
    QString results;
    QString inProgress;
};

// One test from START to its kept file. It draws each trial (set and kind),
// plays it, takes the answers, writes each one down at once in the test's
// in-progress file, and keeps the test when it ends. The record of the
// answers is the one truth: the rows and the verdict derive from it.
//
// The trial is the session's: it moves through its phases on the engine's
// events, takes an answer or a replay only when its phase allows, and times
// each answer on the audio clock, so what the window's thread is doing never
// changes a result. Every change is said by a signal.
//
// Every draw comes from the generator it is handed (the program's one, filled
// from the system's entropy): nothing the session writes down tells what the
// next trial will be, and a test taken up again draws the rest afresh.
class TestSession final : public QObject {
    Q_OBJECT

  public:
    TestSession(SampleCatalogue& catalogue, audio::EngineEvents& events, RandomGenerator& random,
                SessionFolders folders, QObject* parent = nullptr);
    ~TestSession() override;
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    // Holds the recording `settings` name against renaming or removal from
    // now on, as a begun test's file does, while what comes before Begin
    // runs (START waits for the sets' measuring). Begin takes the hold
    // over; ReleaseHold lets it go when the test does not begin.
    void Hold(const TestSettings& settings, const std::string& programVersion,
              const QDateTime& started);
    void ReleaseHold();
    // Begins a new test. `programVersion` and `started` go into its record.
    void Begin(const TestSettings& settings, const std::string& programVersion,
               const QDateTime& started, const SetMismatches& mismatches = {});
    // Takes up the test of `file` at its next trial, leaving out the sets
    // `leftOut` names as a new test does.
    void Resume(std::unique_ptr<InProgressFile> file, InProgressTest test, const QDateTime& now,
                std::unordered_set<std::string> leftOut = {});

    // What the sets' measuring found of their files' sound: drawing a set
    // measured to give sound then decodes nothing on this thread.
    void KnowSoundFrom(SoundOfSet known) { knownSound_ = std::move(known); }

    // Draws the current trial and opens its two files. A set with a file that
    // does not decode (every file is tried the first time the test draws a
    // set that was not measured) is set aside and another drawn. When no trial can be drawn the
    // phase is Stalled: the test goes no further.
    TrialStart DrawTrial();
    // Plays the trial drawn: slot A for the play time, a second of silence,
    // slot B. The phase is Playing, then AwaitingAnswer once B has played.
    // A free trial instead loops the play time of the original, A and B at
    // one position, the original heard first: Playing, then Comparing once
    // it sounds. Nothing when no trial waits to be played.
    void PlayTrial();

    // A free trial's listening, taken while Comparing (false otherwise):
    // which source is heard, a pause, the loop and the position (frames of
    // the play time).
    bool SwitchTo(audio::Source source);
    bool TogglePause();
    bool SetLoop(audio::FrameCount start, audio::FrameCount end);
    bool MoveTo(audio::FrameCount position);
    // Where the free trial stands now.
    [[nodiscard]] audio::ComparisonState Comparison() const;
    // Whether a slot may be played again now: the test allows replays, the
    // trial has played (or stalled) and a pair is open.
    [[nodiscard]] bool ReplayAllowed() const;
    // Plays one slot of the current trial again and counts it; false (and
    // nothing plays) when no replay is allowed now.
    bool Replay(audio::Slot slot);
    // Records `answer` (an answer code) to the trial waiting for it, timed
    // from the moment its slot B ended (a free trial's from the moment it
    // began to sound, and stopped), and writes it down; nothing outside
    // AwaitingAnswer and Comparing.
    [[nodiscard]] std::optional<AnswerResult> Answer(int answer);

    // The whole test is answered: keeps it as a results file and lets its
    // in-progress file go (which stays when the results file could not be
    // written, so nothing is lost).
    [[nodiscard]] KeepResult Keep(const QDateTime& finished);
    // Leaves the test where it stands: its in-progress file stays for the
    // next start, and the session holds nothing.
    void Suspend();

    [[nodiscard]] bool Active() const { return active_; }
    [[nodiscard]] TrialPhase Phase() const { return phase_; }
    [[nodiscard]] TestProgress Progress() const;
    // The class and kind of the trial drawn.
    [[nodiscard]] int ClassIndex() const { return current_.classIndex; }
    [[nodiscard]] int TrialKind() const { return current_.kind; }
    // The recording (set) the trial drawn plays.
    [[nodiscard]] const std::string& TrialSet() const { return current_.set; }
    // Every trial is answered (a test taken up after its last answer, whose
    // results file could not be written then).
    [[nodiscard]] bool Complete() const;
    // The fixed test's sequence (a search keeps its own).
    [[nodiscard]] const TestSequence& Sequence() const { return sequence_; }
    [[nodiscard]] const TestRecord& Record() const { return record_; }
    // Each trial is a free comparison.
    [[nodiscard]] bool Free() const { return record_.presentation == Presentation::Free; }
    // The frames a slot plays (a free trial's excerpt): the play time.
    [[nodiscard]] audio::FrameCount SlotFrames() const;
    [[nodiscard]] int Answered() const { return static_cast<int>(record_.trials.size()); }

  Q_SIGNALS:
    void PhaseChanged(tonarik::session::TrialPhase phase);
    // A slot's sound began or ended at `outputFrame` of the audio output.
    void SlotSoundChanged(tonarik::audio::Slot slot, bool playing, qint64 outputFrame);
    // A test began or was taken up, or an answer moved it on: see Progress.
    void ProgressChanged();
    // The free trial's state as the audio clock moves it (see Comparison).
    void ComparisonChanged(const tonarik::audio::ComparisonState& state);

  private:
    void OnEngineEvents(const std::vector<audio::TimelineEvent>& events);
    // The next trial begins `trialStartDelay_` after output frame `from`
    // (an answer, a test's start).
    void ScheduleNextTrial(audio::FrameCount from);
    // The trial played began to sound at `outputFrame`.
    void NoteTrialBegan(audio::FrameCount outputFrame);
    // A new test's record of `settings`, with no answer yet.
    [[nodiscard]] TestRecord RecordOf(const TestSettings& settings,
                                      const std::string& programVersion,
                                      const QDateTime& started) const;
    void EnterPhase(TrialPhase phase);
    // How the free trial was listened to, as it is at an answer given
    // `heardSince` frames after it began to sound.
    [[nodiscard]] FreeListening Listening(audio::FrameCount heardSince) const;
    // Draws the trial at the current step and opens its pair; false when the
    // test stalls (`start` says why).
    bool DrawPair(TrialStart& start);
    void NoteOutput();
    // Sets no trial may be drawn from: those set aside, and every set but
    // the test's one recording.
    [[nodiscard]] std::unordered_set<std::string> SetsLeftOut() const;
    // The first file of `set` that gives no sound; none when every file it
    // has does (asked of the files once a test).
    [[nodiscard]] std::optional<std::string> SilentFileOf(const std::string& set);
    void Write(bool written);

    SampleCatalogue& catalogue_;
    RandomGenerator& random_;
    audio::AudioEngine& engine_;
    audio::TrialPlayer player_;
    TrialPhase phase_ = TrialPhase::Idle;
    TrialPhase phaseBeforeReplay_ = TrialPhase::AwaitingAnswer;
    // The output frame where the trial's slot B ended: the answer's time
    // counts from when the listener hears it.
    std::optional<audio::FrameCount> slotBEndFrame_;
    // A free trial's: where it began to sound, and the switches so far.
    std::optional<audio::FrameCount> comparisonStartFrame_;
    int switches_ = 0;
    bool drawn_ = false;  // a trial is drawn and waits to be played
    // When trials begin: the delay after an answer (the engine's, grown by
    // any trial that began late), the next trial's moment and the last's.
    audio::FrameCount trialStartDelay_ = 0;
    audio::FrameCount nextTrialStart_ = 0;
    audio::FrameCount trialStart_ = 0;
    SessionFolders folders_;
    TestSequence sequence_;
    std::optional<ThresholdSearch> search_;
    TestRecord record_;
    TrialRecord current_;
    std::unordered_set<std::string> setAside_;
    std::unordered_set<std::string> leftOut_;  // sets whose files give a cue
    std::vector<SetAside> setAsideList_;
    std::unordered_set<std::string> soundSets_;  // sets whose every file gave sound
    // How `set`'s file plays lined up, as measuring found.
    [[nodiscard]] decoding::Lining LiningOf(const std::string& set, const std::string& file) const;
    // The record keeps how `set`'s files were lined up, once.
    void NoteLined(const std::string& set);
    SoundOfSet knownSound_;
    std::unique_ptr<InProgressFile> file_;
    std::unique_ptr<InProgressFile> held_;  // see Hold
    bool unwritten_ = false;                // writing failed once: not tried again this test
    bool unwrittenToSay_ = false;           // ... and the next answer says so
    bool active_ = false;
};

// Keeps the test of an in-progress file as interrupted, with the answers it
// has and no verdict, and removes the in-progress file once that is done.
[[nodiscard]] KeepResult KeepInterrupted(const QString& resultsFolder,
                                         std::unique_ptr<InProgressFile> file, InProgressTest test,
                                         const QDateTime& now);
// The same for a test the listener discards: kept as evidence among the
// discarded (see DiscardedFolder), never as a result; the in-progress file
// stays when it could not be kept.
[[nodiscard]] KeepResult KeepDiscarded(const QString& resultsFolder,
                                       std::unique_ptr<InProgressFile> file, InProgressTest test,
                                       const QDateTime& now);

}  // namespace tonarik::session
