/*
 * Checks that the synthesised demo piece is repeatable, fills thirty seconds of stereo without
 * reaching full scale, and carries high-frequency energy, measured by a single-frequency filter.
 */
#include "maker/demo_piece.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tonarik::maker {
namespace {

// The power of `samples` (one channel of interleaved stereo) at `frequency`.
double PowerAt(const std::vector<float>& samples, double frequency) {
    // The rate is fixed at 44100 Hz, as the piece has.
    const double w = 2 * std::numbers::pi * frequency / 44100;
    double s1 = 0;
    double s2 = 0;
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        // A Goertzel recurrence: two state values replace a full transform. Stepping by two keeps
        // to the left channel.
        const double s = samples[i] + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return (s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / static_cast<double>(samples.size());
}

TEST(SynthesiseDemoPiece, IsAboutThirtySecondsOfWideBandStereoMusicTheSameEachTime) {
    const std::vector<float> piece = SynthesiseDemoPiece();
    EXPECT_EQ(piece.size(), 30u * 44100 * 2);
    EXPECT_TRUE(piece == SynthesiseDemoPiece());

    // The projection steers the comparison, but max returns the signed element, so -0.8 may come
    // back and needs abs below.
    const float peak = std::ranges::max(piece, {}, [](float x) { return std::abs(x); });
    EXPECT_LT(std::abs(peak), 1.0f);
    EXPECT_GT(std::abs(peak), 0.5f);

    std::size_t differing = 0;
    for (std::size_t i = 0; i < piece.size(); i += 2) {
        differing += piece[i] != piece[i + 1] ? 1 : 0;
    }
    EXPECT_GT(differing, piece.size() / 4) << "the two sides should differ: a stereo image";

    // Cymbal-like energy well above 10 kHz, not just a low-pass pad.
    EXPECT_GT(PowerAt(piece, 13000.0), 1e-3 * PowerAt(piece, 261.6));
    EXPECT_GT(PowerAt(piece, 16000.0), 0.0);
}

}  // namespace
}  // namespace tonarik::maker
