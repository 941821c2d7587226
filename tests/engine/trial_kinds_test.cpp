/*
 * Pins down the four trial kinds, 0 to 3: which answer is right for each, which file each puts in
 * slots A and B, and that they are drawn equally often. The answer and file tables belong
 * together, since the right answer follows from where the reference lies.
 */
#include "engine/trial_kinds.h"

#include <gtest/gtest.h>

#include <map>

namespace tonarik {
namespace {

TEST(IsCorrect, AcceptsExactlyTheAnswerOfEachKind) {
    struct Case {
        int kind;
        int answer;
        bool correct;
    };
    const Case cases[] = {
        {0, AnswerB, true},
        {0, AnswerA, false},
        {0, AnswerSame, false},
        {1, AnswerB, false},
        {1, AnswerA, true},
        {1, AnswerSame, false},
        {2, AnswerB, false},
        {2, AnswerA, false},
        {2, AnswerSame, true},
        {3, AnswerB, false},
        {3, AnswerA, false},
        {3, AnswerSame, true},
        {NoTrialKind, AnswerSame, false},
        {4, AnswerB, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsCorrect(c.kind, c.answer), c.correct)
            << "kind " << c.kind << ", answer " << c.answer;
    }
}

TEST(TrialFiles, PutsClassAndReferenceInTheSlotsOfEachKind) {
    struct Case {
        int kind;
        std::string fileA;
        std::string fileB;
    };
    // Kind 0 has the reference in slot B and kind 1 in slot A, and the right answer names that
    // slot. Kinds 2 and 3 play one file twice, so "same" is right. A kind outside 0 to 3 gives two
    // empty names.
    const Case cases[] = {
        {0, "128.mp3", "wav.wav"},
        {1, "wav.wav", "128.mp3"},
        {2, "128.mp3", "128.mp3"},
        {3, "wav.wav", "wav.wav"},
        {-1, "", ""},
        {4, "", ""},
    };
    for (const Case& c : cases) {
        const SlotFiles files = TrialFiles(c.kind, 3, Codec::Mp3);
        EXPECT_EQ(files.fileA, c.fileA) << "kind " << c.kind;
        EXPECT_EQ(files.fileB, c.fileB) << "kind " << c.kind;
    }
}

TEST(TrialFiles, UsesTheLosslessFileForTheLastClass) {
    EXPECT_EQ(TrialFiles(0, 9, Codec::Mp3).fileA, "FLAC.flac");
    // Index 9 is the last class, so 10 is one past the end and gives an empty name.
    EXPECT_EQ(TrialFiles(0, 10, Codec::Mp3).fileA, "");
}

TEST(DrawTrialKind, DrawsTheFourKindsEquallyOften) {
    RandomGenerator generator(12345);
    constexpr int Draws = 40000;
    std::map<int, int> counts;
    for (int i = 0; i < Draws; ++i) {
        ++counts[DrawTrialKind(generator)];
    }
    // The map holds only kinds that were drawn, so four entries, each within 0 to 3, mean that
    // none is missing.
    ASSERT_EQ(counts.size(), 4u);
    for (const auto& [kind, count] : counts) {
        EXPECT_GE(kind, 0);
        EXPECT_LE(kind, 3);
        // 4 standard deviations of a binomial(40000, 1/4) are about 350.
        EXPECT_NEAR(count, Draws / 4, 350) << "kind " << kind;
    }
}

}  // namespace
}  // namespace tonarik
