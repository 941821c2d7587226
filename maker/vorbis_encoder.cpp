/*
 * Encodes 16-bit stereo samples into an Ogg Vorbis file held in memory. EncodeVorbis starts a
 * VorbisStream, feeds it blocks of samples and ends it with an empty write. Samples enter
 * libvorbis as floats, come out as packets, are packed into pages by libogg and gathered in
 * `bytes`. Start must succeed before the first Write, and nothing may follow the empty one.
 */
#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "maker/encoding_steps.h"
#include "maker/ladder_encoders.h"

namespace tonarik::maker {

namespace {

// libvorbis's and libogg's states, cleared in the order they were set up.
class VorbisStream final {
  public:
    VorbisStream() {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~VorbisStream() {
        // The stream, block and analysis states exist only once Start has set them up. They go in
        // reverse order, since the block and the analysis state rest on info_.
        if (streaming_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    bool Start(int kilobits) {
        // The two -1 leave the highest and lowest rates unset; only the nominal one is given, in
        // bits a second: 128 kilobits become 128000.
        if (vorbis_encode_setup_managed(&info_, SetChannels, SetRate, -1, kilobits * 1000, -1) !=
                0 ||
            // No bit-rate management: the quality mode that averages the
            // nominal rate, as oggenc makes it by default.
            vorbis_encode_ctl(&info_, OV_ECTL_RATEMANAGE2_SET, nullptr) != 0 ||
            vorbis_encode_setup_init(&info_) != 0 || vorbis_analysis_init(&dsp_, &info_) != 0) {
            return false;
        }
        vorbis_block_init(&dsp_, &block_);
        // The second argument is the stream's serial number, which Ogg writes into every page
        // header, so a random one would change the file on each run.
        ogg_stream_init(&stream_, kilobits);  // the same bytes each time
        // Set before the headers are made, so that a failure there still clears all three states.
        streaming_ = true;
        ogg_packet identification;
        ogg_packet comments;
        ogg_packet codebooks;
        if (vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks) !=
            0) {
            return false;
        }
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The audio begins on a page of its own.
        ogg_page page;
        // Flushing forces out pages that are not yet full; ogg_stream_pageout would hold the
        // headers back and let audio share their last page.
        while (ogg_stream_flush(&stream_, &page) != 0) {
            Append(page);
        }
        return true;
    }

    // `frames` frames from `samples` (interleaved 16-bit); none: the end.
    void Write(const std::int16_t* samples, int frames) {
        if (frames > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, frames);
            for (int i = 0; i < frames; ++i) {
                // Interleaved pairs are split into one float buffer per channel and scaled to -1.0
                // up to just under 1.0: -32768 becomes -1.0 and 16384 becomes 0.5.
                buffer[0][i] = static_cast<float>(samples[2 * i]) / 32768.0f;
                buffer[1][i] = static_cast<float>(samples[2 * i + 1]) / 32768.0f;
            }
        }
        // A count of 0 tells libvorbis that the sound has ended, so the loop below also drains the
        // last blocks.
        vorbis_analysis_wrote(&dsp_, frames);
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    Append(page);
                }
            }
        }
        if (frames == 0) {
            while (ogg_stream_flush(&stream_, &page) != 0) {
                Append(page);
            }
        }
    }

    std::string bytes;

  private:
    // A page only points into libogg's own buffers, which later calls on the stream reuse, so its
    // bytes are copied at once.
    void Append(const ogg_page& page) {
        bytes.append(reinterpret_cast<const char*>(page.header),
                     static_cast<std::size_t>(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body),
                     static_cast<std::size_t>(page.body_len));
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool streaming_ = false;
};

}  // namespace

Result<std::string> EncodeVorbis(const Pcm16& pcm, int kilobits, const CancelCheck& cancelled) {
    VorbisStream stream;
    if (!stream.Start(kilobits)) {
        return EncodingFailed("Vorbis", kilobits);
    }
    const BlocksFed fed =
        FeedBlocks(pcm, 8192, cancelled, [&](const std::int16_t* samples, int frames) {
            stream.Write(samples, frames);
            return true;
        });
    if (fed == BlocksFed::Cancelled) {
        return Failure{Cancelled()};
    }
    // Without this closing write the last samples and the final page would be missing.
    stream.Write(nullptr, 0);
    // A member is not moved from implicitly on return; without std::move the whole encoded file
    // would be copied.
    return std::move(stream.bytes);
}

}  // namespace tonarik::maker
