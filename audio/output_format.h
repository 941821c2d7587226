#pragma once

#include "decoding/audio_format.h"

namespace tonarik::audio {

// The output's format and clock, as the engine and its users speak of them:
// those decoding gives every sound in.
using decoding::FrameCount;
using decoding::OutputChannels;
using decoding::OutputRate;
using decoding::SecondsToFrames;

}  // namespace tonarik::audio
