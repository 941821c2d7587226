#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "audio/trial_player.h"
#include "engine/test_record.h"
#include "engine/test_sequence.h"
#include "engine/threshold_search.h"
#include "results/kept_test.h"
#include "samples/sample_catalogue.h"
#include "samples/trial_preparation.h"
#include "session/in_progress_file.h"

namespace tonarik::session {

struct TestSettings {
    int trialsPerClass = DefaultTrialsPerClass;  // a search: the most one class may take
    int playSeconds = DefaultPlaySeconds;
    bool replays = false;
    bool thresholdSearch = false;
    // The one recording (set) every trial is drawn from; none: any of them.
    std::optional<std::string> recording;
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

// Where a session keeps things: the results folder and, beside it, the
// folder of tests in progress.
struct SessionFolders {
    QString results;
    QString inProgress;
};

// The in-progress folder beside `resultsFolder`.
[[nodiscard]] QString InProgressFolderBeside(const QString& resultsFolder);

// One test from START to its kept file. It draws each trial (set and kind),
// has the player play it, takes the answers, writes each one down at once in
// the test's in-progress file, and keeps the test when it ends. The record
// of the answers is the one truth: the rows and the verdict derive from it.
//
// Every draw of a trial comes from a generator made of the test's seed and
// the trial's step, so a test taken up again after an interruption goes on
// exactly as it would have.
class TestSession final {
  public:
    TestSession(SampleCatalogue& catalogue, audio::AudioEngine& engine, SessionFolders folders);
    ~TestSession();
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    // Begins a new test. `programVersion` and `started` go into its record.
    void Begin(const TestSettings& settings, std::uint32_t seed, const std::string& programVersion,
               const QDateTime& started);
    // Takes up the test of `file` at its next trial.
    void Resume(std::unique_ptr<InProgressFile> file, InProgressTest test, const QDateTime& now);

    // Draws the current trial and opens its two files. A set with a file that
    // does not decode (every file is tried the first time the test draws the
    // set) is set aside and another drawn.
    [[nodiscard]] TrialStart DrawTrial();
    // Plays the trial drawn: slot A for the play time, a second of silence,
    // slot B.
    void PlayTrial();
    // Plays one slot of the current trial again and counts it; false when
    // the trial has no pair to replay.
    bool Replay(audio::Slot slot);
    // Records `answer` to the current trial, `seconds` after its slot B
    // ended, and writes it down.
    [[nodiscard]] AnswerResult Answer(int answer, double seconds);

    // The whole test is answered: keeps it as a results file and lets its
    // in-progress file go (which stays when the results file could not be
    // written, so nothing is lost).
    [[nodiscard]] KeepResult Keep(const QDateTime& finished);
    // Leaves the test where it stands: its in-progress file stays for the
    // next start, and the session holds nothing.
    void Suspend();

    [[nodiscard]] bool Active() const { return active_; }
    [[nodiscard]] TestProgress Progress() const;
    // The class and kind of the trial waiting for its answer.
    [[nodiscard]] int ClassIndex() const;
    [[nodiscard]] int TrialKind() const { return current_.kind; }
    // The recording (set) the trial drawn plays.
    [[nodiscard]] const std::string& TrialSet() const { return current_.set; }
    // Every trial is answered (a test taken up after its last answer, whose
    // results file could not be written then).
    [[nodiscard]] bool Complete() const;
    // The fixed test's sequence (a search keeps its own).
    [[nodiscard]] const TestSequence& Sequence() const { return sequence_; }
    [[nodiscard]] const TestRecord& Record() const { return record_; }
    [[nodiscard]] int Answered() const { return static_cast<int>(record_.trials.size()); }
    [[nodiscard]] audio::TrialPlayer& Player() { return player_; }
    [[nodiscard]] const audio::TrialPlayer& Player() const { return player_; }
    [[nodiscard]] audio::FrameCount SlotFrames() const;

  private:
    void NoteOutput();
    // Sets no trial may be drawn from: those set aside, and every set but
    // the test's one recording.
    [[nodiscard]] std::unordered_set<std::string> SetsLeftOut() const;
    // The first file of `set` that gives no sound; none when every file it
    // has does (asked of the files once a test).
    [[nodiscard]] std::optional<std::string> SilentFileOf(const std::string& set);
    void Write(bool written);

    SampleCatalogue& catalogue_;
    audio::AudioEngine& engine_;
    audio::TrialPlayer player_;
    SessionFolders folders_;
    TestSequence sequence_;
    std::optional<ThresholdSearch> search_;
    TestRecord record_;
    TrialRecord current_;
    std::uint32_t seed_ = 0;
    std::unordered_set<std::string> setAside_;
    std::vector<SetAside> setAsideList_;
    std::unordered_set<std::string> soundSets_;  // sets whose every file gave sound
    std::unique_ptr<InProgressFile> file_;
    bool unwritten_ = false;       // writing failed once: not tried again this test
    bool unwrittenToSay_ = false;  // ... and the next answer says so
    bool active_ = false;
};

// Keeps the test of an in-progress file as interrupted, with the answers it
// has and no verdict, and removes the in-progress file once that is done.
[[nodiscard]] KeepResult KeepInterrupted(const QString& resultsFolder,
                                         std::unique_ptr<InProgressFile> file, InProgressTest test,
                                         const QDateTime& now);

}  // namespace tonarik::session
