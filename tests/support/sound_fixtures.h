#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#ifdef _WIN32
// sf_wchar_open, for paths with letters outside the ANSI code page.
#include <windows.h>
#define ENABLE_SNDFILE_WINDOWS_PROTOTYPES 1
#endif
#include <sndfile.h>

namespace tonarik::testing {

// Interleaved float samples that 16-bit PCM stores exactly: a sine of
// `frequency` Hz mixed with seeded noise, different on each channel.
[[nodiscard]] std::vector<float> MakeSignal(long frames, int channels, int rate,
                                            double frequency = 440.0, unsigned seed = 1);

// Writes interleaved samples; `format` is a libsndfile format such as
// SF_FORMAT_WAV | SF_FORMAT_PCM_16. Throws when the file cannot be written.
void WriteSound(const std::filesystem::path& path, int format, int rate, int channels,
                const std::vector<float>& interleaved);

struct Sound {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;  // interleaved
    [[nodiscard]] long Frames() const {
        return channels > 0 ? static_cast<long>(samples.size()) / channels : 0;
    }
};

// Every frame of a sound file, as libsndfile decodes it.
[[nodiscard]] Sound ReadSound(const std::filesystem::path& path);

// Encodes a WAV into an MP3 with the lame tool at a constant bitrate.
void EncodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3,
               int kilobitsPerSecond);

// The name of SDL's output driver in use ("pulseaudio", "dummy", "disk"...;
// empty while no output is open).
[[nodiscard]] std::string CurrentAudioDriver();

// Sends SDL's output to `file` through its disk driver, about ten times
// faster than real time (1 ms between buffers of 11.6 ms; on Windows no
// delay at all, see the definition).
void CaptureSoundTo(const std::filesystem::path& file);

// A capture of the program's output (stereo float, as SDL's file output
// writes it), read from the first frame the mixer counted.
//
// SDL opens an output paused, and until the engine unpauses it the file
// output writes a buffer of silence for each turn of its thread, frames the
// mixer never counts: none when the engine runs straight on, some when a busy
// machine stalls it between the two calls. They are found from the first
// sound, mixed at frame `firstSound` of the mixer's clock: the silence before
// it, beyond that, in whole buffers of `bufferFrames`, is dropped.
[[nodiscard]] std::vector<float> ReadCapture(const std::filesystem::path& file,
                                             std::int64_t firstSound, int bufferFrames = 512);

}  // namespace tonarik::testing
