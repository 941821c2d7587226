/*
 * Reads the audio track of an MPEG-4 file through FFmpeg, which gets its bytes from an already
 * opened file by way of two callbacks. Start builds the whole chain of input, container, codec and
 * buffers, and Stop takes it down; Rewind does both in turn. ReadFrames copies from pending_, the
 * last decoded frame as interleaved floats, and calls DecodeMore for another when it is used up.
 * FFmpeg's objects point into file_, so the file has to outlive them.
 */
#include "decoding/mp4_audio_reader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cstdio>

#include "decoding/ffmpeg_log.h"
#include "platform/shared_read_file.h"

namespace tonarik::decoding {

namespace {

using platform::SharedReadFile;

// The size of the buffer FFmpeg reads the file through, not a limit on a packet.
constexpr int IoBufferBytes = 64 * 1024;

// FFmpeg expects an end-of-file code rather than 0 when there are no more bytes. A failed read is
// reported the same way, so it ends the sound there.
int ReadPacket(void* user, std::uint8_t* into, int bytes) {
    const std::int64_t read = static_cast<SharedReadFile*>(user)->Read(into, bytes);
    return read > 0 ? static_cast<int>(read) : AVERROR_EOF;
}

std::int64_t SeekIn(void* user, std::int64_t offset, int whence) {
    auto& file = *static_cast<SharedReadFile*>(user);
    // AVSEEK_FORCE is a flag FFmpeg may add to the origin, so it is masked off before the
    // comparison. AVSEEK_SIZE asks for the file's length and must not move the position.
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return file.Length();
        case SEEK_SET:
            return file.Seek(offset, SharedReadFile::From::Start);
        case SEEK_CUR:
            return file.Seek(offset, SharedReadFile::From::Here);
        case SEEK_END:
            return file.Seek(offset, SharedReadFile::From::End);
        default:
            return -1;
    }
}

// Sample `i` of channel `channel` of `frame`, as a float in -1..1.
float SampleOf(const AVFrame& frame, int channel, int i, int channels) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    const bool planar = av_sample_fmt_is_planar(format) != 0;
    const int plane = planar ? channel : 0;
    // Planar formats keep each channel in a plane of its own, packed ones interleave them in the
    // first. Sample 10 of channel 1 in stereo is at index 10 of plane 1, or at index 21 of plane
    // 0.
    const int at = planar ? i : i * channels + channel;
    const std::uint8_t* data = frame.extended_data[plane];
    // Folding planar formats into their packed twins leaves one case for each sample type.
    // Integers are divided by the size of their negative full scale, so a 16-bit -32768 becomes -1
    // and 16384 becomes 0.5. A type not listed gives silence.
    switch (av_get_packed_sample_fmt(format)) {
        case AV_SAMPLE_FMT_FLT:
            return reinterpret_cast<const float*>(data)[at];
        case AV_SAMPLE_FMT_DBL:
            return static_cast<float>(reinterpret_cast<const double*>(data)[at]);
        case AV_SAMPLE_FMT_S16:
            return static_cast<float>(reinterpret_cast<const std::int16_t*>(data)[at]) / 32768.0f;
        case AV_SAMPLE_FMT_S32:
            return static_cast<float>(reinterpret_cast<const std::int32_t*>(data)[at]) /
                   2147483648.0f;
        default:
            return 0.0f;
    }
}

}  // namespace

std::unique_ptr<Mp4AudioReader> Mp4AudioReader::Open(const std::filesystem::path& path) {
    std::error_code error;
    // With the error code given, a missing path or a folder ends in nullptr instead of an
    // exception.
    if (!std::filesystem::is_regular_file(path, error)) {
        return nullptr;
    }
    SilenceFfmpeg();
    std::unique_ptr<Mp4AudioReader> reader(new Mp4AudioReader());
    reader->file_ = SharedReadFile::Open(path);
    if (!reader->file_ || !reader->Start()) {
        return nullptr;
    }
    return reader;
}

Mp4AudioReader::~Mp4AudioReader() {
    Stop();
}

// On failure it returns with whatever it has built still in the members; Stop, run by the
// destructor or the next Rewind, frees that.
bool Mp4AudioReader::Start() {
    auto* buffer = static_cast<unsigned char*>(av_malloc(IoBufferBytes));
    if (buffer == nullptr) {
        return false;
    }
    io_ = avio_alloc_context(buffer, IoBufferBytes, 0, file_.get(), &ReadPacket, nullptr, &SeekIn);
    format_ = avformat_alloc_context();
    if (io_ == nullptr || format_ == nullptr) {
        if (io_ == nullptr) {
            // Without a context nothing else owns the buffer yet; once there is one, Stop frees
            // the buffer through it.
            av_free(buffer);
        }
        return false;
    }
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Only MPEG-4: every other format is libsndfile's to read.
    const AVInputFormat* mp4 = av_find_input_format("mov");
    if (mp4 == nullptr || avformat_open_input(&format_, nullptr, mp4, nullptr) < 0) {
        format_ = nullptr;  // freed by the failed open
        return false;
    }
    if (avformat_find_stream_info(format_, nullptr) < 0) {
        return false;
    }
    const AVCodec* decoder = nullptr;
    // Picks the track and finds its decoder in one call; a file without audio gives a negative
    // index.
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
    if (stream_ < 0 || decoder == nullptr) {
        return false;
    }
    const AVStream* stream = format_->streams[stream_];
    codec_ = avcodec_alloc_context3(decoder);
    if (codec_ == nullptr || avcodec_parameters_to_context(codec_, stream->codecpar) < 0 ||
        avcodec_open2(codec_, decoder, nullptr) < 0) {
        return false;
    }
    channels_ = codec_->ch_layout.nb_channels;
    rate_ = codec_->sample_rate;
    if (channels_ <= 0 || rate_ <= 0) {
        return false;
    }
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
        // Turns the duration from the track's time units into frames: 2000 units of 1/1000 s at
        // 44100 Hz are 88200 frames. ReadFrames takes a negative length_ as no known end.
        length_ = av_rescale_q(stream->duration, stream->time_base, AVRational{1, rate_});
    }
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    // Rewind comes through here too, so the count of frames given and the leftover samples must
    // start afresh.
    given_ = 0;
    pending_.clear();
    pendingOffset_ = 0;
    ended_ = false;
    draining_ = false;
    return packet_ != nullptr && frame_ != nullptr;
}

void Mp4AudioReader::Stop() {
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    // The container goes before its input context, which it still points to. FFmpeg leaves a
    // custom input to its owner, so the context is freed separately below.
    avformat_close_input(&format_);
    if (io_ != nullptr) {
        // Freed through the context because FFmpeg may have swapped the buffer allocated in Start
        // for another.
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
}

bool Mp4AudioReader::Rewind() {
    Stop();
    // Stopping first keeps Start from overwriting live pointers. The file goes back to byte 0
    // because the container is opened anew from its beginning.
    return file_->Seek(0, SharedReadFile::From::Start) == 0 && Start();
}

// Replaces pending_ with the next decoded frame that has samples, so it may be called only when
// the old ones are used up. False is final until a Rewind.
bool Mp4AudioReader::DecodeMore() {
    while (!ended_) {
        // The decoder is asked for output before it is fed: one packet may give several frames,
        // and it takes a new packet once it has asked for more with EAGAIN.
        const int received = avcodec_receive_frame(codec_, frame_);
        if (received == 0) {
            const int count = frame_->nb_samples;
            pending_.resize(static_cast<std::size_t>(count) * static_cast<std::size_t>(channels_));
            for (int i = 0; i < count; ++i) {
                for (int c = 0; c < channels_; ++c) {
                    pending_[static_cast<std::size_t>(i * channels_ + c)] =
                        SampleOf(*frame_, c, i, channels_);
                }
            }
            pendingOffset_ = 0;
            av_frame_unref(frame_);
            if (count > 0) {
                return true;
            }
            continue;
        }
        if (received != AVERROR(EAGAIN) || draining_) {
            ended_ = true;  // the end, or a frame that would not decode
            break;
        }
        const int read = av_read_frame(format_, packet_);
        if (read < 0) {
            draining_ = true;
            // An empty packet tells the decoder that no more input follows, so it hands over the
            // frames it still holds. From then on anything but a frame ends the loop.
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        // Packets of other tracks are dropped. One the decoder refuses ends the sound, with the
        // frames given before it kept.
        if (packet_->stream_index == stream_ && avcodec_send_packet(codec_, packet_) < 0) {
            ended_ = true;
        }
        av_packet_unref(packet_);
    }
    return false;
}

std::int64_t Mp4AudioReader::ReadFrames(float* interleaved, std::int64_t frames) {
    std::int64_t read = 0;
    // Never past the track's end: the last frame's padding is not sound.
    if (length_ >= 0) {
        // With a length of 1000 and 900 already given, a request for 4096 frames is cut to 100; at
        // the end it becomes 0 and nothing more is decoded.
        frames = std::min(frames, length_ - given_);
    }
    while (read < frames) {
        const std::size_t have = pending_.size() / static_cast<std::size_t>(channels_);
        if (pendingOffset_ == have && !DecodeMore()) {
            break;
        }
        const std::size_t available =
            pending_.size() / static_cast<std::size_t>(channels_) - pendingOffset_;
        // Requests need not match the codec's frames: of a decoded 1024, a request for 1000 leaves
        // 24 in pending_ for the next call, while one for 4096 goes round until it is filled or
        // the sound ends.
        const auto taken =
            std::min<std::size_t>(available, static_cast<std::size_t>(frames - read));
        std::copy_n(&pending_[pendingOffset_ * static_cast<std::size_t>(channels_)],
                    taken * static_cast<std::size_t>(channels_), interleaved + read * channels_);
        pendingOffset_ += taken;
        read += static_cast<std::int64_t>(taken);
    }
    given_ += read;
    return read;
}

}  // namespace tonarik::decoding
