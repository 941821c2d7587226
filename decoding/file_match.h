#pragma once

#include <complex>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "decoding/audio_format.h"
#include "decoding/lining.h"

namespace tonarik::decoding {

// The band above which nobody hears anything: a 48 kHz file holds no more
// for a listener than a 44.1 kHz one.
inline constexpr int AudibleBandHz = 20000;
// The band a file at `rate` can hold, for a listener.
[[nodiscard]] int BandOf(int rate);

// How a class file of a set lines up with the set's reference: anything but
// the compression that a listener could tell it by.
struct FileMatch {
    // The frames the file runs behind the reference where the two correlate
    // best over the reference's loudest 0.7 s (an encoder's delay left in:
    // negative when it runs ahead).
    FrameCount lagFrames = 0;
    // The file's level over the reference's in dB: the power of the same
    // stretch of music, lined up, between 200 Hz and 4 kHz (a band every
    // class keeps).
    double levelDecibels = 0.0;
    // Samples at full scale in the file where the reference is below it: the
    // decoding clipped them.
    FrameCount clippedSamples = 0;
    // Frames of the reference's window (a test's 20 s, or the whole of a
    // shorter reference) the file, lined up, has no sound for: it ends early.
    FrameCount missingFrames = 0;
    // What each holds as its files say: channels, and the band up to the
    // highest frequency anyone hears (half the rate, at most AudibleBandHz).
    // A reference that holds less than the file is worse than the class it
    // stands above.
    int referenceChannels = 2;
    int fileChannels = 2;
    int referenceBandHz = AudibleBandHz;
    int fileBandHz = AudibleBandHz;
    // How alike the two are at that lag: the correlation of the stretch the
    // lag was looked for in, 1 for the same sound, near 0 for another.
    double correlation = 1.0;
    // Another lag, apart from the best one's peak, correlates almost as
    // well: music that repeats itself within the reach looked in.
    bool rivalLag = false;

    friend bool operator==(const FileMatch&, const FileMatch&) = default;
};

// How much shorter than its reference a class file may end and still play
// the whole slot: a codec's last frame (MP3's 1152 frames, AAC's 1024,
// Vorbis's blocks) may be cut there; more is a file cut short.
inline constexpr FrameCount MaxMissingFrames = 2048;

// The most lag looked for, either way: beyond the most a file is moved, so
// that a file further off is said to be, not taken for a weak match.
inline constexpr FrameCount MaxLagFrames = 2 * OutputRate;

// A file is played lined up with its reference: moved by its lag, and
// brought to its level when it differs by more than a listener could tell
// (0.2 dB in the band every class keeps; a codec's own colouring stays).
inline constexpr double MaxLevelDifferenceDecibels = 0.2;
[[nodiscard]] Lining LiningOf(const FileMatch& match);

// What lining up does not mend: an encoder's delay is milliseconds, a level
// a few tenths of a decibel; a file further off than a second or 3 dB is
// most likely another excerpt or another master. A file running ahead has
// no sound for the reference's first frames, so it may be ahead by no more
// than a codec's last frame may be missing.
inline constexpr FrameCount MaxLinedFrames = OutputRate;
inline constexpr double MaxLinedDecibels = 3.0;
[[nodiscard]] bool LagBeyondLining(const FileMatch& match);
[[nodiscard]] bool LevelBeyondLining(const FileMatch& match);
// Below this correlation the file is not the reference's sound made
// smaller: no lag found in it can be trusted.
inline constexpr double MinCorrelation = 0.5;
// Whether the lag found is not to be trusted: the file would be moved, but
// the two correlate weakly there, or as well at another lag.
[[nodiscard]] bool LagUncertain(const FileMatch& match);

// A listener could still tell the file apart from the compression, lined
// up: an uncertain lag, one or a level difference beyond what is mended,
// clipping (at the level played), an early end, or a reference poorer than
// its class.
[[nodiscard]] bool GivesACue(const FileMatch& match);
// Neither moved nor brought to level, and giving no cue: what every file
// the program makes comes to.
[[nodiscard]] bool LinesUpAsItIs(const FileMatch& match);

// A set's reference, prepared once to match each of its class files
// against (interleaved stereo output frames).
class ReferenceMatch {
  public:
    explicit ReferenceMatch(std::vector<float> reference);
    // Asked between blocks of a decoding: true gives it up within one block
    // (a second and a half of sound, a few milliseconds).
    using Cancelled = std::function<bool()>;

    // The reference file over its first `window` frames (a test plays at
    // most 20 s); nothing when it does not decode or is cancelled.
    [[nodiscard]] static std::optional<ReferenceMatch> Read(const std::filesystem::path& reference,
                                                            FrameCount window = 20 * OutputRate,
                                                            const Cancelled& cancelled = {});

    [[nodiscard]] FileMatch Match(std::span<const float> file) const;
    // The same for a sound file; nothing when it does not decode or is
    // cancelled.
    [[nodiscard]] std::optional<FileMatch> MatchFile(const std::filesystem::path& file,
                                                     const Cancelled& cancelled = {}) const;

    // What the reference file says it holds (Match leaves the file's as the
    // reference's; MatchFile reads them from the file).
    void SetSourceFormat(int rate, int channels) {
        referenceBandHz_ = BandOf(rate);
        referenceChannels_ = channels;
    }

  private:
    struct LagFound {
        FrameCount lag = 0;
        bool rival = false;
        double correlation = 0.0;
    };
    [[nodiscard]] LagFound BestLag(const std::vector<double>& file) const;

    std::vector<float> reference_;
    int referenceBandHz_ = AudibleBandHz;
    int referenceChannels_ = 2;
    std::vector<double> mono_;
    // Where the lag is looked for: the loudest stretch, and its spectrum
    // (conjugated).
    std::size_t lagStart_ = 0;
    std::size_t lagLength_ = 0;
    double stretchEnergy_ = 0.0;
    std::size_t fftSize_ = 0;
    std::vector<std::complex<float>> stretchSpectrum_;
};

}  // namespace tonarik::decoding
