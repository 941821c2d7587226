#pragma once

#include <QDateTime>
#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/set_match_checker.h"
#include "audio/engine_events.h"
#include "engine/random.h"
#include "samples/sample_catalogue.h"
#include "session/catalogue_watch.h"
#include "session/listening_session.h"
#include "session/remembered_choices.h"
#include "session/settings_model.h"

namespace tonarik::session {

// Why a set is kept out of a test: a file that holds no sound the program
// can read, or files that differ from wav.wav by more than their
// compression.
struct SetExclusion {
    std::string set;
    std::optional<std::string> unreadableFile;
    std::optional<MismatchedSet> mismatch;  // when the files all read
    // A set of other codecs only, without the test's whole ladder.
    bool otherCodec = false;
};

// Why a START did not begin a test.
struct StartRefusal {
    enum class Why {
        ChosenUnreadable,  // the chosen recording's file holds no sound (sets[0])
        NoSetUsable,       // a test of all recordings: every set is kept out (sets)
        StudyFilesDiffer,  // a study's file is missing or other here (studyFile)
        // A search of fewer trials per class than any plan needs to show a
        // difference (leastTrials): it could only ever end in nothing shown.
        SearchCannotShow,
    };
    Why why = Why::NoSetUsable;
    std::vector<SetExclusion> sets;
    std::string studyFile = {};  // "Demo/096.mp3"
    int leastTrials = 0;
};

// What a trial that starts to play shows the listener.
struct TrialShown {
    std::string set;  // the recording
    // A free trial's original, whose envelope the page draws; none for a
    // sequence.
    std::optional<std::filesystem::path> original;
    audio::FrameCount slotFrames = 0;
};

// The sound output as it was opened.
struct OutputOpened {
    bool device = false;  // a sound device, not the engine's own silent clock
    // The chosen output that is not there now: the system's default plays.
    std::optional<std::string> missing;
    std::vector<std::string> outputs;   // every output, to choose from
    std::optional<std::string> chosen;  // the one in use; none: the system's default
};

// What became of a test left unfinished, as start-up settles it.
struct WaitingSettled {
    enum class Outcome {
        AlreadyKept,     // its program kept it, then stopped before letting it go
        KeptAsFinished,  // every answer was given: kept now, at `path`
        NotKept,         // ... but its results could not be written; it waits on
        ToOffer,         // the listener decides: continue, keep or discard it
    };
    Outcome outcome = Outcome::ToOffer;
    std::optional<QString> path;
};

// The listening test as a whole, from START to its kept file: it owns the
// sets (the catalogue and their checks), decides which sets a test keeps
// out, and runs the test trial after trial by itself. Whoever shows it calls
// its actions and follows its signals; nothing of the test's flow is left to
// them.
class ListeningController final : public QObject {
    Q_OBJECT

  public:
    struct Services {
        std::vector<std::filesystem::path> sampleFolders;  // where the catalogue lists sets
        std::filesystem::path setMeasurements;             // what the sets' files measured
        audio::EngineEvents* audioEvents = nullptr;
        RandomGenerator* random = nullptr;
        SessionFolders folders;
        std::string programVersion;    // recorded in each test
        QSettings* choices = nullptr;  // where the listener's choices are kept
    };

    explicit ListeningController(Services services, QObject* parent = nullptr);
    ~ListeningController() override;
    ListeningController(const ListeningController&) = delete;
    ListeningController& operator=(const ListeningController&) = delete;

    // The sets.
    [[nodiscard]] CatalogueLoad LoadCatalogue();
    [[nodiscard]] const SampleCatalogue& Catalogue() const { return catalogue_; }
    // Measures every listed set in the background (again after a change of
    // the listing).
    void MeasureSets();
    [[nodiscard]] const analysis::SetMatchChecker& SetChecks() const { return setChecks_; }
    // `set`'s original (wav.wav), when it has one.
    [[nodiscard]] std::optional<std::filesystem::path> OriginalOf(const std::string& set) const;
    // The sets a test of `codec` of all recordings keeps out, by their
    // measurement, in the catalogue's order. The mismatched and the sets of
    // other codecs only are left out from the start; an unreadable one is
    // set aside when first drawn, and said then.
    [[nodiscard]] std::vector<SetExclusion> Exclusions(Codec codec) const;
    // The codecs a test can be of, MP3 first: MP3, and each other codec with
    // its whole ladder in a listed set. A codec no set holds any more leaves
    // the next test's settings to MP3's.
    std::vector<Codec> OfferCodecs();

    // The listener's choices kept between runs, and the next test's settings.
    [[nodiscard]] RememberedChoices& Choices() { return choices_; }
    [[nodiscard]] SettingsModel& Settings() { return settings_; }

    // The output: the remembered one (the system's default when it is not
    // there, which stays remembered for when it is plugged in again).
    OutputOpened OpenOutput();
    // Plays through `device` from now on and remembers it; none (nothing
    // changed) during a test, which plays through one output from its first
    // trial to its last.
    std::optional<OutputOpened> ChangeOutput(const std::optional<std::string>& device);

    // The test.
    // START: holds the chosen recording, waits for the sets' measuring
    // (WaitingForSets), then begins the test or says why not. Settings
    // outside their limits begin nothing (false), as a test already under
    // way.
    bool Start(const TestSettings& settings, const QDateTime& started);
    // The tests left unfinished that no running program holds, each held
    // from now on; and one whose lock cannot be confirmed, taken over as
    // the listener asked (nothing in it when a running program holds it).
    [[nodiscard]] TakenTests TakeWaitingTests() const;
    [[nodiscard]] static TakenTests TakeOver(const QString& path);
    // What needs no question: a test kept already is let go, one answered
    // to its end is kept as finished; the rest are to be offered.
    [[nodiscard]] WaitingSettled Settle(WaitingTest& waiting) const;
    // The listener's answers to an offered test: kept as interrupted (where;
    // none when it could not be written, and it waits on), or discarded.
    std::optional<QString> KeepAsInterrupted(WaitingTest& waiting) const;
    // Keeps it among the discarded, as evidence; the path, or nothing when
    // it could not be kept (it then waits as it was).
    std::optional<QString> Discard(WaitingTest& waiting) const;
    // Takes up an interrupted test once the sets are measured, keeping out
    // what a new test would; one answered to its end is kept at once.
    void TakeUp(std::unique_ptr<InProgressFile> file, InProgressTest test);
    // The listener gave up waiting for the sets, or would not test a
    // mismatched recording: nothing begins, nothing stays held.
    void CancelStart();
    // The answer to MismatchToConfirm.
    void ConfirmMismatched(bool testAllTheSame);
    // The listener's answer to the trial; the next trial follows by itself,
    // or the test's end. False when it is not the moment for an answer.
    bool Answer(int answer);
    // Leaves the test where it stands, to be continued at the next start.
    void Interrupt();

    // The trial under way, for its state and its free listening.
    [[nodiscard]] TestSession& Trial() { return session_; }
    [[nodiscard]] const TestSession& Trial() const { return session_; }
    // A test has begun and has answers that interrupting it would leave.
    [[nodiscard]] bool UnderWay() const;

  Q_SIGNALS:
    // START waits for the sets' measuring: `measured` of `listed` so far.
    void WaitingForSets(int measured, int listed);
    void WaitOver();
    void StartRefused(const tonarik::session::StartRefusal& refusal);
    // The chosen recording is mismatched: test it all the same? (answered
    // by ConfirmMismatched).
    void MismatchToConfirm(const std::string& set, const tonarik::MismatchedSet& mismatch);
    // A test of all recordings begins without these.
    void SetsKeptOut(const std::vector<tonarik::session::SetExclusion>& sets);
    void TestBegun();
    // A trial is about to be drawn: what the last one showed is over.
    void NextTrial();
    void SetSetAside(const tonarik::session::SetAside& set);
    void TrialStarted(const tonarik::session::TrialShown& trial);
    void Stalled(tonarik::session::TrialStart::Result why);
    // An answer could not be written down (once a test).
    void AnswersUnwritten();
    void Finished(const tonarik::session::KeepResult& kept);
    // The catalogue was read again after it changed on the disk (by hand, or
    // by another program's maker): its sets are to be listed and measured.
    void CatalogueChanged();

  private:
    // Runs `then` once the sets are measured, at once when they are.
    void AfterSetsMeasured(std::function<void()> then);
    void BeginOnceMeasured(const TestSettings& settings, const QDateTime& started);
    void Begin(const TestSettings& settings, const QDateTime& started, SetMismatches mismatches);
    void RunTrial();
    void Finish();
    [[nodiscard]] std::optional<StartRefusal> RefusalOf(const TestSettings& settings) const;
    // Those of Exclusions a test of all recordings leaves out from its start
    // (the mismatched), and their names.
    [[nodiscard]] std::vector<SetExclusion> LeftOutFromTheStart(Codec codec) const;
    // The sets a test of `study` never draws from: every one but its own.
    [[nodiscard]] std::unordered_set<std::string> NotOfTheStudy(
        const std::optional<TestStudy>& study) const;
    // Whether `set` holds `codec`'s whole ladder, the FLAC control and the
    // original: a set a test of the codec draws from.
    [[nodiscard]] bool Serves(const std::string& set, Codec codec) const;
    // Whether `set` holds other codecs' whole ladders but not `codec`'s.
    [[nodiscard]] bool OfAnotherCodec(const std::string& set, Codec codec) const;
    [[nodiscard]] static std::unordered_set<std::string> NamesOf(
        const std::vector<SetExclusion>& sets);
    [[nodiscard]] OutputOpened Open(const std::optional<std::string>& device);

    Services services_;
    RememberedChoices choices_;
    SettingsModel settings_;
    SampleCatalogue catalogue_;
    analysis::SetMatchChecker setChecks_;
    TestSession session_;
    std::function<void()> afterMeasured_;
    // A START waiting for the answer to MismatchToConfirm.
    struct Pending {
        TestSettings settings;
        QDateTime started;
        MismatchedSet mismatch;
    };
    std::optional<Pending> toConfirm_;
    // The catalogue changed on the disk; read again once no test holds it.
    CatalogueWatch watch_;
    bool catalogueStale_ = false;
    void ReloadIfIdle();
};

}  // namespace tonarik::session
