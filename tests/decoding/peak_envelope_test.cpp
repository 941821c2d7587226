#include "decoding/peak_envelope.h"

#include <gtest/gtest.h>

#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::decoding {
namespace {

TEST(PeakEnvelope, PutsEachPeakInItsStretchAndNothingPastTheSound) {
    tonarik::testing::TempFolder folder;
    // A second of silence with a burst at 0.6-0.7 s, the left channel only.
    std::vector<float> sound(static_cast<std::size_t>(OutputRate) * 2, 0.0f);
    for (int i = OutputRate * 6 / 10; i < OutputRate * 7 / 10; ++i) {
        sound[static_cast<std::size_t>(i) * 2] = i % 2 == 0 ? 0.5f : -0.25f;
    }
    tonarik::testing::WriteSound(folder.Path() / "burst.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT,
                                 OutputRate, 2, sound);

    // Two seconds asked of a one-second sound, in tenths: the burst in the
    // seventh, the second half empty.
    const std::vector<float> peaks = PeakEnvelope(folder.Path() / "burst.wav", 2 * OutputRate, 20);
    ASSERT_EQ(peaks.size(), 20u);
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        EXPECT_EQ(peaks[i], i == 6 ? 0.5f : 0.0f) << "stretch " << i;
    }

    folder.WriteFile("not-sound.wav", "no sound");
    EXPECT_TRUE(PeakEnvelope(folder.Path() / "not-sound.wav", OutputRate, 20).empty());
}

}  // namespace
}  // namespace tonarik::decoding
