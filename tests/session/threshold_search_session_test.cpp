// A threshold search taken through the session: the climb a scripted
// listener makes, what is kept of it, and taking it up after a break.

#include <gtest/gtest.h>

#include <functional>

#include "engine/trial_kinds.h"
#include "results/kept_test.h"
#include "results/verdict_words.h"
#include "session/listening_session.h"
#include "tests/session/session_fixture.h"
#include "tests/support/temp_folder.h"

namespace tonarik::session::testing {
namespace {

const TestSettings Search{20, 1, false, true, std::nullopt};

// The answer a listener gives to a trial of `kind` in class `classIndex`.
using Listener = std::function<int(int classIndex, int kind)>;

// Hears every MP3 class; FLAC is the reference itself, and so answered "=".
const Listener Perfect = [](int classIndex, int kind) {
    return classIndex < FlacClass ? CorrectAnswer(kind) : AnswerSame;
};
const Listener AlwaysSame = [](int, int) { return AnswerSame; };
// Hears up to 128 kb/s; above it, and in FLAC, hears nothing and says so.
const Listener HearsTo128 = [](int classIndex, int kind) {
    return classIndex <= 3 ? CorrectAnswer(kind) : AnswerSame;
};

// Answers `count` trials (all when negative) of the session's test.
void Take(TestSession& session, const Listener& listener, int count = -1) {
    for (int answered = 0; count < 0 || answered < count; ++answered) {
        ASSERT_TRUE(PlayToTheAnswer(session));
        const std::optional<AnswerResult> result =
            session.Answer(listener(session.ClassIndex(), session.TrialKind()));
        ASSERT_TRUE(result.has_value());
        if (result->outcome == AnswerOutcome::Finished) {
            return;
        }
    }
}

TEST(ThresholdSearchSession, ClimbsAsFarAsTheListenerHearsAndKeepsThePlanItRanUnder) {
    struct Case {
        const char* listener;
        Listener answers;
        std::optional<int> heardUpTo;
        int classesTested;
    };
    const Case cases[] = {
        {"perfect", Perfect, 8, 9},
        {"always '='", AlwaysSame, std::nullopt, 1},
        {"hears up to 128 kb/s", HearsTo128, 3, 5},
    };
    for (const Case& c : cases) {
        tonarik::testing::TempFolder folder;
        MakeSamples(folder.Path());
        SessionOver over(folder.Path());
        over.session.Begin(Search, "test", Started);
        Take(over.session, c.answers);
        ASSERT_TRUE(over.session.Complete()) << c.listener;
        const KeepResult kept = over.session.Keep(Started.addSecs(600));
        ASSERT_TRUE(kept.path) << c.listener;

        // Read back as the history reads it: the same plan.
        const std::vector<StoredTest> listed = ListKeptTests(ResultsFolder(folder.Path()));
        ASSERT_EQ(listed.size(), 1u) << c.listener;
        EXPECT_EQ(listed[0].test.record.mode, TestMode::ThresholdSearch) << c.listener;
        ASSERT_TRUE(listed[0].test.record.plan) << c.listener;
        EXPECT_EQ(listed[0].test.record.plan->ShownBoundary(),
                  kept.test.record.plan->ShownBoundary());
        // It played through the capture "device", so it is judged.
        const KeptTest& test = listed[0].test;
        EXPECT_EQ(test.verdict.withheld, Withholding::None) << c.listener;
        EXPECT_EQ(test.verdict.heardUpTo, c.heardUpTo) << c.listener;
        EXPECT_TRUE(test.verdict.search) << c.listener;
        EXPECT_LE(test.verdict.falseClaimChance, 0.05) << c.listener;
        for (int i = 0; i < Mp3ClassCount; ++i) {
            const ClassVerdictRow& row = test.verdict.classes[static_cast<std::size_t>(i)];
            EXPECT_EQ(row.trials > 0, i < c.classesTested) << c.listener << " class " << i;
            EXPECT_EQ(row.verdict == Verdict::NotTested, i >= c.classesTested)
                << c.listener << " class " << i;
        }
        EXPECT_GE(test.rows[FlacClass].trials, FewestFlacControls) << c.listener;
        EXPECT_FALSE(test.verdict.controlWarning) << c.listener;
        EXPECT_TRUE(VerdictSentence(test.verdict, u",").contains(u"Wyszukiwanie progu wskazuje"))
            << c.listener;
    }
}

}  // namespace
}  // namespace tonarik::session::testing
