/*
 * Checks the list of installed sample sets and the UTC time text that goes with it. The fixture
 * makes real one-second sets in a shipped and a user folder, and ListSampleSets gathers both into
 * one list. The test then looks at order, length, age, origin and the read-only mark, and lists
 * the shipped folder again as a portable program would see it.
 */
#include "maker/set_listing.h"

#include <gtest/gtest.h>

#include "maker/set_maker.h"
#include "samples/utf8_path.h"
#include "tests/support/maker_steps.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::maker {
namespace {

using tonarik::testing::MakeSampleSet;

using namespace std::chrono_literals;

TEST(ParseIsoUtc, ReadsBackWhatIsWrittenAndNothingElse) {
    const std::chrono::sys_seconds moment =
        std::chrono::sys_days(std::chrono::year(2026) / 12 / 16) + 4h + 5min + 6s;
    EXPECT_EQ(IsoUtc(moment), "2026-12-16T04:05:06Z");
    EXPECT_EQ(ParseIsoUtc(IsoUtc(moment)), moment);
    // Each text breaks one rule: a day that does not exist, hour 24, a space for the T, no final
    // Z, nothing at all, and a letter among the digits.
    for (const char* text : {"2026-02-30T00:00:00Z", "2026-12-16T24:00:00Z", "2026-12-16 04:05:06Z",
                             "2026-12-16T04:05:06", "", "2026-1a-16T04:05:06Z"}) {
        EXPECT_FALSE(ParseIsoUtc(text).has_value()) << text;
    }
}

// An installed program: the shipped sets read only, the user's own beside.
class SetListingTest : public ::testing::Test {
  protected:
    // The rate and channel count are merely noted in the request as those of the source. The sound
    // itself is the same second of stereo at SetRate for each set, built once and kept.
    void Make(const std::filesystem::path& samples, const std::string& name, int rate, int channels,
              bool shipped) {
        static const Pcm16 second =
            QuantiseTo16Bits(tonarik::testing::MakeSignal(SetRate, 2, SetRate), false);
        SetRequest request{samples, name};
        request.sourceRate = rate;
        request.sourceChannels = channels;
        request.shipped = shipped;
        ASSERT_EQ(MakeSampleSet(request, second).Error(), "") << name;
    }

    tonarik::testing::TempFolder folder_;
    // Built from folder_, so it has to be declared after it. The leading false means an installed
    // program, not a portable one.
    ProgramLayout layout_{false, folder_.Path() / "share", folder_.Path() / "user"};
};

TEST_F(SetListingTest, TellsLengthSourceAgeAndWhetherASetCameWithTheProgram) {
    // Cut to whole seconds, the precision of a set's time: a set made at 10.7 s and noted as 10
    // must not seem older than the test.
    const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    Make(layout_.ShippedSamples(), "Demo", SetRate, 2, true);
    Make(layout_.userSamples, "Radio", 22050, 1, false);
    // A set made by hand: a reference and a catalogue line, nothing else.
    std::filesystem::copy(layout_.userSamples / "Radio",
                          layout_.userSamples / PathFromUtf8("Ręczny"),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(layout_.userSamples / PathFromUtf8("Ręczny") / "set.ini");
    folder_.WriteFile("user/config.ini", "[SampleFolder]\nRadio\nRęczny\n");

    // The user's sets come first in catalogue order, then the shipped ones.
    const std::vector<ListedSet> sets = ListSampleSets(layout_);
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].name, "Radio");
    EXPECT_EQ(sets[1].name, "Ręczny");
    EXPECT_EQ(sets[2].name, "Demo");
    for (const ListedSet& set : sets) {
        // Length and time are expected for the hand-made set too, although its set.ini is gone.
        EXPECT_NEAR(set.seconds.value_or(0), 1.0, 1e-9) << set.name;
        ASSERT_TRUE(set.made.has_value()) << set.name;
        EXPECT_GE(*set.made, before) << set.name;
        EXPECT_LE(*set.made, before + 1min) << set.name;
    }
    ASSERT_TRUE(sets[0].origin.has_value());
    EXPECT_EQ(sets[0].origin->sourceRate, 22050);
    EXPECT_EQ(sets[0].origin->sourceChannels, 1);
    EXPECT_FALSE(sets[1].origin.has_value()) << "a hand-made set keeps no origin";
    EXPECT_FALSE(sets[0].shipped || sets[0].readOnly || sets[1].shipped || sets[1].readOnly);
    EXPECT_TRUE(sets[2].shipped && sets[2].readOnly);
    EXPECT_EQ(sets[2].samplesFolder, layout_.ShippedSamples());

    // The same demo in a portable program's own folder is the user's to edit.
    const ProgramLayout portable{true, layout_.dataFolder, layout_.dataFolder / "Sample"};
    // Here the user's folder and the shipped one are the same place, and the demo must be listed
    // once, not twice. It stays marked as shipped, since that belongs to the set, while read-only
    // depends on the layout.
    const std::vector<ListedSet> own = ListSampleSets(portable);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_TRUE(own[0].shipped);
    EXPECT_FALSE(own[0].readOnly);
}

}  // namespace
}  // namespace tonarik::maker
