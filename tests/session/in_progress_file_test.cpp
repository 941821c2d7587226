// The in-progress file: what a test writes down as it goes, read back after
// whatever stopped it.

#include "session/in_progress_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>

#include "tests/session/session_fixture.h"
#include "tests/support/temp_folder.h"

namespace tonarik::session::testing {
namespace {

class InProgressFileTest : public ::testing::Test {
  protected:
    InProgressFileTest() { MakeSamples(folder_.Path()); }

    // A test of N = 3 begun and answered `answers` times, then left.
    void LeaveTestAfter(int answers) {
        SessionOver over(folder_.Path());
        over.session.Begin(SmallTest, "test", Started);
        AnswerRight(over.session, answers);
        over.session.Suspend();
    }
    [[nodiscard]] QString OnlyFile() const {
        const QDir folder(InProgressFolder(folder_.Path()));
        const QStringList names = folder.entryList({QStringLiteral("*.jsonl")}, QDir::Files);
        EXPECT_EQ(names.size(), 1);
        return names.isEmpty() ? QString() : folder.filePath(names[0]);
    }
    [[nodiscard]] QByteArray Bytes() const {
        QFile file(OnlyFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void Rewrite(const QByteArray& bytes) const {
        QFile file(OnlyFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    tonarik::testing::TempFolder folder_;
};

TEST_F(InProgressFileTest, ReadsTheAnswersUpToTheLastLineWrittenWholeAndInOrder) {
    LeaveTestAfter(4);
    const QByteArray whole = Bytes();
    const QList<QByteArray> lines = whole.split('\n');  // header, four trials, ""
    ASSERT_EQ(lines.size(), 6);
    const QByteArray lastTrial = lines[4];
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<std::size_t> trials;
    };
    const Case cases[] = {
        {"as written", whole, 4},
        {"a fifth answer cut short by a crash", whole + lastTrial.left(40), 4},
        {"an answer written twice", whole + lastTrial + '\n', 4},
        {"an answer scored against its kind",
         QByteArray(whole).replace(
             lastTrial, QByteArray(lastTrial).replace("\"correct\":true", "\"correct\":false")),
         3},
        {"not a test in progress", QByteArray(whole).replace("tonarik-w-toku", "tonarik-wyniki"),
         std::nullopt},
        {"impossible settings",
         QByteArray(whole).replace("\"trialsPerClass\":3", "\"trialsPerClass\":0"), std::nullopt},
        {"nothing", QByteArray(), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<InProgressTest> read = ReadInProgress(c.bytes);
        ASSERT_EQ(read.has_value(), c.trials.has_value()) << c.what;
        if (read) {
            EXPECT_EQ(read->record.trials.size(), *c.trials) << c.what;
            EXPECT_EQ(read->record.trialsPerClass, 3) << c.what;
        }
    }
}

TEST_F(InProgressFileTest, GoesOnAfterALineCutShortAndDropsItForGood) {
    LeaveTestAfter(4);
    const QByteArray whole = Bytes();
    Rewrite(whole + "{\"trial\":{\"step\":5,\"cla");
    auto unheld = InProgressFile::TakeUnheld(InProgressFolder(folder_.Path()));
    ASSERT_EQ(unheld.size(), 1u);
    SessionOver over(folder_.Path());
    over.session.Resume(std::move(unheld[0].first), std::move(unheld[0].second), Started);
    AnswerRight(over.session, 1);
    over.session.Suspend();

    const std::optional<InProgressTest> read = ReadInProgress(Bytes());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->record.trials.size(), 5u);
    EXPECT_EQ(read->record.resumed.size(), 1u);
    EXPECT_TRUE(Bytes().startsWith(whole)) << "what was written whole stays as it was";
}

TEST_F(InProgressFileTest, RemovesATestWithoutAnswersAndLeavesForeignFilesAlone) {
    LeaveTestAfter(1);
    const QByteArray header = Bytes().left(Bytes().indexOf('\n') + 1);
    Rewrite(header);
    const QString folder = InProgressFolder(folder_.Path());
    QFile foreign(folder + QStringLiteral("/tonarik-obcy.jsonl"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("not ours\n");
    foreign.close();

    EXPECT_TRUE(InProgressFile::TakeUnheld(folder).empty());
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.jsonl")}, QDir::Files),
              QStringList{QStringLiteral("tonarik-obcy.jsonl")});
}

TEST_F(InProgressFileTest, NamesTheSetsTestsInProgressPlayedOrAreKeptTo) {
    const QString folder = InProgressFolder(folder_.Path());
    EXPECT_TRUE(SetsInProgress(folder).empty()) << "no test in progress";
    {
        // Held by a running test: read all the same.
        SessionOver over(folder_.Path());
        TestSettings jazzOnly = SmallTest;
        jazzOnly.recording = "Jazz";
        over.session.Begin(jazzOnly, "test", Started);
        AnswerRight(over.session, 2);
        EXPECT_EQ(SetsInProgress(folder), std::vector<std::string>{"Jazz"});
        over.session.Suspend();
    }
    LeaveTestAfter(12);  // every set of the catalogue played
    std::vector<std::string> sets = SetsInProgress(folder);
    std::ranges::sort(sets);
    EXPECT_EQ(sets, (std::vector<std::string>{"Jazz", "Pop"}));
}

}  // namespace
}  // namespace tonarik::session::testing
