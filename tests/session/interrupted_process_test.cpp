// A test left in any way (its program killed, ended from outside, or Back
// pressed) is taken up again by another program exactly where it stopped,
// and goes on as if it had never been interrupted: handed the draws the
// first program would have gone on with, it plays what that would have.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <optional>

#include "tests/session/child_session.h"
#include "tests/session/session_fixture.h"
#include "tests/support/temp_folder.h"

namespace tonarik::session::testing {
namespace {

using namespace Qt::StringLiterals;

// The uninterrupted session and the one that is left both draw from this seed, so their first
// trials are equal. With two seeds the records would differ before the interruption, and comparing
// them whole would prove nothing.
constexpr std::uint32_t Seed = 20261215;
// In the fixed test of thirty trials this leaves eighteen to play after the break. A search has no
// fixed length, so the first test checks that its uninterrupted run went past this number.
constexpr int AnsweredBefore = 12;

// What was played and answered, trial by trial (the answer's time is the
// listener's, not the test's).
std::vector<std::string> Played(const TestRecord& record) {
    // One string a trial lets two whole runs be compared as vectors, and a failure prints the
    // trials in readable form.
    std::vector<std::string> trials;
    for (const TrialRecord& trial : record.trials) {
        trials.push_back(std::to_string(trial.step) + " " + std::to_string(trial.classIndex) + " " +
                         trial.set + " " + std::to_string(trial.kind) + " " + trial.slotA + "/" +
                         trial.slotB + " " + std::to_string(trial.answer) +
                         (trial.correct ? " right" : " wrong"));
    }
    return trials;
}

// Answers right until the test is complete.
void AnswerToTheEnd(TestSession& session) {
    // The loop asks before each trial because the length of a search depends on its answers and
    // cannot be counted out beforehand.
    while (!session.Complete()) {
        AnswerRight(session, 1);
        // A failed ASSERT inside AnswerRight returns from AnswerRight only. Without this check a
        // stalled trial would never complete the test and the loop would run forever.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// Killed gives the program no chance to run anything more, Terminated lets it end itself with exit
// code 0, and Back suspends the session inside this process, with no child at all.
enum class Leaving { Killed, Terminated, Back };

// Leaves a test of `settings` after AnsweredBefore answers, in `way`.
void LeaveATest(const std::filesystem::path& folder, bool search, Leaving way) {
    if (way == Leaving::Back) {
        // The session lives in this process and is destroyed on return, so nothing of it is left
        // running when the caller looks for the test.
        SessionOver over(folder, Output::Capture, Seed);
        over.session.Begin(search ? SmallSearch : SmallTest, "test", Started);
        AnswerRight(over.session, AnsweredBefore);
        over.session.Suspend();  // what Back does after "Przerwij"
        return;
    }
    QProcess child;
    ASSERT_TRUE(StartChild(child, folder, AnsweredBefore, Seed,
                           way == Leaving::Killed ? "wait" : "signals", search));
    // This has to come while the child still runs: once it has ended, the same call is expected to
    // hand the test over, as the callers then check.
    EXPECT_TRUE(InProgressFile::TakeUnheld(InProgressFolder(folder)).tests.empty())
        << "a test another running program holds is never taken";
    if (way == Leaving::Killed) {
        child.kill();
        // Waiting makes sure the holder is really gone before the caller tries to take the test;
        // kill() itself returns at once.
        ASSERT_TRUE(child.waitForFinished());
        return;
    }
    child.terminate();  // SIGTERM
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "it ended itself, not the signal";
    EXPECT_EQ(child.exitCode(), 0);
}

TEST(InterruptedTest, GoesOnWhereItWasLeftAsIfNeverInterrupted) {
    const struct {
        const char* name;
        Leaving way;
    } ways[] = {
        {"killed", Leaving::Killed},
        {"ended by SIGTERM", Leaving::Terminated},
        {"left by Back", Leaving::Back},
    };
    for (const bool search : {false, true}) {
        std::vector<std::string> uninterrupted;
        // Empty until the uninterrupted run reaches the point of leaving; it outlives that run's
        // block so that each way of leaving can start from the same state.
        std::optional<RandomGenerator> drawsAfterLeaving;
        {
            tonarik::testing::TempFolder folder;
            MakeSamples(folder.Path());
            SessionOver over(folder.Path(), Output::Capture, Seed);
            over.session.Begin(search ? SmallSearch : SmallTest, "test", Started);
            AnswerRight(over.session, AnsweredBefore);
            // A copy of the generator as it stands after twelve answers. It must be taken before
            // the next line, which goes on drawing from the original.
            drawsAfterLeaving = over.random;
            AnswerToTheEnd(over.session);
            uninterrupted = Played(over.session.Record());
        }
        // Were the test over by the twelfth answer, nothing would be left to play after the break
        // and the comparison below would hold trivially.
        ASSERT_GT(uninterrupted.size(), static_cast<std::size_t>(AnsweredBefore));
        for (const auto& w : ways) {
            const std::string name = std::string(search ? "search " : "fixed ") + w.name;
#ifdef _WIN32
            if (w.way == Leaving::Terminated) {
                continue;  // Windows ends a program through its windows, not a signal
            }
#endif
            tonarik::testing::TempFolder folder;
            MakeSamples(folder.Path());
            LeaveATest(folder.Path(), search, w.way);
            // LeaveATest's own ASSERTs return only from it, so its failure has to be looked for
            // here.
            ASSERT_FALSE(::testing::Test::HasFatalFailure()) << name;

            auto unheld = InProgressFile::TakeUnheld(InProgressFolder(folder.Path())).tests;
            ASSERT_EQ(unheld.size(), 1u) << name;
            auto& file = unheld[0].file;
            auto& test = unheld[0].test;
            // The twelve answers are there even after a kill, so they were on disk before the
            // program ended and not written on the way out.
            EXPECT_EQ(test.record.trials.size(), static_cast<std::size_t>(AnsweredBefore)) << name;
            SessionOver over(folder.Path());
            // The new session was made with the fixture's default seed. Its generator is replaced
            // before Resume, so that no later trial comes from that seed.
            over.random = *drawsAfterLeaving;
            over.session.Resume(std::move(file), std::move(test), Started.addSecs(3600));
            // Twelve trials are answered, so the thirteenth is the current one: the test neither
            // repeats the last answer nor skips a trial.
            EXPECT_EQ(over.session.Progress().step, AnsweredBefore + 1) << name;
            // Only a search gives its total as an upper bound, since its answers decide how long
            // it runs.
            EXPECT_EQ(over.session.Progress().totalIsBound, search) << name;
            AnswerToTheEnd(over.session);
            const KeepResult kept = over.session.Keep(Started.addSecs(4000));
            ASSERT_TRUE(kept.path.has_value()) << name;
            // The whole record is compared: the first twelve trials as read back from the file,
            // and the rest as played after the break.
            EXPECT_EQ(Played(kept.test.record), uninterrupted) << name;
            // One break leaves one entry, bearing the time given to Resume: an hour after 21:40,
            // so 22:40.
            ASSERT_EQ(kept.test.record.resumed.size(), 1u) << name;
            EXPECT_EQ(kept.test.record.resumed[0],
                      IsoLocalTime(Started.addSecs(3600)).toStdString())
                << name;
            // Keeping the test also removes it from those in progress; otherwise it would be
            // offered again though already kept.
            EXPECT_TRUE(QDir(InProgressFolder(folder.Path()))
                            .entryList({QStringLiteral("*.jsonl")}, QDir::Files)
                            .isEmpty())
                << name;
        }
    }
}

// The file holds the settings and what happened, nothing the next draws
// follow from: taken up twice from the same bytes with other draws, the test
// goes on differently.
TEST(InterruptedTest, WhatItWroteDownTellsNothingOfTheTrialsToCome) {
    for (const bool search : {false, true}) {
        const char* name = search ? "search" : "fixed";
        tonarik::testing::TempFolder folder;
        MakeSamples(folder.Path());
        LeaveATest(folder.Path(), search, Leaving::Back);
        const QDir inProgress(InProgressFolder(folder.Path()));
        const QString path =
            inProgress.filePath(inProgress.entryList({QStringLiteral("*.jsonl")}, QDir::Files)[0]);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // The bytes are kept in memory because taking the test up and answering changes the file;
        // both rounds below start from this copy.
        const QByteArray written = file.readAll();
        file.close();

        QStringList settings{u"format"_s,      u"formatVersion"_s,  u"output"_s,
                             u"playSeconds"_s, u"programVersion"_s, u"replays"_s,
                             u"started"_s,     u"trialsPerClass"_s};
        if (search) {
            settings << u"mode"_s << u"plan"_s;
        }
        // QJsonObject::keys() returns its keys sorted, so the expected list must be sorted too,
        // above all after the two keys of a search are appended.
        settings.sort();
        // The first line is the settings object. The keys must match exactly, eight for a fixed
        // test and ten for a search, so an added key, such as a seed, would fail here.
        EXPECT_EQ(QJsonDocument::fromJson(written.left(written.indexOf('\n'))).object().keys(),
                  settings)
            << name;

        std::vector<std::string> goesOn[2];
        for (int i = 0; i < 2; ++i) {
            // Puts back the file as it was left, dropping the answers the first round added. It is
            // closed again before the test is taken up.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name;
            file.write(written);
            file.close();
            auto unheld = InProgressFile::TakeUnheld(inProgress.path()).tests;
            ASSERT_EQ(unheld.size(), 1u) << name;
            // The rounds differ only in their seeds, 1000 and 1001, so any difference in what they
            // play comes from the draws.
            SessionOver over(folder.Path(), Output::Capture, 1000 + i);
            over.session.Resume(std::move(unheld[0].file), std::move(unheld[0].test), Started);
            AnswerRight(over.session, AnsweredBefore);
            const std::vector<std::string> played = Played(over.session.Record());
            // Drops the twelve trials read from the file, which both rounds share, and leaves the
            // twelve played since.
            goesOn[i].assign(played.begin() + AnsweredBefore, played.end());
            // Leaves the test as Back does, so that the second round can take up the same path.
            over.session.Suspend();
        }
        EXPECT_NE(goesOn[0], goesOn[1]) << name;
    }
}

}  // namespace
}  // namespace tonarik::session::testing
