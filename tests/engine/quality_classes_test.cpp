/*
 * Pins the label and the bit rate of each class to its index, so that reordering the classes fails
 * here.
 */
#include "engine/quality_classes.h"

#include <gtest/gtest.h>

namespace tonarik {
namespace {

TEST(ClassLabel, KeepsLeadingZerosAndNamesTheLosslessClass) {
    const std::array<std::string, ClassCount> expected = {
        "032 kb/s", "064 kb/s", "096 kb/s", "128 kb/s", "160 kb/s",
        "192 kb/s", "224 kb/s", "256 kb/s", "320 kb/s", "FLAC",
    };
    for (int i = 0; i < ClassCount; ++i) {
        EXPECT_EQ(ClassLabel(i), expected[static_cast<std::size_t>(i)]) << "class " << i;
    }
}

TEST(ClassKilobits, ReadsTheBitRateOfEachMp3ClassFromItsFileName) {
    // Has one entry more than the labels, because the loop below goes on to ReferenceIndex; 0
    // stands for a class without an MP3 bit rate.
    const std::array<int, ClassCount + 1> expected = {32,  64,  96,  128, 160, 192,
                                                      224, 256, 320, 0,   0};
    for (int i = 0; i <= ReferenceIndex; ++i) {
        EXPECT_EQ(ClassKilobits(i), expected[static_cast<std::size_t>(i)]) << "class " << i;
    }
}

}  // namespace
}  // namespace tonarik
