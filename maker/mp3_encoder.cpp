#include "maker/mp3_encoder.h"

#include <lame/lame.h>

#include <memory>
#include <vector>

#include "maker/gapless_tag.h"
#include "maker/mpeg_frame.h"

namespace tonarik::maker {

namespace {

struct LameDeleter {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};
using Lame = std::unique_ptr<lame_global_flags, LameDeleter>;

// An encoder for `kilobitsPerSecond` whose input is multiplied by `gain`
// on top of its tuning's own scale; nothing when LAME refuses.
Lame Configured(int kilobitsPerSecond, float gain) {
    Lame lame(lame_init());
    if (!lame) {
        return lame;
    }
    lame_set_in_samplerate(lame.get(), SetRate);
    lame_set_out_samplerate(lame.get(), SetRate);
    lame_set_num_channels(lame.get(), SetChannels);
    lame_set_VBR(lame.get(), vbr_off);
    lame_set_brate(lame.get(), kilobitsPerSecond);
    lame_set_quality(lame.get(), 2);
    lame_set_scale_left(lame.get(), gain);
    lame_set_scale_right(lame.get(), gain);
    lame_set_bWriteVbrTag(lame.get(), 1);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) {
        lame.reset();
    }
    return lame;
}

}  // namespace

Result<std::string> EncodeMp3(const Pcm16& pcm, int kilobitsPerSecond,
                              const CancelCheck& cancelled) {
    //: English: Encoding the %1 kb/s MP3 failed.
    const Failure failed{Say(TONARIK_TEXT("Maker", "Kodowanie MP3 %1 kb/s nie powiodło się."),
                             {std::to_string(kilobitsPerSecond)})};
    Lame lame = Configured(kilobitsPerSecond, 1.0f);
    if (!lame) {
        return failed;
    }
    // LAME's tuning for each bit rate lowers the input (by 0.45 dB up to
    // 160 kb/s, less above, not at all from 256 kb/s), which it does not
    // let a caller turn off: a class quieter than the reference is a cue
    // that has nothing to do with compression, so the lowering is undone.
    if (const float lowered = lame_get_scale(lame.get()); lowered > 0.0f && lowered != 1.0f) {
        lame = Configured(kilobitsPerSecond, 1.0f / lowered);
        if (!lame) {
            return failed;
        }
    }

    std::string stream;
    constexpr int BlockFrames = 8192;
    std::vector<unsigned char> buffer(static_cast<std::size_t>(1.25 * BlockFrames + 7200));
    for (std::int64_t start = 0; start < pcm.Frames(); start += BlockFrames) {
        if (IsCancelled(cancelled)) {
            return Failure{Cancelled()};
        }
        const int frames =
            static_cast<int>(std::min<std::int64_t>(BlockFrames, pcm.Frames() - start));
        // LAME's interface takes non-const input it does not change.
        auto* input = const_cast<short*>(&pcm.samples[static_cast<std::size_t>(start) * 2]);
        const int bytes = lame_encode_buffer_interleaved(lame.get(), input, frames, buffer.data(),
                                                         static_cast<int>(buffer.size()));
        if (bytes < 0) {
            return failed;
        }
        stream.append(reinterpret_cast<const char*>(buffer.data()),
                      static_cast<std::size_t>(bytes));
    }
    const int tail = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (tail < 0) {
        return failed;
    }
    stream.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(tail));

    std::vector<unsigned char> tag(2880);
    const std::size_t tagBytes = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagBytes > 0 && tagBytes <= stream.size()) {
        // LAME kept room for its tag at the start of the stream.
        stream.replace(0, tagBytes, reinterpret_cast<const char*>(tag.data()), tagBytes);
        return stream;
    }
    const GaplessInfo info{lame_get_encoder_delay(lame.get()), lame_get_encoder_padding(lame.get()),
                           CountMpeg1Layer3Frames(stream), static_cast<long long>(stream.size()),
                           kilobitsPerSecond};
    Result<std::string> frame = BuildGaplessTagFrame(stream, info);
    if (!frame) {
        return frame;
    }
    return *frame + stream;
}

}  // namespace tonarik::maker
