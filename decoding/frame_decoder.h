#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "decoding/audio_format.h"
#include "decoding/lining.h"
#include "decoding/resampler.h"
#include "decoding/sound_reader.h"

namespace tonarik::decoding {

// Turns a sound file into a sequence of output frames (44100 Hz stereo float):
// mono is sent to both sides, files with more than two channels give their
// first two (front left and right), other rates go through the resampler.
// Nothing else changes a sample, but a lining asked for: the frames are
// those of the file moved and brought to level by it, from the first on.
class FrameDecoder final {
  public:
    // Nothing when the file cannot be opened as sound.
    [[nodiscard]] static std::unique_ptr<FrameDecoder> Open(const std::filesystem::path& path,
                                                            const Lining& lining = {});

    // Writes up to `maxFrames` output frames; returns how many. 0 means the
    // end of the sound (or the first frame that would not decode).
    FrameCount Decode(float* output, FrameCount maxFrames);
    // The next frames, up to `frames` of them (fewer when the sound ends
    // first), `cancelled` asked between blocks (a tenth of a second of
    // sound each); nothing once it says to stop.
    [[nodiscard]] std::optional<std::vector<float>> DecodeUpTo(
        FrameCount frames, const std::function<bool()>& cancelled = {});

    // Starts again from the first frame (lined up as at the start). False
    // when that is impossible.
    bool Restart();

    // Passes over the next `frames` output frames of a decoder opened
    // without a lining that has not decoded yet, seeking where the file allows instead of decoding
    // them; returns how many were passed (fewer when the sound ends first). The frames after are
    // those decoding from the start would give (resampled, the same but for rounding far below a
    // 16-bit step).
    FrameCount Skip(FrameCount frames);

    // The output length the file's header suggests, or -1 when it gives none.
    [[nodiscard]] FrameCount AnnouncedOutputFrames() const;

    // The file's own rate and channel count, before they became the output's.
    [[nodiscard]] int SourceRate() const { return reader_->SampleRate(); }
    [[nodiscard]] int SourceChannels() const { return reader_->Channels(); }

  private:
    FrameDecoder() = default;
    // Reads and maps one block of input into stereo frames in `stereoInput_`.
    FrameCount ReadStereoBlock();
    // The file's own frames, as Decode gives them without a lining.
    FrameCount DecodeFile(float* output, FrameCount maxFrames);
    // From the first frame: the frames the lining moves earlier passed
    // over, or the silence it puts first to come.
    void StartLinedUp();

    std::filesystem::path path_;
    std::unique_ptr<SoundReader> reader_;
    std::unique_ptr<Resampler> resampler_;
    std::vector<float> fileBlock_;    // as read, in the file's channel count
    std::vector<float> stereoInput_;  // mapped to stereo, at the file's rate
    std::size_t stereoOffset_ = 0;    // frames of stereoInput_ already consumed
    std::size_t stereoFrames_ = 0;
    bool inputEnded_ = false;
    bool drained_ = false;
    Lining lining_;
    float gain_ = 1.0F;
    FrameCount silenceFirst_ = 0;  // frames of it still to give
};

// Whether `path` opens as sound and its first block decodes to at least one
// frame: what a channel needs before it can play.
[[nodiscard]] bool GivesSound(const std::filesystem::path& path);

}  // namespace tonarik::decoding
