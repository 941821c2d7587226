/*
 * Feeds PCM to an encoder callback block by block, reporting whether it finished, was cancelled or
 * was refused, and words the message for a failed encoding.
 */
#include "maker/encoding_steps.h"

#include <algorithm>

namespace tonarik::maker {

Failure EncodingFailed(const std::string& codec, int kilobits) {
    //: English: Encoding the %1 kb/s %2 file failed.
    return {Say(TONARIK_TEXT("Maker", "Kodowanie pliku %2 %1 kb/s nie powiodło się."),
                {std::to_string(kilobits), codec})};
}

// `blockFrames` must be positive, or the loop would not advance. The last block may be shorter:
// 2500 frames in blocks of 1152 go as 1152, 1152 and 196. Empty audio counts as `Whole` without a
// call to `encode`.
BlocksFed FeedBlocks(const Pcm16& pcm, std::int64_t blockFrames, const CancelCheck& cancelled,
                     const std::function<bool(const std::int16_t*, int)>& encode) {
    for (std::int64_t start = 0; start < pcm.Frames(); start += blockFrames) {
        if (IsCancelled(cancelled)) {
            return BlocksFed::Cancelled;
        }
        const auto frames = static_cast<int>(std::min(blockFrames, pcm.Frames() - start));
        if (!encode(&pcm.samples[static_cast<std::size_t>(start) * SetChannels], frames)) {
            return BlocksFed::Refused;
        }
    }
    return BlocksFed::Whole;
}

}  // namespace tonarik::maker
