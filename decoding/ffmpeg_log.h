#pragma once

namespace tonarik::decoding {

// FFmpeg's libraries print what they do on the standard error; the program
// says what went wrong in its own words instead. Safe to call many times,
// from any thread.
void SilenceFfmpeg();

}  // namespace tonarik::decoding
