// The session's own decisions: writing an answer down before the next
// trial, and sets left out for good.

#include "session/listening_session.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

#include "engine/trial_kinds.h"
#include "tests/session/session_fixture.h"
#include "tests/support/temp_folder.h"

namespace tonarik::session::testing {
namespace {

std::optional<InProgressTest> ReadOnlyFile(const std::filesystem::path& folder) {
    const QDir inProgress(InProgressFolder(folder));
    const QStringList names = inProgress.entryList({QStringLiteral("*.jsonl")}, QDir::Files);
    if (names.size() != 1) {
        return std::nullopt;
    }
    QFile file(inProgress.filePath(names[0]));
    return file.open(QIODevice::ReadOnly) ? ReadInProgress(file.readAll()) : std::nullopt;
}

TEST(TestSession, WritesEachAnswerDownBeforeTheNextTrialAndNothingBeforeTheFirst) {
    tonarik::testing::TempFolder folder;
    MakeSamples(folder.Path());
    SessionOver over(folder.Path());
    over.session.Begin(SmallTest, "test", Started);
    ASSERT_TRUE(PlayToTheAnswer(over.session));
    // The settings only, from START: the file holds the test's sets.
    const std::optional<InProgressTest> begun = ReadOnlyFile(folder.Path());
    ASSERT_TRUE(begun.has_value());
    EXPECT_TRUE(begun->record.trials.empty()) << "nothing answered yet";
    for (int answer = 1; answer <= 3; ++answer) {
        const std::optional<AnswerResult> result =
            over.session.Answer(CorrectAnswer(over.session.Sequence().TrialKind()));
        ASSERT_TRUE(result.has_value());
        EXPECT_FALSE(result->firstUnwritten);
        const std::optional<InProgressTest> written = ReadOnlyFile(folder.Path());
        ASSERT_TRUE(written.has_value());
        ASSERT_EQ(written->record.trials.size(), static_cast<std::size_t>(answer));
        EXPECT_EQ(written->record.trials.back().answerSeconds,
                  over.session.Record().trials.back().answerSeconds);
        EXPECT_EQ(written->record.started, over.session.Record().started);
        ASSERT_TRUE(PlayToTheAnswer(over.session));
    }
}

TEST(TestSession, KeepsASetLeftOutOutOfTheTestItIsContinued) {
    tonarik::testing::TempFolder folder;
    MakeSamples(folder.Path());
    std::filesystem::resize_file(folder.Path() / "Sample" / "Jazz" / "wav.wav", 0);
    std::vector<SetAside> said;
    {
        SessionOver over(folder.Path());
        over.session.Begin(SmallTest, "test", Started);
        for (int trial = 0; trial < 6; ++trial) {
            ASSERT_TRUE(PlayToTheAnswer(over.session, &said));
            EXPECT_EQ(over.session.Record().trials.size(), static_cast<std::size_t>(trial));
            ASSERT_TRUE(over.session.Answer(AnswerSame).has_value());
        }
        over.session.Suspend();
    }
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].set, "Jazz");
    EXPECT_EQ(said[0].file, "wav.wav");

    auto unheld = InProgressFile::TakeUnheld(InProgressFolder(folder.Path())).tests;
    ASSERT_EQ(unheld.size(), 1u);
    ASSERT_EQ(unheld[0].test.setAside.size(), 1u);
    SessionOver over(folder.Path());
    over.session.Resume(std::move(unheld[0].file), std::move(unheld[0].test), Started);
    std::vector<SetAside> saidAgain;
    for (int trial = 6; trial < 30; ++trial) {
        ASSERT_TRUE(PlayToTheAnswer(over.session, &saidAgain));
        ASSERT_TRUE(over.session.Answer(AnswerSame).has_value());
    }
    EXPECT_TRUE(saidAgain.empty()) << "said once, in the first part";
    for (const TrialRecord& trial : over.session.Record().trials) {
        EXPECT_EQ(trial.set, "Pop");
    }
}

TEST(TestSession, KeepsATestLeftAsInterruptedOrAsFinishedWhenItWasAnsweredToItsEnd) {
    for (const int answers : {4, 30}) {
        tonarik::testing::TempFolder folder;
        MakeSamples(folder.Path());
        {
            SessionOver over(folder.Path());
            over.session.Begin(SmallTest, "test", Started);
            AnswerRight(over.session, answers);
            over.session.Suspend();  // as when the results file could not be written
        }
        auto unheld = InProgressFile::TakeUnheld(InProgressFolder(folder.Path())).tests;
        ASSERT_EQ(unheld.size(), 1u) << answers;
        const KeepResult kept =
            KeepInterrupted(ResultsFolder(folder.Path()), std::move(unheld[0].file),
                            std::move(unheld[0].test), Started.addSecs(60));
        ASSERT_TRUE(kept.path.has_value()) << answers;
        EXPECT_EQ(kept.test.record.interrupted, answers < 30) << answers;
        const std::vector<StoredTest> listed = ListKeptTests(ResultsFolder(folder.Path()));
        ASSERT_EQ(listed.size(), 1u) << answers << ": the list reads it back";
        EXPECT_EQ(listed[0].test.record.interrupted, answers < 30) << answers;
        EXPECT_TRUE(InProgressFile::TakeUnheld(InProgressFolder(folder.Path())).tests.empty());
    }
}

}  // namespace
}  // namespace tonarik::session::testing

namespace tonarik::session::testing {
namespace {

TEST(TestSession, ATestOfOneRecordingDrawsEveryTrialFromIt) {
    const struct {
        const char* recording;
        const char* missing;  // a class file the recording lacks
        int stallsAtTrial;    // -1: every trial plays
    } cases[] = {
        {"Jazz", nullptr, -1},
        {"Pop", nullptr, -1},
        {"Pop", "096.mp3", 6},  // 096 kb/s is the third class: trials 7-9
    };
    for (const auto& c : cases) {
        tonarik::testing::TempFolder folder;
        MakeSamples(folder.Path());
        if (c.missing != nullptr) {
            std::filesystem::remove(folder.Path() / "Sample" / c.recording / c.missing);
        }
        SessionOver over(folder.Path());
        TestSettings settings = SmallTest;
        settings.recording = c.recording;
        over.session.Begin(settings, "test", Started);
        int trial = 0;
        for (; trial < 30; ++trial) {
            const TrialStart start = over.session.DrawTrial();
            if (start.result != TrialStart::Result::Playing) {
                EXPECT_EQ(start.result, TrialStart::Result::NoUsableSet) << c.recording;
                EXPECT_EQ(over.session.Phase(), TrialPhase::Stalled);
                break;
            }
            EXPECT_EQ(over.session.TrialSet(), c.recording) << "trial " << trial;
            over.session.PlayTrial();
            ASSERT_TRUE(WaitForPhase(over.session, TrialPhase::AwaitingAnswer));
            ASSERT_TRUE(over.session.Answer(AnswerSame).has_value());
        }
        EXPECT_EQ(trial, c.stallsAtTrial < 0 ? 30 : c.stallsAtTrial) << c.recording;
        EXPECT_EQ(over.session.Record().recording, std::optional<std::string>(c.recording));
    }
}

// START holds its recording from the press: while the sets are measured,
// through the test's beginning without a gap, and not a moment after a test
// that did not begin.
TEST(TestSession, HoldsTheRecordingFromStartUntilTheTestHoldsItOrDoesNotBegin) {
    tonarik::testing::TempFolder folder;
    MakeSamples(folder.Path());
    const QString inProgress = InProgressFolder(folder.Path());
    const auto held = [&inProgress] { return SetsInProgress(inProgress); };
    const auto files = [&inProgress] {
        return QDir(inProgress).entryList({QStringLiteral("*.jsonl")}, QDir::Files).size();
    };
    TestSettings settings = SmallTest;
    settings.recording = "Pop";
    {
        SessionOver over(folder.Path());
        over.session.Hold(settings, "test", Started);
        EXPECT_EQ(held(), std::vector<std::string>{"Pop"}) << "held while the sets are measured";
        over.session.Begin(settings, "test", Started);
        EXPECT_EQ(held(), std::vector<std::string>{"Pop"}) << "held by the test itself";
        EXPECT_EQ(files(), 1) << "the hold gone once the test holds it";
        over.session.Suspend();
        EXPECT_EQ(files(), 0) << "left before its first answer: nothing to keep";

        over.session.Hold(settings, "test", Started);
        over.session.ReleaseHold();  // the test did not begin (cancelled, refused)
        EXPECT_TRUE(held().empty());
        over.session.Hold(settings, "test", Started);
    }
    EXPECT_TRUE(held().empty()) << "the program closed while waiting";
    EXPECT_EQ(files(), 0);
}

// Every trial begins at one moment after its answer on the audio clock,
// whatever it holds and however it is presented: how soon it sounds never
// tells its files apart. The answer's frame is the session's own (its time
// counts from slot B's end, or from the free trial's start).
TEST(TestSession, BeginsEveryTrialAtOneMomentAfterItsAnswer) {
    tonarik::testing::TempFolder folder;
    MakeSamples(folder.Path());
    for (const bool free : {false, true}) {
        for (const int seconds : {1, 5, 20}) {
            SCOPED_TRACE((free ? "free, T = " : "sequence, T = ") + std::to_string(seconds));
            // A free trial loops until its answer: in real time, not into
            // the capture.
            SessionOver over(folder.Path(), free ? Output::RealTime : Output::Capture);
            std::vector<audio::FrameCount> began;
            std::vector<audio::FrameCount> countedFrom;  // slot B's end, or the trial's start
            QObject::connect(&over.events, &audio::EngineEvents::Arrived,
                             [&](const std::vector<audio::TimelineEvent>& events) {
                                 for (const audio::TimelineEvent& event : events) {
                                     using Kind = audio::TimelineEventKind;
                                     if (event.kind == Kind::ComparisonStarted ||
                                         (event.kind == Kind::StepStarted && event.step == 0)) {
                                         began.push_back(event.outputFrame);
                                     }
                                     if (event.kind == Kind::ComparisonStarted ||
                                         (event.kind == Kind::StepEnded && event.step == 2)) {
                                         countedFrom.push_back(event.outputFrame);
                                     }
                                 }
                             });
            TestSettings settings = free ? SmallFreeTest : SmallTest;
            settings.playSeconds = seconds;
            over.session.Begin(settings, "test", Started);
            for (int trial = 0; trial < 3; ++trial) {
                ASSERT_TRUE(PlayToTheAnswer(over.session));
                ASSERT_TRUE(over.session.Answer(CorrectAnswer(over.session.TrialKind())));
            }
            ASSERT_TRUE(PlayToTheAnswer(over.session));
            ASSERT_GE(began.size(), 4u);
            ASSERT_GE(countedFrom.size(), 3u);
            const audio::FrameCount delay = over.engine.TrialStartDelay();
            // The answer's time is kept to the millisecond, and counts from
            // no earlier than slot B's end as heard: an answer given as that
            // end is rendered, a buffer before it is heard, counts as 0.
            const audio::FrameCount Rounding = 45 + over.engine.BufferedFrames();
            std::vector<audio::FrameCount> after;
            for (std::size_t trial = 0; trial < 3; ++trial) {
                const double answer = over.session.Record().trials[trial].answerSeconds;
                const auto answered = countedFrom[trial] + std::llround(answer * audio::OutputRate);
                after.push_back(began[trial + 1] - answered);
            }
            for (std::size_t trial = 0; trial < after.size(); ++trial) {
                SCOPED_TRACE("trial " + std::to_string(trial + 2));
                EXPECT_GE(after[trial], delay - Rounding) << "never sooner than its moment";
            }
            // On an output paced as a device is, each begins at its moment.
            // One running flat out (SDL's file output on Windows) passes it
            // while the test itself draws the next trial, which then begins
            // as soon as it is asked for.
            if (*std::ranges::max_element(after) <= delay + Rounding) {
                EXPECT_LE(*std::ranges::max_element(after) - *std::ranges::min_element(after),
                          2 * Rounding)
                    << "the same moment after every answer";
            }
        }
    }
}

}  // namespace
}  // namespace tonarik::session::testing
