#pragma once

#include <filesystem>
#include <memory>

#include <sndfile.h>

#include "decoding/sound_reader.h"

namespace tonarik::platform {
class SharedReadFile;
}

namespace tonarik::decoding {

// A sound file opened for reading with libsndfile (WAV, FLAC, MP3, Ogg
// Vorbis and Opus, AIFF, ...). The file is reached through the system's own
// calls, so paths with any characters work on every platform, and the user
// may rename, move or delete it while it is read (Windows refuses that to
// files libsndfile opens).
class SoundFileReader final : public SoundReader {
  public:
    // Nothing when the file is missing, unreadable or not a sound file.
    [[nodiscard]] static std::unique_ptr<SoundFileReader> Open(const std::filesystem::path& path);

    ~SoundFileReader() override;
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    [[nodiscard]] int Channels() const override { return info_.channels; }
    [[nodiscard]] int SampleRate() const override { return info_.samplerate; }
    [[nodiscard]] std::int64_t AnnouncedFrames() const override {
        return info_.frames == SF_COUNT_MAX ? -1 : info_.frames;
    }
    [[nodiscard]] int Format() const { return info_.format; }

    std::int64_t ReadFrames(float* interleaved, std::int64_t frames) override;
    bool Rewind() override;
    // libsndfile seeks in WAV, AIFF and FLAC without decoding what lies
    // before.
    bool SeekTo(std::int64_t frame) override;

  private:
    SoundFileReader() = default;

    std::unique_ptr<platform::SharedReadFile> stream_;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

}  // namespace tonarik::decoding
