#pragma once

#include <string>

#include "engine/codec_ladder.h"
#include "maker/pcm.h"
#include "maker/result.h"

namespace tonarik::maker {

// The other codecs' classes, made from a set's reference (16-bit stereo at
// 44100 Hz) at their nominal rates as each codec's own tool makes them by
// default. Each file decodes to exactly the reference's frames, aligned
// with it, through its format's own mechanism: Opus's pre-skip and its last
// page's granule position, AAC's edit list in the MPEG-4 file; Vorbis has
// no delay to skip. Every byte follows from the input, so a set made twice
// is the same. Each stops with Cancelled() soon after `cancelled` turns
// true.

// Opus through libopusenc: variable bit rate around `kilobits` (opusenc's
// default), the encoder's best complexity.
[[nodiscard]] Result<std::string> EncodeOpus(const Pcm16& pcm, int kilobits,
                                             const CancelCheck& cancelled = {});

// Vorbis through libvorbisenc: its quality mode tuned to average `kilobits`
// (oggenc's -b without --managed).
[[nodiscard]] Result<std::string> EncodeVorbis(const Pcm16& pcm, int kilobits,
                                               const CancelCheck& cancelled = {});

// AAC-LC through FFmpeg's own encoder at `kilobits`, in an .m4a file.
[[nodiscard]] Result<std::string> EncodeAac(const Pcm16& pcm, int kilobits,
                                            const CancelCheck& cancelled = {});

// What encodes `codec`'s classes here, by name and version: "LAME 3.100",
// "FFmpeg 5.1.9 (aac)", "libopus 1.3.1", "Xiph.Org libVorbis 1.3.7".
[[nodiscard]] std::string EncoderName(Codec codec);

// The class of `codec`'s ladder at `kilobits`, whichever codec it is (MP3
// through EncodeMp3).
[[nodiscard]] Result<std::string> EncodeClass(Codec codec, const Pcm16& pcm, int kilobits,
                                              const CancelCheck& cancelled = {});

}  // namespace tonarik::maker
