#include "maker/lossless_input.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "audio/frame_decoder.h"
#include "audio/sound_file.h"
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

// The file opened for reading, or why it cannot make a set.
Result<std::unique_ptr<audio::SoundFileReader>> OpenLossless(const std::filesystem::path& path) {
    const std::string shown = PathToUtf8(path);
    std::unique_ptr<audio::SoundFileReader> reader = audio::SoundFileReader::Open(path);
    if (!reader) {
        return Failure{"Nie można odczytać pliku dźwiękowego: " + shown};
    }
    if (!IsLosslessEncoding(reader->Format())) {
        return Failure{"Plik " + shown +
                       " jest zapisany stratnie. Podaj nagranie bezstratne (WAV, FLAC lub AIFF)."};
    }
    if (reader->Channels() > 2) {
        return Failure{"Obsługiwane są nagrania mono i stereo, a plik " + shown + " ma " +
                       std::to_string(reader->Channels()) + " kanałów."};
    }
    return reader;
}

}  // namespace

Result<RecordingInfo> InspectRecording(const std::filesystem::path& path) {
    Result<std::unique_ptr<audio::SoundFileReader>> reader = OpenLossless(path);
    if (!reader) {
        return Failure{reader.Error()};
    }
    RecordingInfo info;
    info.seconds =
        static_cast<double>((*reader)->AnnouncedFrames()) / std::max(1, (*reader)->SampleRate());
    info.rate = (*reader)->SampleRate();
    info.channels = (*reader)->Channels();
    return info;
}

std::vector<std::string> RecordingLimits(const RecordingInfo& info) {
    std::vector<std::string> limits;
    if (info.rate > 0 && info.rate < SetRate) {
        limits.push_back("Nagranie ma próbkowanie " + std::to_string(info.rate) +
                         " Hz: nie ma w nim dźwięków powyżej " + std::to_string(info.rate / 2) +
                         " Hz, więc test z tym zestawem nie pokaże różnic w tym paśmie.");
    }
    if (info.channels == 1) {
        limits.push_back(
            "Nagranie jest monofoniczne: oba kanały zestawu będą jednakowe, więc test nie pokaże "
            "różnic w obrazie stereo.");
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
        return "Fragment jest cichy: nie ma w nim żadnego dźwięku, więc test z tym zestawem nie "
               "pokaże żadnych różnic.";
    }
    return "Fragment jest cichy: najgłośniej ma \u2212" + PolishSeconds(-peakDbfs) +
           " dBFS (poniżej \u221230 dBFS). Przy głośności ustawionej na zwykłą muzykę "
           "zniekształcenia kompresji są w nim bliskie progu słyszenia, więc test z tym zestawem "
           "może nie pokazać różnic, które słychać w głośniejszym nagraniu.";
}

std::optional<std::string> ExcerptLengthProblem(double seconds) {
    if (!(seconds > 0)) {
        return "Długość fragmentu musi być dodatnia.";
    }
    if (seconds > MaxExcerptSeconds) {
        return "Fragment może trwać najwyżej " + PolishSeconds(MaxExcerptSeconds) +
               " s (5 minut); test odtwarza z niego najwyżej " + PolishSeconds(LongestPlaySeconds) +
               " s.";
    }
    return std::nullopt;
}

Result<Excerpt> ReadLosslessExcerpt(const std::filesystem::path& path,
                                    const ExcerptRequest& request, const CancelCheck& cancelled) {
    const std::string shown = PathToUtf8(path);
    Result<std::unique_ptr<audio::SoundFileReader>> opened = OpenLossless(path);
    if (!opened) {
        return Failure{opened.Error()};
    }
    const std::unique_ptr<audio::SoundFileReader>& reader = *opened;
    if (request.startSeconds < 0 || (request.lengthSeconds && !(*request.lengthSeconds > 0))) {
        return Failure{"Początek fragmentu nie może być ujemny, a jego długość musi być dodatnia."};
    }
    if (request.lengthSeconds) {
        if (std::optional<std::string> problem = ExcerptLengthProblem(*request.lengthSeconds)) {
            return Failure{*problem};
        }
    }
    const bool exact = reader->SampleRate() == SetRate && FitsSixteenBits(reader->Format());

    auto decoder = audio::FrameDecoder::Open(path);
    if (!decoder) {
        return Failure{"Nie można odczytać pliku dźwiękowego: " + shown};
    }
    // 64-bit counts: a long recording overflows a 32-bit long (Windows).
    using Count = std::int64_t;
    const Count skip = std::llround(request.startSeconds * SetRate);
    const Count wanted =
        std::llround(request.lengthSeconds.value_or(DefaultExcerptSeconds) * SetRate);
    std::vector<float> samples;
    std::vector<float> block(4096 * SetChannels);
    Count seen = 0;
    while (static_cast<Count>(samples.size()) / SetChannels < wanted) {
        // Skipping to a late start decodes everything before it: ask often.
        if (IsCancelled(cancelled)) {
            return Failure{CancelledMessage};
        }
        const auto got = static_cast<Count>(decoder->Decode(block.data(), 4096));
        if (got == 0) {
            break;
        }
        const Count from = std::clamp<Count>(skip - seen, 0, got);
        const Count take =
            std::min(got - from, wanted - static_cast<Count>(samples.size()) / SetChannels);
        samples.insert(samples.end(), block.begin() + from * SetChannels,
                       block.begin() + (from + take) * SetChannels);
        seen += got;
    }
    if (samples.empty()) {
        return Failure{"Początek fragmentu leży poza końcem nagrania."};
    }
    const double seconds = static_cast<double>(samples.size()) / SetChannels / SetRate;
    if (seconds < MinExcerptSeconds) {
        return Failure{"Fragment trwa tylko " + PolishSeconds(seconds) +
                       " s; zestaw potrzebuje co najmniej 1 s dźwięku."};
    }
    Excerpt excerpt;
    // The sound ran out before the excerpt's end and well before the end
    // the header announces (resampling may lose a few frames at the end).
    const auto announced =
        static_cast<Count>(reader->AnnouncedFrames()) * SetRate / std::max(1, reader->SampleRate());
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

std::string PolishSeconds(double seconds) {
    const long tenths = std::lround(seconds * 10.0);
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

std::vector<std::string> ExcerptNotices(const Excerpt& excerpt) {
    std::vector<std::string> notices;
    if (excerpt.gainDecibels < 0.0) {
        const long hundredths = std::lround(-excerpt.gainDecibels * 100.0);
        notices.push_back("Poziom całego fragmentu obniżono o " + std::to_string(hundredths / 100) +
                          "," + (hundredths % 100 < 10 ? "0" : "") +
                          std::to_string(hundredths % 100) +
                          " dB, aby po konwersji nie przesterować; wszystkie pliki zestawu mają "
                          "ten sam poziom.");
    }
    if (excerpt.cutShort) {
        notices.push_back(
            "Plik jest krótszy, niż podaje jego nagłówek (uszkodzony lub ucięty): "
            "użyto " +
            PolishSeconds(excerpt.Seconds()) + " s dźwięku, które zawiera.");
    }
    if (excerpt.Seconds() < LongestPlaySeconds) {
        notices.push_back("Fragment trwa " + PolishSeconds(excerpt.Seconds()) +
                          " s: przy dłuższym czasie odgrywania próbki po jego końcu będzie "
                          "cisza.");
    }
    return notices;
}

}  // namespace tonarik::maker
