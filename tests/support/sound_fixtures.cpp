#include "tests/support/sound_fixtures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "samples/utf8_path.h"

namespace tonarik::testing {

namespace {

// Opens `path` in the system's own form of it: wide on Windows, where a
// narrow path is the ANSI code page and breaks on Polish letters.
SNDFILE* OpenSound(const std::filesystem::path& path, int mode, SF_INFO* info) {
#ifdef _WIN32
    return sf_wchar_open(path.c_str(), mode, info);
#else
    return sf_open(path.c_str(), mode, info);
#endif
}

}  // namespace

std::vector<float> MakeSignal(long frames, int channels, int rate, double frequency,
                              unsigned seed) {
    std::mt19937 noise(seed);
    std::uniform_real_distribution<double> uniform(-0.1, 0.1);
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (long i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const double phase = 2 * std::numbers::pi * frequency * (c + 1) * i / rate;
            const double value = 0.5 * std::sin(phase) + uniform(noise);
            samples[static_cast<std::size_t>(i * channels + c)] =
                static_cast<float>(std::round(value * 32767.0) / 32768.0);
        }
    }
    return samples;
}

void WriteSound(const std::filesystem::path& path, int format, int rate, int channels,
                const std::vector<float>& interleaved) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = OpenSound(path, SFM_WRITE, &info);
    if (file == nullptr) {
        throw std::runtime_error("cannot write " + PathToUtf8(path) + ": " + sf_strerror(nullptr));
    }
    const sf_count_t frames = static_cast<sf_count_t>(interleaved.size()) / channels;
    if ((format & SF_FORMAT_SUBMASK) == SF_FORMAT_PCM_16) {
        // libsndfile scales floats by 32767 on the way in but by 1/32768 on the
        // way out; 16-bit values written directly come back exactly.
        std::vector<short> pcm(interleaved.size());
        for (std::size_t i = 0; i < pcm.size(); ++i) {
            pcm[i] = static_cast<short>(
                std::clamp(std::lround(interleaved[i] * 32768.0), -32768L, 32767L));
        }
        sf_writef_short(file, pcm.data(), frames);
    } else {
        sf_writef_float(file, interleaved.data(), frames);
    }
    sf_close(file);
}

Sound ReadSound(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = OpenSound(path, SFM_READ, &info);
    if (file == nullptr) {
        throw std::runtime_error("cannot read " + PathToUtf8(path));
    }
    Sound sound{info.samplerate, info.channels, {}};
    std::vector<float> block(4096 * static_cast<std::size_t>(info.channels));
    sf_count_t read = 0;
    while ((read = sf_readf_float(file, block.data(), 4096)) > 0) {
        sound.samples.insert(sound.samples.end(), block.begin(),
                             block.begin() + read * info.channels);
    }
    sf_close(file);
    return sound;
}

void EncodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3,
               int kilobitsPerSecond) {
#ifdef _WIN32
    // No lame command on Windows: libsndfile's own MP3 writer, at a constant
    // rate that its compression level (0 = 320 kb/s, 1 = 32 kb/s) selects.
    const Sound sound = ReadSound(wav);
    SF_INFO info{};
    info.samplerate = sound.rate;
    info.channels = sound.channels;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = OpenSound(mp3, SFM_WRITE, &info);
    if (file == nullptr) {
        throw std::runtime_error("cannot write " + PathToUtf8(mp3) + ": " + sf_strerror(nullptr));
    }
    int mode = SF_BITRATE_MODE_CONSTANT;
    double level = (320.0 - kilobitsPerSecond) / (320.0 - 32.0);
    sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof(mode));
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof(level));
    const sf_count_t frames = static_cast<sf_count_t>(sound.samples.size()) / sound.channels;
    const sf_count_t written = sf_writef_float(file, sound.samples.data(), frames);
    sf_close(file);
    if (written != frames) {
        throw std::runtime_error("cannot encode " + PathToUtf8(mp3));
    }
#else
    // Test fixtures only: the paths are our own temporary files.
    const std::string command = "lame --quiet --cbr -b " + std::to_string(kilobitsPerSecond) +
                                " '" + wav.string() + "' '" + mp3.string() + "'";
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("lame failed: " + command);
    }
#endif
}

std::string CurrentAudioDriver() {
    const char* name = SDL_GetCurrentAudioDriver();
    return name != nullptr ? name : "";
}

void CaptureSoundTo(const std::filesystem::path& file) {
    const std::string utf8 = PathToUtf8(file);  // SDL takes UTF-8 paths on every system
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", utf8.c_str(), 1);
#ifdef _WIN32
    // SDL 2.26 on Windows reads both variables into one buffer, the delay
    // last, so the delay's text would name the file. The file's own name,
    // which reads as the number 0, serves as both.
    SDL_setenv("SDL_DISKAUDIODELAY", utf8.c_str(), 1);
#else
    // Not flat out: SDL raises its audio thread's priority (to nice -20 where
    // it may), and one spinning without a pause starves every other thread
    // of the process and of a test running beside it.
    SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
#endif
}

std::vector<float> ReadCapture(const std::filesystem::path& file, std::int64_t firstSound,
                               int bufferFrames) {
    // Only once the output has let go of it: the file stops growing and
    // opens for reading (Windows may refuse a file its writer still holds,
    // and a busy machine's audio thread may still be finishing its write).
    // Read at once: a capture holds minutes of silence.
    std::vector<float> samples;
    bool read = false;
    for (int attempt = 0; attempt < 1500 && !read; ++attempt) {  // 30 s at most
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(file, error);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (error || std::filesystem::file_size(file, error) != size || error) {
            continue;
        }
        samples.assign(size / sizeof(float), 0.0f);
        std::ifstream in(file, std::ios::binary);
        const auto bytes = static_cast<std::streamsize>(samples.size() * sizeof(float));
        read = static_cast<bool>(in.read(reinterpret_cast<char*>(samples.data()), bytes));
    }
    if (!read) {
        throw std::runtime_error("cannot read " + PathToUtf8(file));
    }

    const auto heard =
        std::find_if(samples.begin(), samples.end(), [](float sample) { return sample != 0.0f; });
    const std::int64_t firstHeard = (heard - samples.begin()) / 2;
    // A fade starts near silence, so the first frame heard may be a few past
    // the first mixed: never a whole buffer.
    const std::int64_t leading = heard == samples.end() || firstHeard < firstSound
                                     ? 0
                                     : (firstHeard - firstSound) / bufferFrames * bufferFrames;
    samples.erase(samples.begin(), samples.begin() + leading * 2);
    return samples;
}

}  // namespace tonarik::testing
