#pragma once

#include <filesystem>
#include <memory>

#include <sndfile.h>

namespace tonarik::platform {
class SharedReadFile;
}

namespace tonarik::decoding {

// A sound file opened for reading with libsndfile (WAV, FLAC, MP3, AIFF, ...).
// The file is reached through the system's own calls, so paths with any
// characters work on every platform, and the user may rename, move or delete
// it while it is read (Windows refuses that to files libsndfile opens).
class SoundFileReader final {
  public:
    // Nothing when the file is missing, unreadable or not a sound file.
    [[nodiscard]] static std::unique_ptr<SoundFileReader> Open(const std::filesystem::path& path);

    ~SoundFileReader();
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    [[nodiscard]] int Channels() const { return info_.channels; }
    [[nodiscard]] int SampleRate() const { return info_.samplerate; }
    // The length the header announces; it may be wrong for broken files.
    [[nodiscard]] sf_count_t AnnouncedFrames() const { return info_.frames; }
    [[nodiscard]] int Format() const { return info_.format; }

    // Reads up to `frames` interleaved frames as floats in -1..1; returns how
    // many were read, 0 at the end or on a decoding error.
    sf_count_t ReadFrames(float* interleaved, sf_count_t frames);

    // Back to the first frame; false when the format cannot seek.
    bool Rewind();
    // To frame `frame` (libsndfile seeks in WAV, AIFF and FLAC without
    // decoding what lies before); false, and nothing moves, when it cannot.
    bool SeekTo(sf_count_t frame);

  private:
    SoundFileReader() = default;

    std::unique_ptr<platform::SharedReadFile> stream_;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

}  // namespace tonarik::decoding
