#include "app/kept_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/trial_kinds.h"
#include "tests/support/temp_folder.h"

namespace tonarik::app {
namespace {

// A finished test of N trials per class: right in the first `rightClasses`
// classes, "=" always after that.
KeptTest MakeTest(int trials, int rightClasses, const std::string& set = "Pop") {
    TestRecord record;
    record.programVersion = "1.0.0.11";
    record.started = "2026-12-15T10:00:00+01:00";
    record.finished = "2026-12-15T10:20:00+01:00";
    record.trialsPerClass = trials;
    record.playSeconds = 5;
    for (int c = 0; c < ClassCount; ++c) {
        for (int t = 0; t < trials; ++t) {
            TrialRecord trial;
            trial.step = c * trials + t + 1;
            trial.classIndex = c;
            trial.kind = t % 4;
            trial.set = set;
            const SlotFiles files = TrialFiles(trial.kind, c);
            trial.slotA = files.fileA;
            trial.slotB = files.fileB;
            trial.answer = c < rightClasses ? CorrectAnswer(trial.kind) : AnswerSame;
            trial.correct = IsCorrect(trial.kind, trial.answer);
            trial.replaysA = t % 2;
            trial.answerSeconds = 1.25;
            record.trials.push_back(trial);
        }
    }
    return SummarizeRecord(record);
}

TEST(KeptTest, ReadsBackWhatItWrites) {
    const KeptTest written = MakeTest(10, 4, "Rock; \"live\"");
    const std::optional<KeptTest> read = TestFromJson(TestToJson(written));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->record.started, written.record.started);
    EXPECT_EQ(read->record.trialsPerClass, 10);
    ASSERT_EQ(read->record.trials.size(), 100u);
    EXPECT_EQ(read->record.trials[7].set, "Rock; \"live\"");
    EXPECT_EQ(read->record.trials[7].answer, written.record.trials[7].answer);
    EXPECT_EQ(read->verdict.heardUpTo, 3);
    for (std::size_t i = 0; i < read->rows.size(); ++i) {
        EXPECT_EQ(read->rows[i].correct, written.rows[i].correct) << i;
    }
    const QJsonObject root = QJsonDocument::fromJson(TestToJson(written)).object();
    EXPECT_EQ(root.value(QStringLiteral("heardUpTo")).toString(), QStringLiteral("128 kb/s"));
}

TEST(IsoLocalTime, AlwaysGivesTheOffset) {
    const QDateTime time(QDate(2026, 12, 15), QTime(10, 20, 5));
    const QString text = IsoLocalTime(time);
    EXPECT_TRUE(text.startsWith(QStringLiteral("2026-12-15T10:20:05"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(":00")) && text.at(19) != u'Z') << text.toStdString();
    EXPECT_EQ(QDateTime::fromString(text, Qt::ISODate), time);
}

TEST(KeptTest, RefusesFilesThatAreNotFinishedResults) {
    QByteArray incomplete = TestToJson(MakeTest(5, 0));
    incomplete.replace("\"classIndex\": 9", "\"classIndex\": 8");
    const QByteArray cases[] = {
        "",
        "not json",
        "{\"format\": \"something-else\", \"formatVersion\": 1, \"trials\": []}",
        QByteArray(TestToJson(MakeTest(5, 0)))
            .replace("\"formatVersion\": 1", "\"formatVersion\": 2"),
        QByteArray(TestToJson(MakeTest(5, 0))).replace("\"answer\": \"=\"", "\"answer\": \"C\""),
        incomplete,
    };
    for (const QByteArray& bytes : cases) {
        EXPECT_FALSE(TestFromJson(bytes).has_value()) << bytes.left(80).toStdString();
    }
}

TEST(KeptTest, KeepsEveryTestInAFileOfItsOwnAndSkipsForeignFiles) {
    testing::TempFolder temp;
    const QString folder = QString::fromStdString((temp.Path() / "wyniki").string());
    const QDateTime finished(QDate(2026, 12, 15), QTime(10, 20, 5));
    ASSERT_TRUE(SaveKeptTest(folder, MakeTest(5, 1), finished).has_value());
    // A foreign file where the next test of the same second would go.
    temp.WriteFile("wyniki/tonarik-20261215-102005-2.json", "{\"mine\": true}");
    const std::optional<QString> second = SaveKeptTest(folder, MakeTest(5, 2), finished);
    ASSERT_TRUE(second.has_value());
    EXPECT_TRUE(second->endsWith(QStringLiteral("tonarik-20261215-102005-3.json")));
    QFile foreign(folder + QStringLiteral("/tonarik-20261215-102005-2.json"));
    ASSERT_TRUE(foreign.open(QIODevice::ReadOnly));
    EXPECT_EQ(foreign.readAll(), QByteArray("{\"mine\": true}")) << "never overwritten";

    const std::vector<StoredTest> tests = ListKeptTests(folder);
    ASSERT_EQ(tests.size(), 2u);
    EXPECT_EQ(tests[0].test.verdict.heardUpTo, 1) << "newest first";
    EXPECT_EQ(tests[1].test.verdict.heardUpTo, 0);
}

TEST(KeptTest, SavesForASpreadsheetWithCommasAndQuotedNames) {
    const QByteArray csv = TestToCsv(MakeTest(5, 1, "Rock; live"), u',');
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 1 + 50 + 1 + 1 + 10 + 1);  // the last line end leaves an empty line
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("krok;klasa;zestaw;")));
    EXPECT_EQ(lines[1],
              QStringLiteral("1;032 kb/s;\"Rock; live\";0;032.mp3;wav.wav;B;tak;0;0;1,250"));
    EXPECT_EQ(lines[52], QStringLiteral("klasa;próby;trafne;procent;p;werdykt"));
    EXPECT_EQ(lines[53], QStringLiteral("032 kb/s;5;5;100;0,031250;heard"));
    EXPECT_EQ(lines[54], QStringLiteral("064 kb/s;5;2;40;0,812500;not-shown"));
}

}  // namespace
}  // namespace tonarik::app
