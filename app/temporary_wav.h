#pragma once

#include <QString>

#include "maker/pcm.h"

namespace tonarik::app {

// Writes `pcm` as a 16-bit WAV file at `path`, for the output to play from;
// false when it could not be written whole (a full temporary folder).
[[nodiscard]] bool WriteTemporaryWav(const maker::Pcm16& pcm, const QString& path);

}  // namespace tonarik::app
