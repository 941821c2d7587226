#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/class_plan.h"
#include "engine/codec_ladder.h"

namespace tonarik {

enum class TestMode {
    Fixed,            // N trials in every class
    ThresholdSearch,  // climbs the classes until one is not shown
};

// The largest answer time and replay count a trial keeps: an answer given
// later is kept as a day, and no listener replays a slot a million times.
// Readers refuse anything beyond, so every number read can be written back.
inline constexpr double MaxAnswerSeconds = 86400.0;
inline constexpr int MaxReplays = 1000000;
inline constexpr int MaxSwitches = 1000000;

// How each trial is put to the listener.
enum class Presentation {
    Sequence,  // slot A, a second of silence, slot B
    Free,      // the original, A and B at will, at one position, looping
};

// How a free trial was listened to.
struct FreeListening {
    int switches = 0;      // from one source to another
    double seconds = 0.0;  // of sound heard, pauses left out
    // The loop at the answer, in seconds from the trial's start; none while
    // it was the whole excerpt.
    std::optional<std::pair<double, double>> loop;

    friend bool operator==(const FreeListening&, const FreeListening&) = default;
};

// One answered trial, as it is kept with the test.
struct TrialRecord {
    int step = 0;        // 1..N x 10
    int classIndex = 0;  // 0..9
    std::string set;     // the set's name as the catalogue gives it
    int kind = 0;        // 0..3
    std::string slotA;   // the file names played
    std::string slotB;
    int answer = 0;  // an answer code
    bool correct = false;
    int replaysA = 0;
    int replaysB = 0;
    // From the end of slot B to the answer; a free trial's from its start.
    double answerSeconds = 0.0;
    std::optional<FreeListening> listening;  // a free trial's

    friend bool operator==(const TrialRecord&, const TrialRecord&) = default;
};

// A set whose files differ from its original by more than their
// compression (a lag, a level, clipping, an early end, an original poorer
// than its classes), tested all the same because the listener chose it and
// confirmed: the first such file and its figures.
struct MismatchedSet {
    std::string file;  // wav.wav when the original holds less than its classes
    std::int64_t lagFrames = 0;
    double levelDecibels = 0.0;
    std::int64_t clippedSamples = 0;
    // The frames the file ends before wav.wav does.
    std::int64_t missingFrames = 0;
    // When wav.wav holds less than a class file: its channels and band (Hz)
    // beside the class file's; all 0 otherwise.
    int referenceChannels = 0;
    int fileChannels = 0;
    int referenceBandHz = 0;
    int fileBandHz = 0;
    // The file's lag could not be trusted (it correlates weakly with
    // wav.wav, or as well at another lag): the other figures mean nothing.
    bool uncertainLag = false;

    friend bool operator==(const MismatchedSet&, const MismatchedSet&) = default;
};

// A class file played lined up with its set's wav.wav: moved earlier by the
// frames it lagged (negative: later), played at a gain bringing it to
// wav.wav's level (0 when it was within a listener's reach of it).
struct LinedFile {
    std::string set;
    std::string file;
    std::int64_t alignedFrames = 0;
    double gainDecibels = 0.0;

    friend bool operator==(const LinedFile&, const LinedFile&) = default;
};

// A sound file of a set, known by its contents.
struct HashedFile {
    std::string file;    // "wav.wav", "096.opus", "FLAC.flac"
    std::string sha256;  // lower-case hexadecimal
    friend auto operator<=>(const HashedFile&, const HashedFile&) = default;
};

struct HashedSet {
    std::string name;
    std::vector<HashedFile> files;
    friend bool operator==(const HashedSet&, const HashedSet&) = default;
};

// The study a test was taken for: which one, by whom (a pseudonym the
// listener chose, nothing else that identifies anyone), and its sets'
// sound files as the study knows them.
struct TestStudy {
    std::string id;
    std::string name;
    std::string pseudonym;
    std::vector<HashedSet> sets;
    friend bool operator==(const TestStudy&, const TestStudy&) = default;
};

// A test as it is kept: its settings, when it ran, every trial answered.
struct TestRecord {
    std::string programVersion;
    std::string started;   // ISO 8601 local time with offset
    std::string finished;  // when it was kept
    TestMode mode = TestMode::Fixed;
    // Whose ladder the classes are; MP3's for every test before the others.
    Codec codec = Codec::Mp3;
    // Each lossy class's files' measured mean bit rate in kb/s over their
    // excerpts, averaged over the sets the test played of it; none where
    // it was not measured (a class never played, a file gone, an earlier
    // program's file).
    std::vector<std::optional<double>> meanKilobits;
    // What encoded the classes, when every set the test played says the
    // same ("FFmpeg 5.1.9 (aac)"); none for hand-made sets, sets of
    // different encoders, or an earlier program's file.
    std::optional<std::string> encoder;
    Presentation presentation = Presentation::Sequence;
    // The search's plan for every class (its most trials are trialsPerClass).
    std::optional<ClassPlan> plan;
    int trialsPerClass = 0;
    int playSeconds = 0;
    // The one recording every trial was drawn from; none: all of them.
    std::optional<std::string> recording;
    bool replays = false;
    std::vector<TrialRecord> trials;
    // Kept before its last trial was answered.
    bool interrupted = false;
    // Given up by the listener ("Odrzuć"): kept only as evidence of what
    // their answers show over all their tests, never as a result of its own.
    bool discarded = false;
    // When the test was taken up again after an interruption, in order.
    std::vector<std::string> resumed;
    // The sound output it played through; none when no output device played
    // any of it. Empty text: a device of unknown name (tests kept before the
    // output was recorded).
    std::optional<std::string> output = std::string();
    // The recording's files give a cue besides their compression; none for
    // every ordinary test.
    std::optional<MismatchedSet> mismatch;
    // The files of the sets the test played that were moved or brought to
    // level to play lined up, set by set in the order first played.
    std::vector<LinedFile> lined;
    // The study the test was taken for; none for a test of the listener's
    // own.
    std::optional<TestStudy> study;
};

// "A", "B" or "=" for an answer code.
[[nodiscard]] std::string AnswerText(int answer);

// Whether `record`'s test is a threshold search (its readers make sure a
// search has its plan).
[[nodiscard]] bool IsSearch(const TestRecord& record);

// Whether `trial` was put as `record`'s test puts its trials: a free trial
// says how it was listened to, a trial of the sequence does not.
[[nodiscard]] bool PresentedAsItsTest(const TestRecord& record, const TrialRecord& trial);

// The trials `record`'s test plans: N in each class, or the most a search
// can take.
[[nodiscard]] int PlannedTrials(const TestRecord& record);

// Whether `record` holds every trial of its test: N answers in every class,
// or a search run to its end.
[[nodiscard]] bool IsWhole(const TestRecord& record);

// The result matrix the recorded trials make: row by class, a cell per
// trial in order, 1 for a right answer.
[[nodiscard]] std::vector<std::vector<int>> MatrixOf(const TestRecord& record);

}  // namespace tonarik
