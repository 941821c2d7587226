/*
 * Reduces a sound to one peak per column: frames come from a FrameDecoder in blocks of up to 4096,
 * and each frame's louder channel may raise the column it falls in.
 */
#include "decoding/peak_envelope.h"

#include <algorithm>
#include <cmath>

#include "decoding/frame_decoder.h"

namespace tonarik::decoding {

std::vector<float> PeakEnvelope(const std::filesystem::path& path, FrameCount frames, int columns) {
    std::unique_ptr<FrameDecoder> decoder = FrameDecoder::Open(path);
    if (!decoder || frames <= 0 || columns <= 0) {
        return {};
    }
    std::vector<float> peaks(static_cast<std::size_t>(columns), 0.0f);
    std::vector<float> block(4096 * OutputChannels);
    for (FrameCount done = 0; done < frames;) {
        const FrameCount got =
            decoder->Decode(block.data(), std::min<FrameCount>(4096, frames - done));
        if (got <= 0) {
            break;
        }
        for (FrameCount i = 0; i < got; ++i) {
            // Frame numbers stay below `frames`, so the index stays below `columns`: of 10 frames
            // in 4 columns, frame 9 lands in 36 / 10 = 3.
            const auto column = static_cast<std::size_t>((done + i) * columns / frames);
            for (int c = 0; c < OutputChannels; ++c) {
                peaks[column] =
                    std::max(peaks[column],
                             std::abs(block[static_cast<std::size_t>(i * OutputChannels + c)]));
            }
        }
        done += got;
    }
    return peaks;
}

}  // namespace tonarik::decoding
