#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/trial_sequence.h"
#include "maker/pcm.h"
#include "maker/result.h"

namespace tonarik::maker {

struct ExcerptRequest {
    double startSeconds = 0.0;
    // Nothing: 30 seconds, or up to the end of a shorter recording.
    std::optional<double> lengthSeconds;
};

inline constexpr double DefaultExcerptSeconds = 30.0;
// Shorter sets are refused; sets shorter than the longest play time are made
// with a warning.
inline constexpr double MinExcerptSeconds = 1.0;
// A test plays at most 20 s of a set; five minutes leave every choice of
// passage while a set's files stay small (and making one stays within a few
// hundred megabytes of memory).
inline constexpr double MaxExcerptSeconds = 300.0;

struct Excerpt {
    Pcm16 pcm;
    // Below 0 when the whole excerpt was lowered so that the conversion
    // (resampling, dither) does not clip; a caller adds what making the
    // set lowered it by (SetMade), so one notice says the whole.
    double gainDecibels = 0.0;
    // The file ended before the length its header announces.
    bool cutShort = false;
    [[nodiscard]] double Seconds() const { return static_cast<double>(pcm.Frames()) / SetRate; }
};

struct RecordingInfo {
    double seconds = 0.0;  // as the file's header gives it
    int rate = 0;          // samples a second
    int channels = 0;
};

// What a recording's format keeps a test of its set from showing, in Polish,
// a sentence each: a rate under 44,100 Hz holds nothing above half of it, and
// a mono recording no difference between the channels. None for CD quality
// stereo or better. The set is made all the same.
[[nodiscard]] std::vector<std::string> RecordingLimits(const RecordingInfo& info);

// What a recording offers, or why it cannot make a set (not a sound file,
// lossy, more than two channels), without decoding it.
[[nodiscard]] Result<RecordingInfo> InspectRecording(const std::filesystem::path& path);

// The excerpt of a lossless recording (WAV, FLAC, AIFF...; any rate, mono or
// stereo) as 16-bit 44100 Hz stereo. A recording that is already 16-bit (or
// less) at 44100 Hz is copied sample for sample; anything else is resampled
// and dithered, lowered first by the least gain that keeps every sample
// inside full scale. Refuses an excerpt under MinExcerptSeconds.
// Refuses a length over MaxExcerptSeconds before decoding anything; stops
// with Cancelled() soon after `cancelled` turns true.
[[nodiscard]] Result<Excerpt> ReadLosslessExcerpt(const std::filesystem::path& path,
                                                  const ExcerptRequest& request,
                                                  const CancelCheck& cancelled = {});

// Below this peak an excerpt is quiet: played at a listening level set for
// ordinary music, what compression changes in it lies close to the threshold
// of hearing.
inline constexpr double QuietPeakDbfs = -30.0;

// The loudest sample of the recording within the excerpt, in dB of full
// scale, as the recording has it (before any lowering by the conversion);
// minus infinity for silence.
[[nodiscard]] double PeakDbfs(const Excerpt& excerpt);

// What a quiet excerpt keeps a test of its set from showing, in Polish; none
// for an excerpt that peaks at QuietPeakDbfs or above. The set is made all
// the same.
[[nodiscard]] std::optional<std::string> QuietExcerptLimit(double peakDbfs);

// What is wrong with a start or a length asked of a recording that lasts
// `recordingSeconds`, in the user's language, and which of the two it is.
struct ExcerptProblem {
    enum class Field { Start, Length };
    Field field = Field::Start;
    std::string text;
};

// The one rule for an excerpt, the window's and the command's: the start is
// a number from 0 on that leaves at least MinExcerptSeconds of the
// recording; a length given is a number from MinExcerptSeconds to
// MaxExcerptSeconds that fits what is left after the start. Nothing when
// the request can make a set.
[[nodiscard]] std::optional<ExcerptProblem> CheckExcerpt(const ExcerptRequest& request,
                                                         double recordingSeconds);

// The length a request comes to: the one asked, or DefaultExcerptSeconds
// cut to what the recording has after the start.
[[nodiscard]] double ExcerptSeconds(const ExcerptRequest& request, double recordingSeconds);

// That the whole excerpt was lowered by -`gainDecibels` dB so as not to clip
// once converted, in the user's language.
[[nodiscard]] std::string LoweredNotice(double gainDecibels);

// What the user should know about an excerpt (lowered level, a file cut
// short, an excerpt shorter than the longest play time), in Polish, one
// sentence each.
[[nodiscard]] std::vector<std::string> ExcerptNotices(const Excerpt& excerpt);

}  // namespace tonarik::maker
