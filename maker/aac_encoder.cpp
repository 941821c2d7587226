extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "decoding/ffmpeg_log.h"
#include "maker/encoding_steps.h"
#include "maker/ladder_encoders.h"

namespace tonarik::maker {

namespace {

// The file as the muxer writes it: it goes back to fill in the sizes of
// what it has written, so the memory it writes to seeks.
struct MemoryFile {
    std::string bytes;
    std::size_t at = 0;
};

// FFmpeg 5 hands the bytes as non-const.
int WriteInto(void* user, std::uint8_t* data, int size) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto count = static_cast<std::size_t>(size);
    if (file.at + count > file.bytes.size()) {
        file.bytes.resize(file.at + count);
    }
    std::memcpy(file.bytes.data() + file.at, data, count);
    file.at += count;
    return size;
}

std::int64_t SeekInto(void* user, std::int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(user);
    const auto size = static_cast<std::int64_t>(file.bytes.size());
    std::int64_t to = -1;
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return size;
        case SEEK_SET:
            to = offset;
            break;
        case SEEK_CUR:
            to = static_cast<std::int64_t>(file.at) + offset;
            break;
        case SEEK_END:
            to = size + offset;
            break;
        default:
            return -1;
    }
    if (to < 0) {
        return -1;
    }
    file.at = static_cast<std::size_t>(to);
    return to;
}

// FFmpeg's states for one file, freed together.
class AacMuxing final {
  public:
    AacMuxing() = default;
    ~AacMuxing() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format != nullptr) {
            avformat_free_context(format);
        }
        if (io != nullptr) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
    AacMuxing(const AacMuxing&) = delete;
    AacMuxing& operator=(const AacMuxing&) = delete;

    bool Start(int kilobits) {
        const AVCodec* encoder = avcodec_find_encoder_by_name("aac");
        // "ipod": the .m4a flavour of MPEG-4 (Apple's players' own brand).
        if (encoder == nullptr ||
            avformat_alloc_output_context2(&format, nullptr, "ipod", nullptr) < 0) {
            return false;
        }
        codec = avcodec_alloc_context3(encoder);
        if (codec == nullptr) {
            return false;
        }
        codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
        codec->sample_rate = SetRate;
        av_channel_layout_default(&codec->ch_layout, SetChannels);
        codec->bit_rate = static_cast<std::int64_t>(kilobits) * 1000;
        codec->time_base = AVRational{1, SetRate};
        // No version or time in the file: a set made twice is the same.
        codec->flags |= AV_CODEC_FLAG_BITEXACT;
        format->flags |= AVFMT_FLAG_BITEXACT;
        if ((format->oformat->flags & AVFMT_GLOBALHEADER) != 0) {
            codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        }
        if (avcodec_open2(codec, encoder, nullptr) < 0) {
            return false;
        }
        stream = avformat_new_stream(format, nullptr);
        if (stream == nullptr || avcodec_parameters_from_context(stream->codecpar, codec) < 0) {
            return false;
        }
        stream->time_base = codec->time_base;
        constexpr int IoBufferBytes = 64 * 1024;
        auto* buffer = static_cast<unsigned char*>(av_malloc(IoBufferBytes));
        io = buffer != nullptr ? avio_alloc_context(buffer, IoBufferBytes, 1, &file, nullptr,
                                                    &WriteInto, &SeekInto)
                               : nullptr;
        if (io == nullptr) {
            av_free(buffer);
            return false;
        }
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        // Named as it is kept, for the muxer's check of the name.
        format->url = av_strdup("class.m4a");
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        // The edit list's length in frames, not in the muxer's default
        // milliseconds, which would cut up to 44 frames off the end.
        AVDictionary* options = nullptr;
        av_dict_set_int(&options, "movie_timescale", SetRate, 0);
        const int written = format->url != nullptr && packet != nullptr && frame != nullptr
                                ? avformat_write_header(format, &options)
                                : -1;
        av_dict_free(&options);
        return written >= 0;
    }

    // Encodes `frames` frames of `samples` (interleaved 16-bit) starting at
    // frame `pts`; none: the end, and the packets still held.
    bool Encode(const std::int16_t* samples, int frames, std::int64_t pts) {
        if (frames > 0) {
            frame->nb_samples = frames;
            frame->format = codec->sample_fmt;
            frame->sample_rate = codec->sample_rate;
            if (av_channel_layout_copy(&frame->ch_layout, &codec->ch_layout) < 0 ||
                av_frame_get_buffer(frame, 0) < 0) {
                return false;
            }
            auto* left = reinterpret_cast<float*>(frame->data[0]);
            auto* right = reinterpret_cast<float*>(frame->data[1]);
            for (int i = 0; i < frames; ++i) {
                left[i] = static_cast<float>(samples[2 * i]) / 32768.0f;
                right[i] = static_cast<float>(samples[2 * i + 1]) / 32768.0f;
            }
            frame->pts = pts;
        }
        const int sent = avcodec_send_frame(codec, frames > 0 ? frame : nullptr);
        av_frame_unref(frame);
        if (sent < 0) {
            return false;
        }
        for (;;) {
            const int received = avcodec_receive_packet(codec, packet);
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) {
                return true;
            }
            if (received < 0) {
                return false;
            }
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0) {
                return false;
            }
        }
    }

    bool Finish() {
        if (av_write_trailer(format) < 0) {
            return false;
        }
        avio_flush(io);
        return io->error >= 0;
    }

    MemoryFile file;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVIOContext* io = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
};

}  // namespace

Result<std::string> EncodeAac(const Pcm16& pcm, int kilobits, const CancelCheck& cancelled) {
    const Failure failed = EncodingFailed("AAC", kilobits);
    decoding::SilenceFfmpeg();
    AacMuxing muxing;
    if (!muxing.Start(kilobits)) {
        return failed;
    }
    // The encoder takes whole frames of its own length; the last may be
    // shorter, and its length is what the file says the sound has.
    std::int64_t pts = 0;
    const BlocksFed fed = FeedBlocks(pcm, muxing.codec->frame_size, cancelled,
                                     [&](const std::int16_t* samples, int frames) {
                                         const bool encoded = muxing.Encode(samples, frames, pts);
                                         pts += frames;
                                         return encoded;
                                     });
    if (fed == BlocksFed::Cancelled) {
        return Failure{Cancelled()};
    }
    if (fed == BlocksFed::Refused || !muxing.Encode(nullptr, 0, 0) || !muxing.Finish()) {
        return failed;
    }
    return std::move(muxing.file.bytes);
}

}  // namespace tonarik::maker
