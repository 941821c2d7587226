/*
 * Pulls blocks of a sound file through a reader, spreads them to stereo and hands them out at the
 * output rate, straight from the block or by way of a resampler when the file's rate differs.
 * Decode sits on top: it first pays out the silence a negative lining asks for, then passes on
 * what DecodeFile gives, scaled by the gain. A positive lining is spent before the first Decode,
 * when StartLinedUp skips into the file. Restart has to bring the reader, the resampler, the block
 * position and the lining back together, or old sound would leak into the new run.
 */
#include "decoding/frame_decoder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tonarik::decoding {

namespace {

constexpr std::size_t BlockFrames = 4096;

}  // namespace

// Gives nullptr both when no reader takes the file and when the resampler can't be set up for its
// rate.
std::unique_ptr<FrameDecoder> FrameDecoder::Open(const std::filesystem::path& path,
                                                 const Lining& lining) {
    std::unique_ptr<FrameDecoder> decoder(new FrameDecoder());
    decoder->path_ = path;
    decoder->reader_ = OpenSoundReader(path);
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
    decoder->lining_ = lining;
    // Decibels of amplitude, so -6.02 dB gives about 0.5. A gain of 0 dB gives exactly 1, which
    // lets Decode leave the samples untouched.
    decoder->gain_ = static_cast<float>(std::pow(10.0, lining.gainDecibels / 20.0));
    // Comes last because a positive lining decodes or seeks at once, which needs the reader, the
    // resampler and both buffers in place.
    decoder->StartLinedUp();
    return decoder;
}

void FrameDecoder::StartLinedUp() {
    // A lining of -300 leaves 300 frames of silence to give and skips nothing; one of 300 leaves
    // no silence and passes over the file's first 300 frames.
    silenceFirst_ = std::max<FrameCount>(0, -lining_.frames);
    if (lining_.frames > 0) {
        Skip(lining_.frames);
    }
}

FrameCount FrameDecoder::AnnouncedOutputFrames() const {
    const std::int64_t frames = reader_->AnnouncedFrames();
    if (frames <= 0) {
        return -1;
    }
    // The division is cut to a whole number, so one frame is added to make up for the part lost.
    // 48000 frames at 48 kHz come to 44101; a lining of 100 lowers that to 44001, and one of -100
    // raises it to 44201.
    return static_cast<FrameCount>(static_cast<double>(frames) * OutputRate /
                                   reader_->SampleRate()) +
           1 - lining_.frames;
}

FrameCount FrameDecoder::ReadStereoBlock() {
    const int channels = reader_->Channels();
    const std::int64_t read = reader_->ReadFrames(fileBlock_.data(), BlockFrames);
    for (std::int64_t i = 0; i < read; ++i) {
        const float* frame = &fileBlock_[static_cast<std::size_t>(i * channels)];
        stereoInput_[static_cast<std::size_t>(2 * i)] = frame[0];
        // A mono file has no second sample in its frame, so the first serves both sides.
        stereoInput_[static_cast<std::size_t>(2 * i + 1)] = channels > 1 ? frame[1] : frame[0];
    }
    stereoOffset_ = 0;
    stereoFrames_ = static_cast<std::size_t>(read);
    return read;
}

FrameCount FrameDecoder::Decode(float* output, FrameCount maxFrames) {
    // A call that gives silence gives nothing else: with 300 frames left and 4096 asked for, it
    // returns 300, and the file's sound starts with the next call. Fewer frames than asked for
    // therefore don't mean the end.
    if (silenceFirst_ > 0) {
        const FrameCount frames = std::min(maxFrames, silenceFirst_);
        std::fill_n(output, frames * OutputChannels, 0.0F);
        silenceFirst_ -= frames;
        return frames;
    }
    const FrameCount frames = DecodeFile(output, maxFrames);
    if (gain_ != 1.0F) {
        std::for_each(output, output + frames * OutputChannels,
                      [this](float& sample) { sample *= gain_; });
    }
    return frames;
}

FrameCount FrameDecoder::DecodeFile(float* output, FrameCount maxFrames) {
    const auto capacity = static_cast<std::size_t>(maxFrames);
    if (!resampler_) {
        // A new block is read only once the last one is used up. After the first empty read
        // inputEnded_ keeps later calls from asking the reader again.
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
        // Once the input has ended, empty input asks the resampler for the tail it still holds.
        // The first such call that writes nothing marks it drained.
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
    // A reader that can't rewind is replaced by opening the path again. Channels and rate must
    // match, since fileBlock_ was sized for the one and the resampler built for the other.
    if (!reader_->Rewind()) {
        const int channels = reader_->Channels();
        const int rate = reader_->SampleRate();
        reader_ = OpenSoundReader(path_);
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
    // Runs after the resets: its Skip decodes through the same block position and end flags, and
    // would stop at once with the old ones still set.
    StartLinedUp();
    return true;
}

// Goes through DecodeFile, so neither the opening silence nor the gain has a part in it. Frames
// already waiting in stereoInput_ would still come out after a seek, hence the need for a decoder
// that has not decoded yet.
FrameCount FrameDecoder::Skip(FrameCount frames) {
    FrameCount skipped = 0;
    const int rate = reader_->SampleRate();
    if (!resampler_) {
        if (frames > 0 && reader_->SeekTo(frames)) {
            skipped = frames;
        }
    } else {
        // Seek to an input frame that falls on an output frame, a stretch
        // before the target: the resampler's filter fills with the sound
        // before it, and the output keeps the grid decoding from the start
        // has. The stretch is far longer than the filter.
        constexpr FrameCount Lead = 16384;
        const FrameCount common = std::gcd(static_cast<FrameCount>(rate), OutputRate);
        const FrameCount inputStep = rate / common;
        const FrameCount outputStep = OutputRate / common;
        // For 48 kHz the common divisor is 300, so 160 input frames match 147 output frames.
        // Skipping 44100 frames aims at input frame 48000; less the lead that is 31616, or 197
        // whole steps. It seeks to input frame 31520, counts 28959 output frames as passed, and
        // decodes the other 15141 away. A target within the lead gives no positive step and is
        // decoded from the start.
        const FrameCount steps = (frames * rate / OutputRate - Lead) / inputStep;
        if (steps > 0 && reader_->SeekTo(steps * inputStep)) {
            resampler_->Clear();
            skipped = steps * outputStep;
        }
    }
    std::vector<float> discard(BlockFrames * OutputChannels);
    while (skipped < frames) {
        const FrameCount got =
            DecodeFile(discard.data(), std::min<FrameCount>(frames - skipped, BlockFrames));
        if (got == 0) {
            break;
        }
        skipped += got;
    }
    return skipped;
}

std::optional<std::vector<float>> FrameDecoder::DecodeUpTo(FrameCount frames,
                                                           const std::function<bool()>& cancelled) {
    constexpr FrameCount Block = 4096;
    std::vector<float> decoded;
    FrameCount have = 0;
    while (have < frames) {
        if (cancelled && cancelled()) {
            return std::nullopt;
        }
        // Grown as the sound comes: many files are far shorter than asked.
        const FrameCount wanted = std::min(Block, frames - have);
        decoded.resize(static_cast<std::size_t>(have + wanted) * OutputChannels);
        // May give fewer than wanted, so the next round writes on from `have`, over the unused
        // part; the last resize cuts off what was never filled.
        const FrameCount got = Decode(decoded.data() + have * OutputChannels, wanted);
        if (got == 0) {
            break;
        }
        have += got;
    }
    decoded.resize(static_cast<std::size_t>(have) * OutputChannels);
    return decoded;
}

bool GivesSound(const std::filesystem::path& path) {
    const std::unique_ptr<FrameDecoder> decoder = FrameDecoder::Open(path);
    std::vector<float> block(BlockFrames * OutputChannels);
    // Decoding a block matters because a file can open and still hold no frame.
    return decoder != nullptr &&
           decoder->Decode(block.data(), static_cast<FrameCount>(BlockFrames)) > 0;
}

}  // namespace tonarik::decoding
