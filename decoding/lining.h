#pragma once

#include "decoding/audio_format.h"

namespace tonarik::decoding {

// What playing a class file lined up with its set's reference does to it:
// the output frames it is moved earlier (negative: later, silence first)
// and the gain it is played at.
struct Lining {
    FrameCount frames = 0;
    double gainDecibels = 0.0;

    [[nodiscard]] bool Changes() const { return frames != 0 || gainDecibels != 0.0; }
    friend bool operator==(const Lining&, const Lining&) = default;
};

}  // namespace tonarik::decoding
