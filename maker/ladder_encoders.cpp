/*
 * Picks by codec: the samples, bit rate and cancel check go unchanged to one encoder, whose result
 * comes back as it is, failure or cancellation included. The names are built from version strings
 * the libraries report when asked.
 */
#include "maker/ladder_encoders.h"

extern "C" {
#include <libavutil/avutil.h>
}
#include <lame/lame.h>
#include <opus/opus.h>
#include <opus/opusenc.h>
#include <vorbis/codec.h>

#include "maker/mp3_encoder.h"

namespace tonarik::maker {

std::string EncoderName(Codec codec) {
    switch (codec) {
        case Codec::Mp3:
            // The std::string comes first because + cannot join two C strings.
            return std::string("LAME ") + get_lame_version();
        case Codec::Aac:
            return std::string("FFmpeg ") + av_version_info() + " (aac)";
        case Codec::Opus:
            return std::string(ope_get_version_string()) + " (" + opus_get_version_string() + ")";
        case Codec::Vorbis:
            return vorbis_version_string();
    }
    // A value matching no case gets an empty name.
    return {};
}

Result<std::string> EncodeClass(Codec codec, const Pcm16& pcm, int kilobits,
                                const CancelCheck& cancelled) {
    switch (codec) {
        case Codec::Mp3:
            return EncodeMp3(pcm, kilobits, cancelled);
        case Codec::Aac:
            return EncodeAac(pcm, kilobits, cancelled);
        case Codec::Opus:
            return EncodeOpus(pcm, kilobits, cancelled);
        case Codec::Vorbis:
            return EncodeVorbis(pcm, kilobits, cancelled);
    }
    return EncodeMp3(pcm, kilobits, cancelled);
}

}  // namespace tonarik::maker
