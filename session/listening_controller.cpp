/*
 * Takes a listening test from the press of start to its kept result, telling each step by signal.
 * Start and TakeUp both wait until the sets are measured; a new test may then be refused or wait
 * for the listener's word on a mismatch. From there RunTrial and Answer alternate until the
 * session has no further trial and Finish keeps the result. An active session, a waiting
 * afterMeasured_ or a pending toConfirm_ each shut out a second start and any reload of the
 * catalogue, so every way out of a test has to clear them.
 */
#include "session/listening_controller.h"

#include <algorithm>

#include <utility>

#include "engine/quality_classes.h"
#include "study/set_hashes.h"

namespace tonarik::session {

// The parameter is moved from at once, so the members after it read services_. Members are built
// in the order they are declared: services_ has to come before them, and catalogue_ before
// session_, which is given it.
ListeningController::ListeningController(Services services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      choices_(services_.choices),
      catalogue_(services_.sampleFolders),
      setChecks_(services_.setMeasurements),
      session_(catalogue_, *services_.audioEvents, *services_.random, services_.folders),
      watch_(services_.sampleFolders) {
    // A change that comes during a test is noted here and acted on later, when Finish, Interrupt
    // or the next Start calls ReloadIfIdle.
    connect(&watch_, &CatalogueWatch::Changed, this, [this] {
        catalogueStale_ = true;
        ReloadIfIdle();
    });
    // The codec chosen last time, until the listener chooses another.
    settings_.SetCodec(choices_.TestCodec());
    // Drawing a set takes what measuring its files found instead of
    // decoding them again on this thread.
    session_.KnowSoundFrom([this](const std::string& set, Codec codec) {
        MeasuredSound measured;
        if (!setChecks_.Measured(set)) {
            return measured;
        }
        // Measuring decoded every file of the set.
        measured.silentFile = setChecks_.UnreadableFileOf(set, codec);
        // Follows only from a set already measured, which is why an unmeasured one returns before
        // this line with nothing claimed about its files.
        measured.everyFileSounds = !measured.silentFile;
        measured.lined = setChecks_.LinedFilesOf(set, codec);
        return measured;
    });
    // Measuring also runs with no test waiting for it; its progress is told only while one does.
    connect(&setChecks_, &analysis::SetMatchChecker::SetMeasured, this, [this] {
        if (afterMeasured_) {
            Q_EMIT WaitingForSets(setChecks_.MeasuredCount(), setChecks_.ListedCount());
        }
    });
    connect(&setChecks_, &analysis::SetMatchChecker::AllMeasured, this, [this] {
        if (afterMeasured_) {
            // Emptied before the call, not after: what runs may go straight through to Finish,
            // whose ReloadIfIdle does nothing while afterMeasured_ is set.
            const std::function<void()> then = std::exchange(afterMeasured_, {});
            Q_EMIT WaitOver();
            then();
        }
    });
}

ListeningController::~ListeningController() = default;

OutputOpened ListeningController::OpenOutput() {
    return Open(choices_.Output());
}

// An empty result means refused, because a test is active; an empty `device` is a request in
// itself, for no device in particular. The choice is remembered before opening, so it stands even
// when the device is not there now.
std::optional<OutputOpened> ListeningController::ChangeOutput(
    const std::optional<std::string>& device) {
    if (session_.Active()) {
        return std::nullopt;
    }
    choices_.RememberOutput(device);
    return Open(device);
}

// A named device that is missing does not count as failure when the engine opened one all the
// same. Asked for "A" while "A" is absent, `device` is true, `missing` is "A" and `chosen` is
// empty, so the list of outputs does not show "A" as the one in use. When no device opens at all,
// `missing` stays empty and `chosen` keeps the request.
OutputOpened ListeningController::Open(const std::optional<std::string>& device) {
    audio::AudioEngine& engine = services_.audioEvents->Engine();
    OutputOpened opened;
    opened.device = engine.Init(device) == audio::AudioEngine::InitResult::Device;
    if (opened.device && engine.ChosenDeviceMissing() && device) {
        opened.missing = device;
    }
    opened.outputs = engine.OutputDevices();
    opened.chosen = opened.missing ? std::nullopt : device;
    return opened;
}

// Cleared first, so that a set gone from the folders does not linger from the load before.
CatalogueLoad ListeningController::LoadCatalogue() {
    catalogue_.Clear();
    return catalogue_.LoadSampleConfig();
}

void ListeningController::MeasureSets() {
    setChecks_.Measure(catalogue_);
}

std::optional<std::filesystem::path> ListeningController::OriginalOf(const std::string& set) const {
    return catalogue_.SetFile(set, ReferenceFile);
}

// A set serves a codec only with its whole ladder and the reference; one absent class file is
// enough to rule it out.
bool ListeningController::Serves(const std::string& set, Codec codec) const {
    for (int i = 0; i < ClassCountOf(codec); ++i) {
        if (!catalogue_.SetFile(set, ClassFileOf(codec, i))) {
            return false;
        }
    }
    return catalogue_.SetFile(set, ReferenceFile).has_value();
}

// A set that is whole for no codec at all gives false here too, so Exclusions goes on to look for
// an unreadable file or a mismatch in it.
bool ListeningController::OfAnotherCodec(const std::string& set, Codec codec) const {
    if (Serves(set, codec)) {
        return false;
    }
    return std::ranges::any_of(
        CodecLadders(), [&](const CodecLadder& ladder) { return Serves(set, ladder.codec); });
}

// Gives each set at most one reason, the first that applies. The codec comes first, since a set
// made for another ladder has no reason to be judged by files of this one.
std::vector<SetExclusion> ListeningController::Exclusions(Codec codec) const {
    std::vector<SetExclusion> kept;
    for (const std::string& set : catalogue_.SampleSets()) {
        if (OfAnotherCodec(set, codec)) {
            kept.push_back({set, std::nullopt, std::nullopt, true});
        } else if (std::optional<std::string> file = setChecks_.UnreadableFileOf(set, codec)) {
            kept.push_back({set, std::move(file), std::nullopt});
        } else if (std::optional<MismatchedSet> mismatch = setChecks_.MismatchOf(set, codec)) {
            kept.push_back({set, std::nullopt, std::move(mismatch)});
        }
    }
    return kept;
}

std::vector<SetExclusion> ListeningController::LeftOutFromTheStart(Codec codec) const {
    std::vector<SetExclusion> kept = Exclusions(codec);
    // The unreadable are set aside as they are drawn, and said then.
    std::erase_if(kept, [](const SetExclusion& set) { return !set.mismatch && !set.otherCodec; });
    return kept;
}

std::vector<Codec> ListeningController::OfferCodecs() {
    std::vector<Codec> offered;
    for (const CodecLadder& ladder : CodecLadders()) {
        // MP3, the default, whatever the sets hold: a catalogue without a
        // whole ladder is said at START, as it always was.
        if (ladder.codec == Codec::Mp3 ||
            std::ranges::any_of(catalogue_.SampleSets(), [&](const std::string& set) {
                return Serves(set, ladder.codec);
            })) {
            offered.push_back(ladder.codec);
        }
    }
    // The codec remembered from last time may have no whole set now. Only settings_ falls back
    // here; choices_ is not touched.
    if (std::ranges::find(offered, settings_.Values().codec) == offered.end()) {
        settings_.SetCodec(Codec::Mp3);
    }
    return offered;
}

std::unordered_set<std::string> ListeningController::NamesOf(
    const std::vector<SetExclusion>& sets) {
    std::unordered_set<std::string> names;
    for (const SetExclusion& set : sets) {
        names.insert(set.set);
    }
    return names;
}

// Empty without a study, so callers can add the result to what they leave out without asking
// first.
std::unordered_set<std::string> ListeningController::NotOfTheStudy(
    const std::optional<TestStudy>& study) const {
    std::unordered_set<std::string> others;
    if (study) {
        for (const std::string& set : catalogue_.SampleSets()) {
            if (std::ranges::none_of(study->sets,
                                     [&set](const HashedSet& own) { return own.name == set; })) {
                others.insert(set);
            }
        }
    }
    return others;
}

// Relies on the sets being measured, so it is called from BeginOnceMeasured and not from Start. An
// empty result lets the test begin. A mismatch in a chosen recording is no refusal: it is put to
// the listener afterwards.
std::optional<StartRefusal> ListeningController::RefusalOf(const TestSettings& settings) const {
    if (settings.thresholdSearch && settings.trialsPerClass < MinTrialsForVerdict) {
        StartRefusal refusal{StartRefusal::Why::SearchCannotShow, {}};
        refusal.leastTrials = MinTrialsForVerdict;
        return refusal;
    }
    if (settings.study) {
        // Another listener's files would make another test.
        for (const HashedSet& set : settings.study->sets) {
            if (std::optional<std::string> file = study::FirstDifferingFile(catalogue_, set)) {
                StartRefusal refusal{StartRefusal::Why::StudyFilesDiffer, {}, std::move(*file)};
                return refusal;
            }
        }
        std::vector<SetExclusion> kept = Exclusions(settings.codec);
        const std::unordered_set<std::string> others = NotOfTheStudy(settings.study);
        std::erase_if(kept,
                      [&others](const SetExclusion& set) { return others.contains(set.set); });
        // By now `kept` holds only sets of the study. With three sets in the study and two of them
        // excluded, 2 < 3 and the test may begin on the third; with all three excluded it is
        // refused.
        if (kept.size() < settings.study->sets.size()) {
            return std::nullopt;
        }
        return StartRefusal{StartRefusal::Why::NoSetUsable, std::move(kept), {}};
    }
    if (settings.recording) {
        if (std::optional<std::string> file =
                setChecks_.UnreadableFileOf(*settings.recording, settings.codec)) {
            return StartRefusal{StartRefusal::Why::ChosenUnreadable,
                                {{*settings.recording, std::move(file), std::nullopt}}};
        }
        return std::nullopt;
    }
    // With every set kept out, a test would only stall at its first trial.
    // No set at all is the trial's to say, as it always has.
    std::vector<SetExclusion> kept = Exclusions(settings.codec);
    if (kept.empty() || kept.size() < catalogue_.SampleSets().size()) {
        return std::nullopt;
    }
    return StartRefusal{StartRefusal::Why::NoSetUsable, std::move(kept)};
}

// Runs `then` before returning when nothing is being measured, so callers must have their own
// state in order first. There is room for one waiting call, and a second would replace it: Start
// and TakeUp both check afterMeasured_ beforehand.
void ListeningController::AfterSetsMeasured(std::function<void()> then) {
    if (!setChecks_.Measuring()) {
        then();
        return;
    }
    afterMeasured_ = std::move(then);
    Q_EMIT WaitingForSets(setChecks_.MeasuredCount(), setChecks_.ListedCount());
}

// When it returns early the stale mark stays set, so the reload is put off and not lost.
void ListeningController::ReloadIfIdle() {
    // A test draws from the catalogue it began with.
    if (!catalogueStale_ || session_.Active() || afterMeasured_ || toConfirm_) {
        return;
    }
    catalogueStale_ = false;
    static_cast<void>(LoadCatalogue());
    Q_EMIT CatalogueChanged();
}

// True means the start was accepted, not that a test runs: a refusal or a question about a
// mismatch still comes by signal, possibly before this returns. The reload goes first, as it could
// not happen once the session is held and waiting.
bool ListeningController::Start(const TestSettings& settings, const QDateTime& started) {
    ReloadIfIdle();
    if (session_.Active() || afterMeasured_ || toConfirm_ || !WithinLimits(settings)) {
        return false;
    }
    // Held from the press, not only once the sets are measured: another
    // program renaming the recording meanwhile would stall the test.
    session_.Hold(settings, services_.programVersion, started);
    // Settings and time are captured by value, since the wait can outlast the caller's own.
    AfterSetsMeasured([this, settings, started] { BeginOnceMeasured(settings, started); });
    return true;
}

void ListeningController::BeginOnceMeasured(const TestSettings& settings,
                                            const QDateTime& started) {
    if (const std::optional<StartRefusal> refusal = RefusalOf(settings)) {
        session_.ReleaseHold();
        Q_EMIT StartRefused(*refusal);
        return;
    }
    SetMismatches mismatches;
    if (settings.recording) {
        if (const std::optional<MismatchedSet> mismatch =
                setChecks_.MismatchOf(*settings.recording, settings.codec)) {
            // Stored before the signal, so a receiver that calls ConfirmMismatched straight from
            // its slot finds it. The session's hold is kept while the question is open.
            toConfirm_ = Pending{settings, started, *mismatch};
            Q_EMIT MismatchToConfirm(*settings.recording, *mismatch);
            return;
        }
    } else {
        std::vector<SetExclusion> leftOut = LeftOutFromTheStart(settings.codec);
        // The names are taken before the list is thinned below. If A is mismatched, B is of
        // another codec and C is not in the study, all three are left out of the drawing, but
        // SetsKeptOut speaks of A alone.
        mismatches.leftOut = NamesOf(leftOut);
        // Sets of other codecs, or not of the study, are simply not this
        // test's: nothing to say of them.
        const std::unordered_set<std::string> others = NotOfTheStudy(settings.study);
        mismatches.leftOut.insert(others.begin(), others.end());
        std::erase_if(leftOut, [&others](const SetExclusion& set) {
            return set.otherCodec || others.contains(set.set);
        });
        if (!leftOut.empty()) {
            Q_EMIT SetsKeptOut(leftOut);
        }
    }
    Begin(settings, started, std::move(mismatches));
}

void ListeningController::ConfirmMismatched(bool testAllTheSame) {
    if (!toConfirm_) {
        return;
    }
    // Taken out of toConfirm_ before anything else, so a second call finds nothing to confirm and
    // the next start is not blocked.
    Pending pending = std::move(*std::exchange(toConfirm_, std::nullopt));
    if (!testAllTheSame) {
        session_.ReleaseHold();
        return;
    }
    SetMismatches mismatches;
    mismatches.chosen = std::move(pending.mismatch);
    Begin(pending.settings, pending.started, std::move(mismatches));
}

// Dropping the waiting call of a TakeUp also destroys the InProgressFile it owns: the lock goes,
// the file on disk stays. WaitOver is not emitted for a wait ended this way.
void ListeningController::CancelStart() {
    afterMeasured_ = {};  // a test waiting to be taken up stays for the next start
    toConfirm_.reset();
    // In an active session the hold belongs to the running test and must not be let go here.
    if (!session_.Active()) {
        session_.ReleaseHold();
    }
}

void ListeningController::Begin(const TestSettings& settings, const QDateTime& started,
                                SetMismatches mismatches) {
    session_.Begin(settings, services_.programVersion, started, mismatches);
    Q_EMIT TestBegun();
    RunTrial();
}

TakenTests ListeningController::TakeWaitingTests() const {
    return InProgressFile::TakeUnheld(services_.folders.inProgress);
}

TakenTests ListeningController::TakeOver(const QString& path) {
    return InProgressFile::TakeOver(path);
}

// Looks for a kept result first: a program may have stopped after keeping the test but before
// removing its in-progress file, and keeping it again would make a second copy. Only after ToOffer
// is `waiting` still whole; otherwise its file is removed or both parts are handed on, and it must
// not be used again.
WaitingSettled ListeningController::Settle(WaitingTest& waiting) const {
    if (FindKeptTest(services_.folders.results, waiting.test.record)) {
        waiting.file->Remove();
        return {WaitingSettled::Outcome::AlreadyKept, std::nullopt};
    }
    if (!IsWhole(waiting.test.record)) {
        return {WaitingSettled::Outcome::ToOffer, std::nullopt};
    }
    // Every answer was given; only the keeping did not happen. There is
    // nothing to continue: it is kept as the finished test it is.
    std::optional<QString> path = KeepAsInterrupted(waiting);
    return {path ? WaitingSettled::Outcome::KeptAsFinished : WaitingSettled::Outcome::NotKept,
            std::move(path)};
}

std::optional<QString> ListeningController::KeepAsInterrupted(WaitingTest& waiting) const {
    return KeepInterrupted(services_.folders.results, std::move(waiting.file),
                           std::move(waiting.test), QDateTime::currentDateTime())
        .path;
}

std::optional<QString> ListeningController::Discard(WaitingTest& waiting) const {
    return KeepDiscarded(services_.folders.results, std::move(waiting.file),
                         std::move(waiting.test), QDateTime::currentDateTime())
        .path;
}

// When it cannot take the test up now it returns without a signal, and the file, owned by this
// call, is let go with its lock but not deleted.
void ListeningController::TakeUp(std::unique_ptr<InProgressFile> file, InProgressTest test) {
    if (session_.Active() || afterMeasured_ || toConfirm_) {
        return;
    }
    // The in-progress file stays held while the sets are measured.
    auto taken = std::make_shared<std::pair<std::unique_ptr<InProgressFile>, InProgressTest>>(
        std::move(file), std::move(test));
    AfterSetsMeasured([this, taken] {
        session_.Resume(std::move(taken->first), std::move(taken->second),
                        QDateTime::currentDateTime(), [&] {
                            std::unordered_set<std::string> leftOut =
                                NamesOf(LeftOutFromTheStart(taken->second.record.codec));
                            leftOut.merge(NotOfTheStudy(taken->second.record.study));
                            return leftOut;
                        }());
        // The test may have nothing left to draw once resumed; it then goes straight to its
        // result, with no TestBegun.
        if (session_.Complete()) {
            Finish();
            return;
        }
        Q_EMIT TestBegun();
        RunTrial();
    });
}

// NextTrial goes out before the drawing, which may have to decode files on this thread. Sets put
// aside on the way are told even when the drawing ends in a stall. A stall does not end the
// session here; Interrupt suspends it.
void ListeningController::RunTrial() {
    Q_EMIT NextTrial();
    const TrialStart trial = session_.DrawTrial();
    for (const SetAside& aside : trial.setAside) {
        Q_EMIT SetSetAside(aside);
    }
    if (trial.result != TrialStart::Result::Playing) {
        Q_EMIT Stalled(trial.result);
        return;
    }
    TrialShown shown;
    shown.set = session_.TrialSet();
    shown.slotFrames = session_.SlotFrames();
    // The original is named only in a free session; otherwise `original` stays empty.
    if (session_.Free()) {
        shown.original = OriginalOf(shown.set);
    }
    // Told before playing, so that receivers have the set and its length in frames when the sound
    // starts.
    Q_EMIT TrialStarted(shown);
    session_.PlayTrial();
}

// False when the session took no answer. On true the next step is already done: the next trial was
// drawn, or the test was finished and kept.
bool ListeningController::Answer(int answer) {
    const std::optional<AnswerResult> answered = session_.Answer(answer);
    if (!answered) {
        return false;
    }
    if (answered->firstUnwritten) {
        Q_EMIT AnswersUnwritten();
    }
    if (answered->outcome == AnswerOutcome::NextTrial) {
        RunTrial();
    } else {
        Finish();
    }
    return true;
}

// Keeping comes before the reload, which does nothing while the session is active.
void ListeningController::Finish() {
    Q_EMIT Finished(session_.Keep(QDateTime::currentDateTime()));
    ReloadIfIdle();
}

// The order counts: the waiting start and the session are both cleared before ReloadIfIdle, which
// any of them would hold back.
void ListeningController::Interrupt() {
    CancelStart();
    session_.Suspend();
    ReloadIfIdle();
}

// A test without an answer does not count, since it holds nothing of the listener's to lose;
// TakeUnheld lets such a file go as well.
bool ListeningController::UnderWay() const {
    return session_.Active() && session_.Answered() > 0;
}

}  // namespace tonarik::session
