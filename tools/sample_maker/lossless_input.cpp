/*
 * Turns a recording into a 16-bit stereo excerpt at SetRate. SoundFileReader is opened first, just
 * to judge the format and channel count, and FrameDecoder then supplies the sound in blocks. Cheap
 * refusals come before decoding, while a start beyond the end is noticed only after it. The source
 * format also decides whether the final rounding to 16 bits uses dither.
 */
#include "tools/sample_maker/lossless_input.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/frame_decoder.h"
#include "audio/sound_file.h"

namespace tonarik::tools {

namespace {

bool IsLosslessEncoding(int format) {
    // The mask drops the container and keeps the sample encoding, so a WAV holding ADPCM is
    // refused, while a FLAC file, which libsndfile reports with a PCM subtype, passes.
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

// Eight-bit samples count too, because they all have an exact 16-bit value.
bool FitsSixteenBits(int format) {
    const int encoding = format & SF_FORMAT_SUBMASK;
    return encoding == SF_FORMAT_PCM_16 || encoding == SF_FORMAT_PCM_S8 ||
           encoding == SF_FORMAT_PCM_U8;
}

}  // namespace

Result<Pcm16> ReadLosslessExcerpt(const std::filesystem::path& path,
                                  const ExcerptRequest& request) {
    const auto shown = path.string();
    const auto reader = audio::SoundFileReader::Open(path);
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
    // Writing the length test as a negated comparison also refuses NaN, which "<= 0" would let
    // through.
    if (request.startSeconds < 0 || (request.lengthSeconds && !(*request.lengthSeconds > 0))) {
        return Failure{"Początek fragmentu nie może być ujemny, a jego długość musi być dodatnia."};
    }
    // Dither would alter samples that already fit, so it is left out only when neither the rate
    // nor the depth has to change.
    const bool exact = reader->SampleRate() == SetRate && FitsSixteenBits(reader->Format());

    auto decoder = audio::FrameDecoder::Open(path);
    if (!decoder) {
        return Failure{"Nie można odczytać pliku dźwiękowego: " + shown};
    }
    // Positions are counted in frames at the output rate, not the file's: a start of 0.25 s is
    // 11025 frames at 44100 Hz, whatever the source rate.
    const auto skip = static_cast<long>(std::llround(request.startSeconds * SetRate));
    const auto wanted = static_cast<long>(
        std::llround(request.lengthSeconds.value_or(DefaultExcerptSeconds) * SetRate));
    std::vector<float> samples;
    std::vector<float> block(4096 * SetChannels);
    long seen = 0;
    // A recording that ends before the wanted length is not an error; the excerpt is simply
    // shorter.
    while (static_cast<long>(samples.size()) / SetChannels < wanted) {
        const auto got = static_cast<long>(decoder->Decode(block.data(), 4096));
        if (got == 0) {
            break;
        }
        // Drops the part of the block before the start. With a skip of 11025 and full blocks, the
        // first two give from = 4096 and add nothing, the third gives 11025 - 8192 = 2833 and adds
        // 1263 frames, and later ones give 0. The second limit, take, trims the last block to the
        // wanted length.
        const long from = std::clamp(skip - seen, 0L, got);
        const long take = std::min(got - from, wanted - static_cast<long>(samples.size()) / 2);
        samples.insert(samples.end(), block.begin() + from * SetChannels,
                       block.begin() + (from + take) * SetChannels);
        seen += got;
    }
    if (samples.empty()) {
        return Failure{"Początek fragmentu leży poza końcem nagrania."};
    }
    return QuantiseTo16Bits(samples, /*dither=*/!exact);
}

}  // namespace tonarik::tools
