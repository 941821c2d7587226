#include "maker/lossless_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "decoding/frame_decoder.h"
#include "decoding/sound_file.h"
#include "maker/user_text.h"
#include "samples/utf8_path.h"

namespace tonarik::maker {

namespace {

bool IsLosslessEncoding(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
        case SF_FORMAT_PCM_16:
        case SF_FORMAT_PCM_24:
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_DOUBLE:
            return true;
        default:
            return false;  // MP3, Vorbis, Opus, ADPCM, GSM, u-law...
    }
}

bool FitsSixteenBits(int format) {
    const int encoding = format & SF_FORMAT_SUBMASK;
    return encoding == SF_FORMAT_PCM_16 || encoding == SF_FORMAT_PCM_S8 ||
           encoding == SF_FORMAT_PCM_U8;
}

}  // namespace

namespace {

// A length under the one-second minimum, as said: rounded down to the
// hundredth, so 0.999 s never reads as enough.
std::string SaidSecondsBelow(double seconds) {
    return SaidDecimal(std::floor(seconds * 100) / 100, 2);
}

std::string ShortExcerpt(double seconds) {
    //: English: The excerpt lasts only %1 s; a set needs at least 1 s of sound. (%1 is
    //: rounded down, so it never reads as enough.)
    return Say(TONARIK_TEXT("Maker",
                            "Fragment trwa tylko %1 s; zestaw potrzebuje co "
                            "najmniej 1 s dźwięku."),
               {SaidSecondsBelow(seconds)});
}

// The file opened for reading, or why it cannot make a set.
Result<std::unique_ptr<decoding::SoundFileReader>> OpenLossless(const std::filesystem::path& path) {
    const std::string shown = PathToUtf8(path);
    std::unique_ptr<decoding::SoundFileReader> reader = decoding::SoundFileReader::Open(path);
    if (!reader) {
        //: English: The sound file cannot be read: %1
        return Failure{
            Say(TONARIK_TEXT("Maker", "Nie można odczytać pliku dźwiękowego: %1"), {shown})};
    }
    if (!IsLosslessEncoding(reader->Format())) {
        //: English: The file %1 is lossy. Give a lossless recording (WAV, FLAC or AIFF).
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Plik %1 jest zapisany stratnie. Podaj nagranie "
                                        "bezstratne (WAV, FLAC lub AIFF)."),
                           {shown})};
    }
    if (reader->Channels() > 2) {
        //: English: Mono and stereo recordings are supported, and the file %1 has %2 channels.
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Obsługiwane są nagrania mono i stereo, a plik %1 "
                                        "ma %2 kanałów."),
                           {shown, std::to_string(reader->Channels())})};
    }
    return reader;
}

}  // namespace

Result<RecordingInfo> InspectRecording(const std::filesystem::path& path) {
    Result<std::unique_ptr<decoding::SoundFileReader>> reader = OpenLossless(path);
    if (!reader) {
        return Failure{reader.Error()};
    }
    RecordingInfo info;
    info.seconds =
        static_cast<double>((*reader)->AnnouncedFrames()) / std::max(1, (*reader)->SampleRate());
    info.rate = (*reader)->SampleRate();
    info.channels = (*reader)->Channels();
    // Too short for any excerpt: said before a start or a length is asked.
    if (info.seconds < MinExcerptSeconds) {
        //: English: The recording %1 lasts %2 s; a set needs at least 1 s of sound.
        return Failure{Say(TONARIK_TEXT("Maker",
                                        "Nagranie %1 trwa %2 s; zestaw potrzebuje co najmniej "
                                        "1 s dźwięku."),
                           {PathToUtf8(path), SaidSecondsBelow(info.seconds)})};
    }
    return info;
}

std::vector<std::string> RecordingLimits(const RecordingInfo& info) {
    std::vector<std::string> limits;
    if (info.rate > 0 && info.rate < SetRate) {
        //: English: The recording is sampled at %1 Hz: it holds no sound above %2 Hz, so a
        //: test with this set will not show differences in that band.
        limits.push_back(Say(TONARIK_TEXT("Maker",
                                          "Nagranie ma próbkowanie %1 Hz: nie ma w nim "
                                          "dźwięków powyżej %2 Hz, więc test z tym "
                                          "zestawem nie pokaże różnic w tym paśmie."),
                             {std::to_string(info.rate), std::to_string(info.rate / 2)}));
    }
    if (info.channels == 1) {
        //: English: The recording is mono: both channels of the set will be the same, so the
        //: test will not show differences in the stereo image.
        limits.push_back(Say(TONARIK_TEXT("Maker",
                                          "Nagranie jest monofoniczne: oba kanały zestawu "
                                          "będą jednakowe, więc test nie pokaże różnic w "
                                          "obrazie stereo.")));
    }
    return limits;
}

double PeakDbfs(const Excerpt& excerpt) {
    int peak = 0;
    for (const std::int16_t sample : excerpt.pcm.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    if (peak == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    return 20.0 * std::log10(peak / 32768.0) - excerpt.gainDecibels;
}

std::optional<std::string> QuietExcerptLimit(double peakDbfs) {
    if (peakDbfs >= QuietPeakDbfs) {
        return std::nullopt;
    }
    if (std::isinf(peakDbfs)) {
        //: English: The excerpt is silent: it holds no sound at all, so a test with this set will
        //: show no differences.
        return Say(TONARIK_TEXT("Maker",
                                "Fragment jest cichy: nie ma w nim żadnego dźwięku, więc "
                                "test z tym zestawem nie pokaże żadnych różnic."));
    }
    //: English: The excerpt is quiet: its loudest peak is −%1 dBFS (below −30 dBFS). At a volume
    //: set for ordinary music, compression's distortion in it is near the threshold of hearing,
    //: so a test with this set may not show differences that a louder recording would.
    return Say(TONARIK_TEXT("Maker",
                            "Fragment jest cichy: najgłośniej ma −%1 dBFS (poniżej "
                            "−30 dBFS). Przy głośności ustawionej na zwykłą muzykę "
                            "zniekształcenia kompresji są w nim bliskie progu słyszenia, "
                            "więc test z tym zestawem może nie pokazać różnic, które "
                            "słychać w głośniejszym nagraniu."),
               {SaidDecimal(-peakDbfs)});
}

namespace {

// Why a length cannot be an excerpt's, or nothing when it can.
std::optional<std::string> ExcerptLengthProblem(double seconds) {
    if (!(seconds > 0)) {
        //: English: The excerpt's length must be more than zero.
        return Say(TONARIK_TEXT("Maker", "Długość fragmentu musi być dodatnia."));
    }
    if (seconds < MinExcerptSeconds) {
        return ShortExcerpt(seconds);
    }
    if (seconds > MaxExcerptSeconds) {
        //: English: An excerpt may last at most %1 s (5 minutes); the test plays at most %2 s of
        //: it.
        return Say(TONARIK_TEXT("Maker",
                                "Fragment może trwać najwyżej %1 s (5 minut); test "
                                "odtwarza z niego najwyżej %2 s."),
                   {SaidDecimal(MaxExcerptSeconds), SaidDecimal(MaxPlaySeconds)});
    }
    return std::nullopt;
}

// A recording's length as its header gives it is a frame count; the window's
// boxes step by a tenth of a second, so what is left after a start is
// compared with that much to spare.
constexpr double FitSlackSeconds = 0.05;

}  // namespace

std::optional<ExcerptProblem> CheckExcerpt(const ExcerptRequest& request, double recordingSeconds) {
    using Field = ExcerptProblem::Field;
    const double latestStart = std::max(0.0, recordingSeconds - MinExcerptSeconds);
    if (!std::isfinite(request.startSeconds) || request.startSeconds < 0 ||
        request.startSeconds > latestStart + FitSlackSeconds) {
        //: English: The excerpt must start between 0 and %1 s: the recording lasts %2 s and an
        //: excerpt at least 1 s.
        return ExcerptProblem{
            Field::Start,
            Say(TONARIK_TEXT("Maker",
                             "Początek fragmentu musi leżeć między 0 a %1 s: "
                             "nagranie trwa %2 s, a fragment co najmniej 1 s."),
                {SaidDecimal(std::floor(latestStart * 10) / 10), SaidDecimal(recordingSeconds)})};
    }
    if (!request.lengthSeconds) {
        return std::nullopt;
    }
    const double length = *request.lengthSeconds;
    if (std::optional<std::string> problem = ExcerptLengthProblem(length)) {
        return ExcerptProblem{Field::Length, std::move(*problem)};
    }
    const double left = recordingSeconds - request.startSeconds;
    if (length > left + FitSlackSeconds) {
        //: English: The excerpt can last at most %1 s: that much of the recording is left after
        //: its start at %2 s.
        return ExcerptProblem{
            Field::Length,
            Say(TONARIK_TEXT("Maker",
                             "Fragment może trwać najwyżej %1 s: tyle nagrania "
                             "zostaje po jego początku w %2 s."),
                {SaidDecimal(std::floor(left * 10) / 10), SaidDecimal(request.startSeconds)})};
    }
    return std::nullopt;
}

double ExcerptSeconds(const ExcerptRequest& request, double recordingSeconds) {
    return request.lengthSeconds.value_or(
        std::min(DefaultExcerptSeconds, std::max(0.0, recordingSeconds - request.startSeconds)));
}

Result<Excerpt> ReadLosslessExcerpt(const std::filesystem::path& path,
                                    const ExcerptRequest& request, const CancelCheck& cancelled) {
    const std::string shown = PathToUtf8(path);
    Result<std::unique_ptr<decoding::SoundFileReader>> opened = OpenLossless(path);
    if (!opened) {
        return Failure{opened.Error()};
    }
    // What the header says, and the file let go at once: the decoder below
    // opens it on its own.
    const std::int64_t announcedFrames = (*opened)->AnnouncedFrames();
    const int sourceRate = std::max(1, (*opened)->SampleRate());
    const bool exact = sourceRate == SetRate && FitsSixteenBits((*opened)->Format());
    opened->reset();
    const double announcedSeconds = static_cast<double>(announcedFrames) / sourceRate;
    if (std::optional<ExcerptProblem> problem = CheckExcerpt(request, announcedSeconds)) {
        return Failure{std::move(problem->text)};
    }

    auto decoder = decoding::FrameDecoder::Open(path);
    if (!decoder) {
        //: English: The sound file cannot be read: %1
        return Failure{
            Say(TONARIK_TEXT("Maker", "Nie można odczytać pliku dźwiękowego: %1"), {shown})};
    }
    // 64-bit counts: a long recording overflows a 32-bit long (Windows).
    using Count = std::int64_t;
    const Count skip = std::llround(request.startSeconds * SetRate);
    const Count wanted =
        std::llround(request.lengthSeconds.value_or(DefaultExcerptSeconds) * SetRate);
    std::vector<float> samples;
    // Seeks to a late start (WAV, AIFF, FLAC) rather than decoding the hours
    // before it.
    Count seen = decoder->Skip(skip);
    if (seen >= skip) {
        std::optional<std::vector<float>> decoded = decoder->DecodeUpTo(wanted, cancelled);
        if (!decoded) {
            return Failure{Cancelled()};
        }
        samples = std::move(*decoded);
        seen += static_cast<Count>(samples.size()) / SetChannels;
    }
    if (samples.empty()) {
        //: English: The excerpt starts after the end of the recording.
        return Failure{Say(TONARIK_TEXT("Maker", "Początek fragmentu leży poza końcem nagrania."))};
    }
    const double seconds = static_cast<double>(samples.size()) / SetChannels / SetRate;
    if (seconds < MinExcerptSeconds) {
        return Failure{ShortExcerpt(seconds)};
    }
    Excerpt excerpt;
    // The sound ran out before the excerpt's end and well before the end
    // the header announces (resampling may lose a few frames at the end).
    const auto announced = static_cast<Count>(announcedFrames) * SetRate / sourceRate;
    excerpt.cutShort = static_cast<Count>(samples.size()) / SetChannels < wanted &&
                       seen + SetRate / 20 < announced;
    if (!exact) {
        // Resampling can overshoot a loud master and dither adds up to one
        // step: keep the peak a little under full scale.
        constexpr float Ceiling = 32765.0f / 32768.0f;
        float peak = 0.0f;
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
        }
        if (peak > Ceiling) {
            const float gain = Ceiling / peak;
            for (float& sample : samples) {
                sample *= gain;
            }
            excerpt.gainDecibels = 20.0 * std::log10(static_cast<double>(gain));
        }
    }
    excerpt.pcm = QuantiseTo16Bits(samples, /*dither=*/!exact);
    return excerpt;
}

std::string LoweredNotice(double gainDecibels) {
    //: English: The whole excerpt's level was lowered by %1 dB so that it does not clip
    //: once converted; every file of the set has the same level.
    return Say(TONARIK_TEXT("Maker",
                            "Poziom całego fragmentu obniżono o %1 dB, aby "
                            "po konwersji nie przesterować; wszystkie pliki "
                            "zestawu mają ten sam poziom."),
               {SaidDecimal(-gainDecibels, 2)});
}

std::vector<std::string> ExcerptNotices(const Excerpt& excerpt) {
    std::vector<std::string> notices;
    if (excerpt.gainDecibels < 0.0) {
        notices.push_back(LoweredNotice(excerpt.gainDecibels));
    }
    if (excerpt.cutShort) {
        //: English: The file is shorter than its header says (damaged or cut off): the %1 s of
        //: sound it holds were used.
        notices.push_back(Say(TONARIK_TEXT("Maker",
                                           "Plik jest krótszy, niż podaje jego nagłówek "
                                           "(uszkodzony lub ucięty): użyto %1 s dźwięku, "
                                           "które zawiera."),
                              {SaidDecimal(excerpt.Seconds())}));
    }
    if (excerpt.Seconds() < MaxPlaySeconds) {
        //: English: The excerpt lasts %1 s: with a longer play time there will be silence after
        //: its end.
        notices.push_back(Say(TONARIK_TEXT("Maker",
                                           "Fragment trwa %1 s: przy dłuższym czasie "
                                           "odgrywania próbki po jego końcu będzie cisza."),
                              {SaidDecimal(excerpt.Seconds())}));
    }
    return notices;
}

}  // namespace tonarik::maker
