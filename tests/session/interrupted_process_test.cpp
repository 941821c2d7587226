// A test whose program was killed or ended from outside is taken up again by
// another program exactly where it stopped.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "tests/session/child_session.h"
#include "tests/session/session_fixture.h"
#include "tests/support/temp_folder.h"

namespace tonarik::session::testing {
namespace {

constexpr std::uint32_t Seed = 20261215;

// What was played and answered, trial by trial.
std::vector<std::string> Played(const TestRecord& record) {
    std::vector<std::string> trials;
    for (const TrialRecord& trial : record.trials) {
        trials.push_back(std::to_string(trial.step) + " " + std::to_string(trial.classIndex) + " " +
                         trial.set + " " + std::to_string(trial.kind) + " " + trial.slotA + "/" +
                         trial.slotB + " " + std::to_string(trial.answer) +
                         (trial.correct ? " right " : " wrong ") +
                         std::to_string(trial.answerSeconds));
    }
    return trials;
}

TEST(InterruptedProcess, ContinuesATestKilledAtItsTwelfthAnswerAsIfNeverInterrupted) {
    tonarik::testing::TempFolder uninterruptedFolder;
    MakeSamples(uninterruptedFolder.Path());
    std::vector<std::string> uninterrupted;
    {
        SessionOver over(uninterruptedFolder.Path());
        over.session.Begin(SmallTest, Seed, "test", Started);
        AnswerRight(over.session, 30);
        const KeepResult kept = over.session.Keep(Started.addSecs(600));
        ASSERT_TRUE(kept.path.has_value());
        uninterrupted = Played(kept.test.record);
    }

    tonarik::testing::TempFolder folder;
    MakeSamples(folder.Path());
    QProcess child;
    ASSERT_TRUE(StartChild(child, folder.Path(), 12, Seed, "wait"));
    EXPECT_TRUE(InProgressFile::TakeUnheld(InProgressFolder(folder.Path())).empty())
        << "a test another running program holds is never taken";
    child.kill();
    ASSERT_TRUE(child.waitForFinished());

    auto unheld = InProgressFile::TakeUnheld(InProgressFolder(folder.Path()));
    ASSERT_EQ(unheld.size(), 1u);
    auto& [file, test] = unheld[0];
    EXPECT_EQ(test.record.trials.size(), 12u);
    SessionOver over(folder.Path());
    over.session.Resume(std::move(file), std::move(test), Started.addSecs(3600));
    EXPECT_EQ(over.session.Sequence().Step(), 13);
    AnswerRight(over.session, 18);
    ASSERT_TRUE(over.session.Complete());
    const KeepResult kept = over.session.Keep(Started.addSecs(4000));
    ASSERT_TRUE(kept.path.has_value());
    EXPECT_EQ(Played(kept.test.record), uninterrupted);
    ASSERT_EQ(kept.test.record.resumed.size(), 1u);
    EXPECT_EQ(kept.test.record.resumed[0], IsoLocalTime(Started.addSecs(3600)).toStdString());
    EXPECT_TRUE(QDir(InProgressFolder(folder.Path()))
                    .entryList({QStringLiteral("*.jsonl")}, QDir::Files)
                    .isEmpty());
}

TEST(InterruptedProcess, LeavesTheTestWholeWhenAskedToEndBySigterm) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows ends a program through its windows, not a signal";
#else
    tonarik::testing::TempFolder folder;
    MakeSamples(folder.Path());
    QProcess child;
    ASSERT_TRUE(StartChild(child, folder.Path(), 5, Seed, "signals"));
    child.terminate();  // SIGTERM
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "it ended itself, not the signal";
    EXPECT_EQ(child.exitCode(), 0);

    auto unheld = InProgressFile::TakeUnheld(InProgressFolder(folder.Path()));
    ASSERT_EQ(unheld.size(), 1u);
    EXPECT_EQ(unheld[0].second.record.trials.size(), 5u);
    EXPECT_EQ(unheld[0].second.seed, Seed);
#endif
}

}  // namespace
}  // namespace tonarik::session::testing
