#include "decoding/frame_decoder.h"

#include <algorithm>

namespace tonarik::audio {

namespace {

constexpr std::size_t BlockFrames = 4096;

}  // namespace

std::unique_ptr<FrameDecoder> FrameDecoder::Open(const std::filesystem::path& path) {
    std::unique_ptr<FrameDecoder> decoder(new FrameDecoder());
    decoder->path_ = path;
    decoder->reader_ = SoundFileReader::Open(path);
    if (!decoder->reader_) {
        return nullptr;
    }
    if (decoder->reader_->SampleRate() != OutputRate) {
        decoder->resampler_ =
            std::make_unique<Resampler>(decoder->reader_->SampleRate(), OutputRate, OutputChannels);
        if (!decoder->resampler_->Valid()) {
            return nullptr;
        }
    }
    decoder->fileBlock_.resize(BlockFrames *
                               static_cast<std::size_t>(decoder->reader_->Channels()));
    decoder->stereoInput_.resize(BlockFrames * OutputChannels);
    return decoder;
}

FrameCount FrameDecoder::AnnouncedOutputFrames() const {
    const sf_count_t frames = reader_->AnnouncedFrames();
    if (frames <= 0 || frames == SF_COUNT_MAX) {
        return -1;
    }
    return static_cast<FrameCount>(static_cast<double>(frames) * OutputRate /
                                   reader_->SampleRate()) +
           1;
}

FrameCount FrameDecoder::ReadStereoBlock() {
    const int channels = reader_->Channels();
    const sf_count_t read = reader_->ReadFrames(fileBlock_.data(), BlockFrames);
    for (sf_count_t i = 0; i < read; ++i) {
        const float* frame = &fileBlock_[static_cast<std::size_t>(i * channels)];
        stereoInput_[static_cast<std::size_t>(2 * i)] = frame[0];
        stereoInput_[static_cast<std::size_t>(2 * i + 1)] = channels > 1 ? frame[1] : frame[0];
    }
    stereoOffset_ = 0;
    stereoFrames_ = static_cast<std::size_t>(read);
    return read;
}

FrameCount FrameDecoder::Decode(float* output, FrameCount maxFrames) {
    const auto capacity = static_cast<std::size_t>(maxFrames);
    if (!resampler_) {
        if (stereoOffset_ == stereoFrames_ && (inputEnded_ || ReadStereoBlock() == 0)) {
            inputEnded_ = true;
            return 0;
        }
        const std::size_t frames = std::min(capacity, stereoFrames_ - stereoOffset_);
        std::copy_n(&stereoInput_[stereoOffset_ * OutputChannels], frames * OutputChannels, output);
        stereoOffset_ += frames;
        return static_cast<FrameCount>(frames);
    }

    // The resampler may hold input back; keep feeding it until it gives
    // output, the input ends, or its tail is drained.
    while (!drained_) {
        if (stereoOffset_ == stereoFrames_ && !inputEnded_ && ReadStereoBlock() == 0) {
            inputEnded_ = true;
        }
        std::size_t consumed = 0;
        const std::size_t written =
            inputEnded_
                ? resampler_->Process(nullptr, 0, consumed, output, capacity)
                : resampler_->Process(&stereoInput_[stereoOffset_ * OutputChannels],
                                      stereoFrames_ - stereoOffset_, consumed, output, capacity);
        stereoOffset_ += consumed;
        if (written > 0) {
            return static_cast<FrameCount>(written);
        }
        if (inputEnded_) {
            drained_ = true;
        }
    }
    return 0;
}

bool FrameDecoder::Restart() {
    if (!reader_->Rewind()) {
        const int channels = reader_->Channels();
        const int rate = reader_->SampleRate();
        reader_ = SoundFileReader::Open(path_);
        // A file replaced under our feet is not the same sound any more.
        if (!reader_ || reader_->Channels() != channels || reader_->SampleRate() != rate) {
            return false;
        }
    }
    if (resampler_) {
        resampler_->Clear();
    }
    stereoOffset_ = 0;
    stereoFrames_ = 0;
    inputEnded_ = false;
    drained_ = false;
    return true;
}

bool GivesSound(const std::filesystem::path& path) {
    const std::unique_ptr<FrameDecoder> decoder = FrameDecoder::Open(path);
    std::vector<float> block(BlockFrames * OutputChannels);
    return decoder != nullptr &&
           decoder->Decode(block.data(), static_cast<FrameCount>(BlockFrames)) > 0;
}

}  // namespace tonarik::audio
