#include "maker/ladder_encoders.h"

#include "maker/mp3_encoder.h"

namespace tonarik::maker {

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
