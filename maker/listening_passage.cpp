/*
 * Cuts the loudest second out of a recording and places a passage in one ear or both, returning
 * new samples and leaving the input unchanged.
 */
#include "maker/listening_passage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "decoding/loudest_window.h"

namespace tonarik::maker {

Pcm16 LoudestSecond(const Pcm16& pcm) {
    constexpr std::int64_t Window = SetRate;
    constexpr std::int64_t Step = SetRate / 10;
    const std::int64_t frames = pcm.Frames();
    if (frames <= Window) {
        return pcm;
    }
    std::vector<double> energy(static_cast<std::size_t>(frames), 0.0);
    for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
        const double sample = pcm.samples[i];
        // Integer division adds both channels to one frame's total: samples 6 and 7 go to frame 3.
        energy[i / SetChannels] += sample * sample;
    }
    const std::size_t best = decoding::LoudestWindow(energy, Window, Step);
    // `best` counts frames, so it is scaled to start on a left sample: frame 4410 begins at sample
    // 8820.
    const auto begin = pcm.samples.begin() + static_cast<std::ptrdiff_t>(best * SetChannels);
    return {std::vector<std::int16_t>(begin, begin + Window * SetChannels)};
}

Pcm16 ForEar(const Pcm16& pcm, Ear ear) {
    if (ear == Ear::Both) {
        return pcm;
    }
    Pcm16 one;
    // These zeros are the other ear's silence; the loop writes one side only.
    one.samples.resize(pcm.samples.size(), 0);
    const std::size_t side = ear == Ear::Left ? 0 : 1;
    for (std::size_t frame = 0; frame + 1 < pcm.samples.size(); frame += 2) {
        // The mean of two 16-bit samples is one (rounded towards zero).
        const int mean = (pcm.samples[frame] + pcm.samples[frame + 1]) / 2;
        one.samples[frame + side] = static_cast<std::int16_t>(mean);
    }
    return one;
}

}  // namespace tonarik::maker
