/*
 * Converts samples between float and 16 bits, with the same factor of 32768 both ways, so 16-bit
 * values survive the round trip when no dither is added.
 */
#include "maker/pcm.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tonarik::maker {

Pcm16 QuantiseTo16Bits(const std::vector<float>& interleaved, bool dither) {
    Pcm16 pcm;
    pcm.samples.resize(interleaved.size());
    std::mt19937 noise(0x70A12);  // fixed: the same input always gives the same set
    std::uniform_real_distribution<double> half(-0.5, 0.5);
    for (std::size_t i = 0; i < interleaved.size(); ++i) {
        double value = static_cast<double>(interleaved[i]) * 32768.0;
        if (dither) {
            value += half(noise) + half(noise);
        }
        // Clamped before the narrowing cast: 1.0 scales to 32768, one above the largest 16-bit
        // value, and becomes 32767, while -1.0 fits as -32768.
        pcm.samples[i] = static_cast<std::int16_t>(std::clamp(std::lround(value), -32768L, 32767L));
    }
    return pcm;
}

std::vector<float> OutputFrames(const Pcm16& pcm) {
    std::vector<float> frames(pcm.samples.size());
    std::ranges::transform(pcm.samples, frames.begin(), [](std::int16_t sample) {
        return static_cast<float>(sample) / 32768.0f;
    });
    return frames;
}

}  // namespace tonarik::maker
