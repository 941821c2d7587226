#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace tonarik::decoding {

// A sound file's frames as its own format decodes them, at its own rate and
// in its own channels: what every reader of a format gives the decoder.
class SoundReader {
  public:
    virtual ~SoundReader() = default;

    [[nodiscard]] virtual int Channels() const = 0;
    [[nodiscard]] virtual int SampleRate() const = 0;
    // The length the file announces; 0 or less when it announces none (and
    // it may be wrong for broken files).
    [[nodiscard]] virtual std::int64_t AnnouncedFrames() const = 0;
    // Reads up to `frames` interleaved frames as floats in -1..1; returns how
    // many were read, 0 at the end or on a decoding error.
    virtual std::int64_t ReadFrames(float* interleaved, std::int64_t frames) = 0;
    // Back to the first frame; false when the format cannot seek.
    virtual bool Rewind() = 0;
    // To frame `frame` without decoding what lies before where the format
    // allows; false, and nothing moves, when it cannot.
    virtual bool SeekTo(std::int64_t frame) = 0;
};

// The reader of whichever format `path` holds: libsndfile's (WAV, FLAC, MP3,
// Ogg Vorbis and Opus, AIFF, ...) or MPEG-4 audio's (AAC in .m4a); nothing
// when the file is missing, unreadable or no sound of these.
[[nodiscard]] std::unique_ptr<SoundReader> OpenSoundReader(const std::filesystem::path& path);

}  // namespace tonarik::decoding
