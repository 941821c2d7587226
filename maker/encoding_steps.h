#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "maker/pcm.h"
#include "maker/result.h"

namespace tonarik::maker {

// What every class encoder says when its library refuses.
[[nodiscard]] Failure EncodingFailed(const std::string& codec, int kilobits);

enum class BlocksFed { Whole, Refused, Cancelled };

// Hands `pcm` to `encode` in blocks of up to `blockFrames` frames (the
// interleaved samples and their frame count), asking `cancelled` before
// each. Stops at the first block `encode` refuses.
[[nodiscard]] BlocksFed FeedBlocks(
    const Pcm16& pcm, std::int64_t blockFrames, const CancelCheck& cancelled,
    const std::function<bool(const std::int16_t* samples, int frames)>& encode);

}  // namespace tonarik::maker
