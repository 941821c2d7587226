/*
 * Builds finished tests in memory, turns them into the text of a results file and reads them back,
 * then does the same through files in a temporary folder. MakeTest and MakeFreeTest supply the
 * tests, and Json the text, which is either compared after reading or altered in one respect and
 * expected to be refused. Alterations by text replacement depend on the exact layout written; one
 * that matches nothing leaves a valid file, which is accepted, so the test fails instead of
 * passing for nothing. The folder tests go through SaveKeptTest and ListKeptTests and count what
 * is left on the disk.
 */
#include "results/kept_test.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <functional>
#include <limits>
#include <thread>

#include "engine/trial_kinds.h"
#include "engine/verdict_text.h"
#include "samples/utf8_path.h"
#include "tests/support/kept_fixtures.h"
#ifndef _WIN32
#include "tests/support/system_limits.h"
#endif
#include "tests/support/temp_folder.h"

namespace tonarik::app {
namespace {

using app::testing::TestWithRight;

// The results file's text of `test`, which has one.
QByteArray Json(const KeptTest& test) {
    // A test that cannot be written fails here, and the caller goes on with an empty text, where
    // taking the value of an empty optional would throw or be undefined.
    const std::optional<QByteArray> text = TestToJson(test);
    EXPECT_TRUE(text.has_value());
    return text.value_or(QByteArray());
}

// A finished test of N trials per class: right in the first `rightClasses`
// classes, wrong after that.
KeptTest MakeTest(int trials, int rightClasses, const std::string& set = "Pop") {
    // Starts with no class right, then fills from index 0. Four right classes are indexes 0 to 3,
    // so the tests below expect heardUpTo to be one less than the number given here. rightClasses
    // may not exceed ClassCount, or the loop would write past the array.
    std::array<int, ClassCount> right{};
    for (int c = 0; c < rightClasses; ++c) {
        right[static_cast<std::size_t>(c)] = trials;
    }
    return TestWithRight(trials, right, set);
}

TEST(KeptTest, ReadsBackWhatItWrites) {
    // The quotation marks and the semicolon in the set's name show that it is escaped on writing
    // and comes back unchanged.
    const KeptTest written = MakeTest(10, 4, "Rock; \"live\"");
    const std::optional<KeptTest> read = TestFromJson(Json(written));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->record.started, written.record.started);
    EXPECT_EQ(read->record.trialsPerClass, 10);
    // Ten trials in each of ten classes.
    ASSERT_EQ(read->record.trials.size(), 100u);
    EXPECT_EQ(read->record.trials[7].set, "Rock; \"live\"");
    EXPECT_EQ(read->record.trials[7].answer, written.record.trials[7].answer);
    EXPECT_EQ(read->verdict.heardUpTo, 3);
    for (std::size_t i = 0; i < read->rows.size(); ++i) {
        EXPECT_EQ(read->rows[i].correct, written.rows[i].correct) << i;
    }
    const QJsonObject root = QJsonDocument::fromJson(Json(written)).object();
    EXPECT_EQ(root.value(QStringLiteral("heardUpTo")).toString(), QStringLiteral("128 kb/s"));
}

// MakeTest's test as a free comparison: each trial says how it was listened
// to, the loop narrowed on every other one.
KeptTest MakeFreeTest(int trials, int rightClasses) {
    TestRecord record = MakeTest(trials, rightClasses).record;
    record.presentation = Presentation::Free;
    for (std::size_t i = 0; i < record.trials.size(); ++i) {
        // Each trial gets figures of its own, so that a mix-up between trials would show: trial 0
        // has 0 switches and 2.5 seconds, trial 3 has 3 switches and 5.5 seconds. Trials with even
        // indexes have the loop from 1.25 to 3.5, the others none.
        record.trials[i].listening =
            FreeListening{static_cast<int>(i), 2.5 + static_cast<double>(i),
                          i % 2 == 0 ? std::optional(std::pair{1.25, 3.5}) : std::nullopt};
    }
    // Summed up again from the changed record, so that the test and its record belong together.
    return SummarizeRecord(std::move(record));
}

TEST(KeptTest, ReadsBackAFreeComparisonWithHowEachTrialWasListenedTo) {
    const KeptTest written = MakeFreeTest(5, 3);
    const QByteArray json = Json(written);
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(root.value(QStringLiteral("presentation")).toString(), QStringLiteral("free"));
    const QJsonObject first = root.value(QStringLiteral("trials"))[0].toObject();
    const QJsonObject listening = first.value(QStringLiteral("listening")).toObject();
    EXPECT_EQ(listening.value(QStringLiteral("switches")).toInt(), 0);
    EXPECT_EQ(listening.value(QStringLiteral("seconds")).toDouble(), 2.5);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(listening.value(QStringLiteral("loop")).toArray(), (QJsonArray{1.25, 3.5}));
    // isNull() is false for a key that is absent, so this also shows that a trial without a loop
    // says so with a written null.
    EXPECT_TRUE(root.value(QStringLiteral("trials"))[1]
                    .toObject()
                    .value(QStringLiteral("listening"))
                    .toObject()
                    .value(QStringLiteral("loop"))
                    .isNull());

    const std::optional<KeptTest> read = TestFromJson(json);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->record.presentation, Presentation::Free);
    EXPECT_EQ(read->record.trials, written.record.trials);
    // Writing the test that was read gives the same bytes, so nothing is lost even where no check
    // above looks.
    EXPECT_EQ(TestToJson(*read), std::optional(json));
}

TEST(KeptTest, RefusesAFreeComparisonThatSaysOtherwiseThanItsTest) {
    const QByteArray free = Json(MakeFreeTest(5, 3));
    const QByteArray sequence = Json(MakeTest(5, 3));
    // The commas and line ends in the patterns tie each one to its place in the written layout.
    // 1e309 is beyond the range of a double. The first loop edit makes 1.25 to 3.5 into 3.5 to
    // 3.5, a loop of no length, and the second moves its end to 30.5.
    const QByteArray cases[] = {
        // A trial told how it was listened to in a sequence, or not in a
        // free test; a presentation of no known name.
        QByteArray(free).replace("\"presentation\": \"free\"", "\"presentation\": \"sequence\""),
        QByteArray(free).replace("\"presentation\": \"free\"", "\"presentation\": \"random\""),
        QByteArray(sequence).replace("\"presentation\": \"sequence\"",
                                     "\"presentation\": \"free\""),
        // Counts and times it could not have kept, loops outside the excerpt.
        QByteArray(free).replace("\"switches\": 3,", "\"switches\": -3,"),
        QByteArray(free).replace("\"switches\": 3,", "\"switches\": 3.5,"),
        QByteArray(free).replace("\"seconds\": 2.5,", "\"seconds\": 1e309,"),
        QByteArray(free).replace("1.25,\n", "3.5,\n"),
        QByteArray(free).replace("3.5\n", "30.5\n"),
        QByteArray(free).replace("\"loop\": null", "\"loop\": [1]"),
    };
    for (const QByteArray& bytes : cases) {
        // A pattern that found nothing in the free test's text is reported here as such, apart
        // from the refusal.
        EXPECT_NE(bytes, free);
        EXPECT_FALSE(TestFromJson(bytes).has_value()) << bytes.left(400).toStdString();
    }
    // Without the name, a file is a sequence's, as files before it were.
    const QByteArray unnamed = QByteArray(sequence).replace("\"presentation\": \"sequence\",", "");
    ASSERT_TRUE(TestFromJson(unnamed).has_value());
    EXPECT_EQ(TestFromJson(unnamed)->record.presentation, Presentation::Sequence);
}

// The results file's object `key`, changed by `change`.
QByteArray Edited(const KeptTest& test, const std::function<void(QJsonObject&)>& change) {
    // Works on the parsed object, for changes that a text replacement cannot make well: a key
    // removed, an array rebuilt, a trial added. The change is made in place and the whole is
    // written out again.
    QJsonObject root = QJsonDocument::fromJson(Json(test)).object();
    change(root);
    return QJsonDocument(root).toJson();
}

TEST(KeptTest, ReadsBackASearchWithItsModeItsPlanAndEachClassItsOwnTrials) {
    const KeptTest written = testing::SearchHearingTo(20, 3);
    const QJsonObject root = QJsonDocument::fromJson(Json(written)).object();
    EXPECT_EQ(root.value(QStringLiteral("mode")).toString(), QStringLiteral("threshold-search"));
    EXPECT_EQ(root.value(QStringLiteral("formatVersion")).toInt(), 8);
    const QJsonObject plan = root.value(QStringLiteral("plan")).toObject();
    EXPECT_EQ(plan.value(QStringLiteral("maxTrialsPerClass")).toInt(), 20);
    // One entry for each number of trials from 1 to 20: how many must be right by then for the
    // class to count as shown.
    EXPECT_EQ(plan.value(QStringLiteral("shownAt")).toArray().size(), 20);
    EXPECT_LE(plan.value(QStringLiteral("falseClaimChance")).toDouble(), 0.05);
    // Heard up to index 3, the search ended at index 4, so index 5 was not reached. The file names
    // that verdict, and the test read back has no trials there.
    EXPECT_EQ(root.value(QStringLiteral("classes"))
                  .toArray()[5]
                  .toObject()
                  .value(QStringLiteral("verdict")),
              QStringLiteral("not-tested"));

    const std::optional<KeptTest> read = TestFromJson(Json(written));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->record.mode, TestMode::ThresholdSearch);
    EXPECT_EQ(read->verdict.heardUpTo, 3);
    for (std::size_t i = 0; i < read->rows.size(); ++i) {
        EXPECT_EQ(read->rows[i].trials, written.rows[i].trials) << i;
    }
    EXPECT_EQ(read->rows[5].trials, 0);

    // A fixed test says so; one written before there was a choice is one.
    EXPECT_EQ(QJsonDocument::fromJson(Json(MakeTest(5, 1)))
                  .object()
                  .value(QStringLiteral("mode"))
                  .toString(),
              QStringLiteral("fixed"));
    const std::optional<KeptTest> unnamed = TestFromJson(
        Edited(MakeTest(5, 1), [](QJsonObject& r) { r.remove(QStringLiteral("mode")); }));
    ASSERT_TRUE(unnamed.has_value());
    EXPECT_EQ(unnamed->record.mode, TestMode::Fixed);
}

TEST(KeptTest, RefusesASearchWhosePlanOrTrialsCannotBeTrusted) {
    const KeptTest search = testing::SearchHearingTo(20, 3);
    struct Case {
        const char* what;
        std::function<void(QJsonObject&)> change;
    };
    const Case cases[] = {
        {"a mode it does not know",
         [](QJsonObject& r) { r.insert(QStringLiteral("mode"), QStringLiteral("adaptive")); }},
        {"no plan", [](QJsonObject& r) { r.remove(QStringLiteral("plan")); }},
        {"a plan that shows 3 right of 3 (1 guess in 8)",
         [](QJsonObject& r) {
             // value() returns a copy, so the changed plan has to be put back into the root, as is
             // done with the trials further down.
             QJsonObject plan = r.value(QStringLiteral("plan")).toObject();
             QJsonArray shownAt;
             for (int n = 1; n <= 20; ++n) {
                 // Gives 2 for one trial and 3 for two, which cannot be reached, and 3 from the
                 // third trial on. So 3 right of 3 would show a class, which guessing does once in
                 // 8, or 12.5%, far above the 5% a plan is held to.
                 shownAt.append(std::min(n + 1, 3));
             }
             plan.insert(QStringLiteral("shownAt"), shownAt);
             r.insert(QStringLiteral("plan"), plan);
         }},
        {"a plan for other trials per class",
         [](QJsonObject& r) { r.insert(QStringLiteral("trialsPerClass"), 30); }},
        {"an MP3 trial after the class that ended the climb",
         [](QJsonObject& r) {
             // Copies the last trial and moves the copy to index 6. The climb ended at index 4, so
             // no such trial can belong to this search.
             QJsonArray trials = r.value(QStringLiteral("trials")).toArray();
             QJsonObject last = trials.last().toObject();
             last.insert(QStringLiteral("classIndex"), 6);
             trials.append(last);
             r.insert(QStringLiteral("trials"), trials);
         }},
    };
    // The unaltered search has to be accepted first, or the refusals below would prove nothing
    // about the changes.
    ASSERT_TRUE(TestFromJson(Json(search)).has_value());
    for (const Case& c : cases) {
        EXPECT_FALSE(TestFromJson(Edited(search, c.change)).has_value()) << c.what;
    }
}

TEST(KeptTest, TakesWhetherAnAnswerWasRightFromItsKindAndSaysWhenTheFileDisagrees) {
    // Every answer "A" and every trial marked right: read as what "A" is.
    const KeptTest forged = [] {
        // The answers and the marks are set by hand without summing up again, so the text claims
        // 100 right answers that the kinds of the trials do not bear out.
        KeptTest test = MakeTest(10, 0);
        for (TrialRecord& trial : test.record.trials) {
            trial.answer = AnswerA;
            trial.correct = true;
        }
        return test;
    }();
    const std::optional<KeptTest> read = TestFromJson(Json(forged));
    ASSERT_TRUE(read.has_value());
    // "A" is the right answer in 30 of the 100 trials. The other 70 are marked right and are not.
    EXPECT_EQ(read->disagreeingTrials, 70);  // right only where A was the better slot
    EXPECT_FALSE(read->verdict.heardUpTo.has_value());
    for (const ClassSummary& row : read->rows) {
        EXPECT_LT(row.correct, row.trials);
    }
    EXPECT_EQ(TestFromJson(Json(MakeTest(10, 4)))->disagreeingTrials, 0);
}

TEST(IsoLocalTime, AlwaysGivesTheOffset) {
    const QDateTime time(QDate(2026, 12, 15), QTime(10, 20, 5));
    const QString text = IsoLocalTime(time);
    EXPECT_TRUE(text.startsWith(QStringLiteral("2026-12-15T10:20:05"))) << text.toStdString();
    // The date and time up to the seconds take characters 0 to 18, so character 19 begins the
    // offset. It has to be a sign followed by figures, even where local time is UTC, and not the
    // letter Z.
    EXPECT_TRUE(text.endsWith(QStringLiteral(":00")) && text.at(19) != u'Z') << text.toStdString();
    EXPECT_EQ(QDateTime::fromString(text, Qt::ISODate), time);
}

// A test of one recording whose files give a cue keeps that mark; a mark
// that is no such figure, or on a test of all recordings, is refused.
TEST(KeptTest, KeepsTheMarkOfAMismatchedSetAndRefusesABrokenOne) {
    KeptTest marked = MakeTest(5, 2);
    // The mark is accepted only together with one named recording, so both are set; the last pair
    // below takes the name away again.
    marked.record.recording = "Pop";
    marked.record.mismatch = MismatchedSet{"128.mp3", 1105, -0.25, 0};
    const QByteArray written = Json(marked);
    const std::optional<KeptTest> read = TestFromJson(written);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->record.mismatch, marked.record.mismatch);
    EXPECT_NE(written.indexOf("\"mismatch\": {"), -1);
    EXPECT_FALSE(TestFromJson(Json(MakeTest(5, 2)))->record.mismatch.has_value());

    // Pairs: the text as written, then what replaces it. In turn they try a fraction of a frame,
    // an empty file name, a negative count and a test of no single recording.
    const char* broken[] = {"\"lagFrames\": 1105",    "\"lagFrames\": 1105.5",
                            "\"file\": \"128.mp3\"",  "\"file\": \"\"",
                            "\"clippedSamples\": 0",  "\"clippedSamples\": -1",
                            "\"recording\": \"Pop\"", "\"recording\": null"};
    for (std::size_t i = 0; i < std::size(broken); i += 2) {
        EXPECT_FALSE(TestFromJson(QByteArray(written).replace(broken[i], broken[i + 1])))
            << broken[i + 1];
    }
}

// Every codec's test names its codec and its ladder's files, and reads
// back as the same test of that codec.
TEST(KeptTest, ReadsBackATestOfEveryCodecWithItsOwnLadder) {
    for (const CodecLadder& ladder : CodecLadders()) {
        const std::string name(ladder.name);
        // The ladders differ in length, so the expected sizes come from the ladder itself: its bit
        // rates, and one class more for FLAC at the end.
        const KeptTest written = testing::SearchHearingTo(20, 2, ladder.codec);
        const QByteArray bytes = Json(written);
        const QJsonObject root = QJsonDocument::fromJson(bytes).object();
        const QJsonObject codec = root.value(QStringLiteral("codec")).toObject();
        EXPECT_EQ(codec.value(QStringLiteral("name")).toString().toStdString(), name);
        const QJsonArray classes = root.value(QStringLiteral("classes")).toArray();
        ASSERT_EQ(classes.size(), static_cast<qsizetype>(ladder.kilobits.size()) + 1) << name;
        EXPECT_EQ(classes[1].toObject().value(QStringLiteral("file")).toString().toStdString(),
                  LadderFile(ladder, ladder.kilobits[1]))
            << name;
        EXPECT_EQ(classes.last().toObject().value(QStringLiteral("file")).toString(),
                  QStringLiteral("FLAC.flac"))
            << name;
        const std::optional<KeptTest> read = TestFromJson(bytes);
        ASSERT_TRUE(read.has_value()) << name;
        EXPECT_EQ(read->record.codec, ladder.codec);
        EXPECT_EQ(read->verdict.heardUpTo, 2) << name;
        EXPECT_EQ(read->rows.size(), ladder.kilobits.size() + 1) << name;
        EXPECT_EQ(Json(*read), bytes) << name;
    }
    // A class past the ladder's FLAC control is no trial of that test.
    const QByteArray vorbis = Json(testing::SearchHearingTo(20, 2, Codec::Vorbis));
    // In this Vorbis test FLAC is index 7, so index 8 does not exist. In an MP3 test, with ten
    // classes, 8 would be an ordinary class, so the limit has to come from the test's own codec.
    EXPECT_FALSE(
        TestFromJson(QByteArray(vorbis).replace("\"classIndex\": 7", "\"classIndex\": 8")));
}

TEST(KeptTest, RefusesFilesThatAreNotFinishedResults) {
    QByteArray incomplete = Json(MakeTest(5, 0));
    // The five FLAC trials become trials of class 8, which leaves ten there and none in class 9: a
    // test that was not finished.
    incomplete.replace("\"classIndex\": 9", "\"classIndex\": 8");
    // Version 9 is one above the version written. The byte C3 announces a second byte of a UTF-8
    // character, which 28 cannot be. 1e300 is a whole number, but far too large for an int.
    const QByteArray cases[] = {
        "",
        "not json",
        "{\"format\": \"something-else\", \"formatVersion\": 1, \"trials\": []}",
        QByteArray(Json(MakeTest(5, 0))).replace("\"formatVersion\": 8", "\"formatVersion\": 9"),
        QByteArray(Json(MakeTest(5, 0))).replace("\"name\": \"mp3\"", "\"name\": \"wma\""),
        QByteArray(Json(MakeTest(5, 0))).replace("\"answer\": \"=\"", "\"answer\": \"C\""),
        incomplete,
        // Hostile files: nesting deep enough to exhaust a recursive reader,
        // text that is not UTF-8, numbers that are not whole.
        QByteArray(200000, '[') + QByteArray(200000, ']'),
        QByteArray(Json(MakeTest(5, 0))).replace("\"Pop\"", "\"P\xC3\x28p\""),
        QByteArray(Json(MakeTest(5, 0))).replace("\"classIndex\": 9", "\"classIndex\": 9.5"),
        QByteArray(Json(MakeTest(5, 0))).replace("\"kind\": 1", "\"kind\": 1e300"),
    };
    // Only the first 80 bytes go into the message, as the deeply nested case is 400,000 bytes
    // long.
    for (const QByteArray& bytes : cases) {
        EXPECT_FALSE(TestFromJson(bytes).has_value()) << bytes.left(80).toStdString();
    }
}

TEST(KeptTest, KeepsEveryTestInAFileOfItsOwnAndSkipsForeignFiles) {
    tonarik::testing::TempFolder temp;
    const QString folder = QString::fromStdString(PathToUtf8(temp.Path() / "wyniki"));
    const QDateTime finished(QDate(2026, 12, 15), QTime(10, 20, 5));
    ASSERT_TRUE(SaveKeptTest(folder, MakeTest(5, 1), finished).has_value());
    // A foreign file where the next test of the same second would go.
    temp.WriteFile("wyniki/tonarik-20261215-102005-2.json", "{\"mine\": true}");
    const std::optional<QString> second = SaveKeptTest(folder, MakeTest(5, 2), finished);
    ASSERT_TRUE(second.has_value());
    // The first test took the name without a number and the foreign file holds -2, so the next
    // free name is -3.
    EXPECT_TRUE(second->endsWith(QStringLiteral("tonarik-20261215-102005-3.json")));
    QFile foreign(folder + QStringLiteral("/tonarik-20261215-102005-2.json"));
    ASSERT_TRUE(foreign.open(QIODevice::ReadOnly));
    EXPECT_EQ(foreign.readAll(), QByteArray("{\"mine\": true}")) << "never overwritten";

    const std::vector<StoredTest> tests = ListKeptTests(folder);
    ASSERT_EQ(tests.size(), 2u);
    // Both tests finished in the same second, so the one saved later counts as the newer. The
    // foreign file has a fitting name but is no results file, and is left out.
    EXPECT_EQ(tests[0].test.verdict.heardUpTo, 1) << "newest first";
    EXPECT_EQ(tests[1].test.verdict.heardUpTo, 0);
}

TEST(KeptTest, ReadsFilesOfTheFirstVersionAndMarksClassesNotClaimed) {
    // N = 5, always right but once at 064 kb/s: nothing above is claimed. A
    // file written before "not-claimed" existed reads the same.
    KeptTest slip = MakeTest(5, 10);
    for (TrialRecord& trial : slip.record.trials) {
        if (trial.classIndex == 1 && trial.step == 6) {
            trial.answer = AnswerSame;
            // The mark is worked out again from the trial's kind, so that the record does not
            // contradict itself. Class 1 now has 4 right of 5, which guessing reaches 6 times in
            // 32, too often to show anything; 5 of 5 comes once in 32.
            trial.correct = IsCorrect(trial.kind, trial.answer);
        }
    }
    // The slip was made in the record only. Without summing up again, the rows and verdict would
    // still be those of the test without it.
    const QByteArray written = Json(SummarizeRecord(slip.record));
    const QJsonObject root = QJsonDocument::fromJson(written).object();
    EXPECT_EQ(root.value(QStringLiteral("formatVersion")).toInt(), 8);
    const QJsonArray classes = root.value(QStringLiteral("classes")).toArray();
    EXPECT_EQ(classes[0].toObject().value(QStringLiteral("verdict")).toString(),
              QStringLiteral("heard"));
    EXPECT_EQ(classes[1].toObject().value(QStringLiteral("verdict")).toString(),
              QStringLiteral("not-shown"));
    // This class has 5 right of 5 and would be heard by itself; it is not claimed because the
    // class below it was not shown.
    EXPECT_EQ(classes[2].toObject().value(QStringLiteral("verdict")).toString(),
              QStringLiteral("not-claimed"));
    EXPECT_EQ(classes[9].toObject().value(QStringLiteral("verdict")).toString(),
              QStringLiteral("heard"))
        << "FLAC keeps its own verdict";

    const std::optional<KeptTest> old =
        TestFromJson(QByteArray(written).replace("\"formatVersion\": 8", "\"formatVersion\": 1"));
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->verdict.heardUpTo, 0);
    EXPECT_EQ(old->verdict.classes[2].verdict, Verdict::NotClaimed);
}

// Ten programs finishing ten tests in the same second keep ten whole files.
TEST(KeptTest, KeepsEveryTestSavedAtTheSameMoment) {
    tonarik::testing::TempFolder temp;
    const QString folder = QString::fromStdString(PathToUtf8(temp.Path() / "wyniki"));
    const QDateTime finished(QDate(2026, 12, 15), QTime(10, 20, 5));
    // Sized beforehand, so that each thread writes an element of its own and no lock is needed.
    std::vector<std::optional<QString>> saved(10);
    {
        // The threads are joined when this vector goes out of scope, so the block has to end
        // before saved is read.
        std::vector<std::jthread> savers;
        for (std::size_t i = 0; i < saved.size(); ++i) {
            savers.emplace_back([&saved, &folder, &finished, i] {
                // Each thread saves a different test, with i classes right. Equal tests would be
                // found as already kept and share one file.
                saved[i] = SaveKeptTest(folder, MakeTest(10, static_cast<int>(i)), finished);
            });
        }
    }
    QStringList paths;
    for (const auto& path : saved) {
        ASSERT_TRUE(path.has_value());
        paths << *path;
    }
    // Ten paths left after this mean that no two threads were given the same name.
    paths.removeDuplicates();
    EXPECT_EQ(paths.size(), 10);
    EXPECT_EQ(ListKeptTests(folder).size(), 10u) << "every file whole";
    // Hidden files are counted too, since a temporary file may have a name starting with a dot.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 10)
        << "no temporary file left";
}

// One test, one file: kept again (by a program stopped before it let the
// test's in-progress file go), it is found, not written twice; and nothing
// is written that would not read back as the test.
TEST(KeptTest, KeepsATestOnceAndWritesNothingThatWouldNotReadBack) {
    tonarik::testing::TempFolder temp;
    const QString folder = QString::fromStdString(PathToUtf8(temp.Path() / "wyniki"));
    const KeptTest test = MakeTest(5, 2);
    const std::optional<QString> first =
        SaveKeptTest(folder, test, QDateTime(QDate(2026, 12, 15), QTime(10, 20, 5)));
    ASSERT_TRUE(first.has_value());
    // Saved again with a different finishing time, the test gives back the first path: it is
    // recognised by what it holds and not by the name its time would give.
    EXPECT_EQ(SaveKeptTest(folder, test, QDateTime(QDate(2026, 12, 16), QTime(9, 0, 0))), first);
    EXPECT_EQ(ListKeptTests(folder).size(), 1u);

    // A huge but finite time, one just above the limit, and infinity, for which JSON has no
    // number.
    for (const double seconds :
         {1.8e305, MaxAnswerSeconds + 1.0, std::numeric_limits<double>::infinity()}) {
        TestRecord record = MakeTest(5, 1).record;
        record.trials[3].answerSeconds = seconds;
        EXPECT_FALSE(SaveKeptTest(folder, SummarizeRecord(record), QDateTime::currentDateTime()))
            << seconds;
    }
    // Still the one file from above, so the refused saves left nothing behind, not even a hidden
    // file.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Full disks, FIFOs and links to devices are brought about only on POSIX.
#ifndef _WIN32
// A disk that fills part-way: the file may not stay behind cut short.
TEST(KeptTest, LeavesNoFileWhenTheDiskFillsPartWay) {
    tonarik::testing::TempFolder temp;
    const QString folder = QString::fromStdString(PathToUtf8(temp.Path() / "wyniki"));
    const KeptTest test = MakeTest(10, 3);
    // The text has to be longer than the limit below, or it would fit and the write would not fail
    // part-way.
    ASSERT_GT(Json(test).size(), 8192);
    {
        // The limit holds until the end of the block, so the save after it has room again.
        const tonarik::testing::FileSizeLimit limit(8192);
        EXPECT_FALSE(SaveKeptTest(folder, test, QDateTime::currentDateTime()).has_value());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(SaveKeptTest(folder, test, QDateTime::currentDateTime()).has_value())
        << "with room again";
}

// Anything in the results folder may be a link to a FIFO or a device.
TEST(KeptTest, ListsOnlyRegularFilesAndReadsNoMoreThanAResultsFileHolds) {
    tonarik::testing::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "wyniki";
    const QString qFolder = QString::fromStdString(PathToUtf8(folder));
    const QDateTime finished(QDate(2026, 12, 15), QTime(10, 20, 5));
    ASSERT_TRUE(SaveKeptTest(qFolder, MakeTest(5, 2), finished).has_value());
    // Opening a FIFO to read waits until someone writes to it, so a listing that opened this one
    // would hang. The link made next hides the same FIFO behind an ordinary name.
    ASSERT_TRUE(tonarik::testing::MakeFifo(folder / "tonarik-20261215-102006.json"));
    std::filesystem::create_symlink(folder / "tonarik-20261215-102006.json",
                                    folder / "tonarik-20261215-102007.json");
    // This device never comes to an end, so reading it whole would not finish either.
    std::filesystem::create_symlink("/dev/zero", folder / "tonarik-20261215-102008.json");
    // A name that is not UTF-8 (Latin-2 "ł") still holds a results file.
    std::filesystem::copy_file(folder / "tonarik-20261215-102005.json",
                               folder / std::string("tonarik-20261215-102004-\xB3.json"));

    const std::vector<StoredTest> tests = ListKeptTests(qFolder);
    // The saved test and its copy, newest first; the FIFO and both links are passed over although
    // their names fit. The copy yields the same heardUpTo, so it was opened and read in spite of
    // its name.
    ASSERT_EQ(tests.size(), 2u);
    EXPECT_TRUE(tests[0].path.endsWith(QStringLiteral("tonarik-20261215-102005.json")));
    EXPECT_EQ(tests[1].test.verdict.heardUpTo, 1);
}

#endif

}  // namespace
}  // namespace tonarik::app
