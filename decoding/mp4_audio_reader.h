#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "decoding/sound_reader.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;

namespace tonarik::platform {
class SharedReadFile;
}

namespace tonarik::decoding {

// The first audio track of an MPEG-4 file (AAC in .m4a or .mp4), decoded by
// FFmpeg. The file's edit list says where its sound begins and ends: an
// encoder's priming (Apple's, Fraunhofer's and FFmpeg's alike) is skipped
// and its last frame's padding cut, so the frames are those that were
// encoded. The file is read as SoundFileReader reads it: the user may move
// it meanwhile.
class Mp4AudioReader final : public SoundReader {
  public:
    [[nodiscard]] static std::unique_ptr<Mp4AudioReader> Open(const std::filesystem::path& path);
    ~Mp4AudioReader() override;
    Mp4AudioReader(const Mp4AudioReader&) = delete;
    Mp4AudioReader& operator=(const Mp4AudioReader&) = delete;

    [[nodiscard]] int Channels() const override { return channels_; }
    [[nodiscard]] int SampleRate() const override { return rate_; }
    [[nodiscard]] std::int64_t AnnouncedFrames() const override { return length_; }
    std::int64_t ReadFrames(float* interleaved, std::int64_t frames) override;
    // Opens the track again from the file's start.
    bool Rewind() override;
    // Never: AAC decodes from a frame before the one wanted; the decoder
    // reads through instead.
    bool SeekTo(std::int64_t) override { return false; }

  private:
    Mp4AudioReader() = default;
    bool Start();
    void Stop();
    // The next decoded frames into `pending_`; false at the end or on an
    // error.
    bool DecodeMore();

    std::unique_ptr<platform::SharedReadFile> file_;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    int stream_ = -1;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t length_ = -1;  // the track's frames, when it says
    std::int64_t given_ = 0;    // frames read so far
    std::vector<float> pending_;
    std::size_t pendingOffset_ = 0;  // in frames
    bool ended_ = false;
    bool draining_ = false;
};

}  // namespace tonarik::decoding
