/*
 * Encodes 16-bit stereo samples into an Ogg Opus stream held in memory. The encoder hands its
 * output to callbacks that append to one local string, while the samples go in block by block. The
 * string is returned only after the encoder has been drained.
 */
#include <opus/opusenc.h>

#include <algorithm>
#include <memory>

#include "maker/encoding_steps.h"
#include "maker/ladder_encoders.h"

namespace tonarik::maker {

namespace {

struct EncoderDeleter {
    void operator()(OggOpusEnc* encoder) const { ope_encoder_destroy(encoder); }
};
struct CommentsDeleter {
    void operator()(OggOpusComments* comments) const { ope_comments_destroy(comments); }
};

// `user` is the string passed when the encoder was created; returning 0 tells libopusenc that the
// write succeeded.
int Append(void* user, const unsigned char* bytes, opus_int32 length) {
    static_cast<std::string*>(user)->append(reinterpret_cast<const char*>(bytes),
                                            static_cast<std::size_t>(length));
    return 0;
}

int Closed(void*) {
    return 0;
}

}  // namespace

Result<std::string> EncodeOpus(const Pcm16& pcm, int kilobits, const CancelCheck& cancelled) {
    const Failure failed = EncodingFailed("Opus", kilobits);
    // Declared before the encoder so that it is destroyed after it: the encoder's callbacks keep a
    // pointer to this string.
    std::string stream;
    const OpusEncCallbacks callbacks{&Append, &Closed};
    const std::unique_ptr<OggOpusComments, CommentsDeleter> comments(ope_comments_create());
    int error = OPE_OK;
    // At the set's rate: libopusenc resamples to Opus's 48 kHz itself and
    // counts its resampler's delay into the pre-skip.
    const std::unique_ptr<OggOpusEnc, EncoderDeleter> encoder(
        comments ? ope_encoder_create_callbacks(&callbacks, &stream, comments.get(), SetRate,
                                                SetChannels, 0, &error)
                 : nullptr);
    // Opus takes bits per second, so 96 kb/s is passed as 96000.
    if (!encoder || error != OPE_OK ||
        ope_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(kilobits * 1000)) != OPE_OK ||
        ope_encoder_ctl(encoder.get(), OPUS_SET_COMPLEXITY(10)) != OPE_OK ||
        // The same bytes each time a set is made.
        ope_encoder_ctl(encoder.get(), OPE_SET_SERIALNO(kilobits)) != OPE_OK) {
        return failed;
    }
    const BlocksFed fed =
        FeedBlocks(pcm, 8192, cancelled, [&](const std::int16_t* samples, int frames) {
            return ope_encoder_write(encoder.get(), samples, frames) == OPE_OK;
        });
    if (fed == BlocksFed::Cancelled) {
        return Failure{Cancelled()};
    }
    // Draining writes out the audio still buffered and ends the stream, so it must follow the last
    // block.
    if (fed == BlocksFed::Refused || ope_encoder_drain(encoder.get()) != OPE_OK) {
        return failed;
    }
    return stream;
}

}  // namespace tonarik::maker
