// The in-progress file: what a test writes down as it goes, read back after
// whatever stopped it.

#include "session/in_progress_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "tests/session/session_fixture.h"
#include "tests/support/temp_folder.h"

namespace tonarik::session::testing {
namespace {

using namespace Qt::StringLiterals;

// Gives a test its own sample folder and real in-progress files to damage. LeaveTestAfter lets a
// session write the file, Bytes and Rewrite read and replace it, and the test then reads it back
// through ReadInProgress or TakeUnheld. The helpers that go through OnlyFile need exactly one
// .jsonl file in the folder.
class InProgressFileTest : public ::testing::Test {
  protected:
    InProgressFileTest() { MakeSamples(folder_.Path()); }

    // A test of N = 3 begun and answered `answers` times, then left.
    void LeaveTestAfter(int answers) {
        // The session lives only inside this function, so on return nothing here holds the file
        // any longer and TakeUnheld can take it.
        SessionOver over(folder_.Path());
        over.session.Begin(SmallTest, "test", Started);
        AnswerRight(over.session, answers);
        over.session.Suspend();
    }
    [[nodiscard]] QString OnlyFile() const {
        const QDir folder(InProgressFolder(folder_.Path()));
        const QStringList names = folder.entryList({QStringLiteral("*.jsonl")}, QDir::Files);
        EXPECT_EQ(names.size(), 1);
        // With no file the path is empty, so the caller's open fails and is reported, where
        // names[0] would read past the end of the list.
        return names.isEmpty() ? QString() : folder.filePath(names[0]);
    }
    [[nodiscard]] QByteArray Bytes() const {
        QFile file(OnlyFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    void Rewrite(const QByteArray& bytes) const {
        // The QFile is closed as it leaves scope, which puts the bytes on disk before the test
        // reads them. A failed ASSERT ends only this helper, not the test that called it.
        QFile file(OnlyFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    tonarik::testing::TempFolder folder_;
};

TEST_F(InProgressFileTest, ReadsTheAnswersUpToTheLastLineWrittenWholeAndInOrder) {
    LeaveTestAfter(4);
    const QByteArray whole = Bytes();
    // Each line ends in a newline, so the split leaves an empty piece at the end: 1 header + 4
    // trials + 1 = 6, and lines[4] is the fourth trial.
    const QList<QByteArray> lines = whole.split('\n');  // header, four trials, ""
    ASSERT_EQ(lines.size(), 6);
    const QByteArray lastTrial = lines[4];
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<std::size_t> trials;
    };
    // A fault in the header costs the whole test, a fault in a trial only that trial here. The
    // repeated fourth line adds nothing, so 4 remain; the fourth line with its score turned round
    // no longer agrees with its kind, so 3 remain. QByteArray::replace changes the array it is
    // called on, hence the copies.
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

TEST_F(InProgressFileTest, KeepsTheMarkOfAMismatchedSetInTheHeaderOnly) {
    {
        SessionOver over(folder_.Path());
        TestSettings settings = SmallTest;
        settings.recording = "Pop";
        over.session.Begin(settings, "test", Started, {{}, MismatchedSet{"064.mp3", 0, 1.0, 0}});
        AnswerRight(over.session, 2);
        over.session.Suspend();
    }
    const QByteArray whole = Bytes();
    const std::optional<InProgressTest> read = ReadInProgress(whole);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->record.mismatch, (MismatchedSet{"064.mp3", 0, 1.0, 0}));
    EXPECT_EQ(whole.count("mismatch"), 1) << "in the header, not in every answer";
    // Without its file name the mark cannot be read, and then the whole test is refused instead of
    // being taken as one without a mismatch.
    EXPECT_FALSE(ReadInProgress(QByteArray(whole).replace("\"file\":\"064.mp3\",", "")));
}

// A test of another codec is written as version 2 with its codec, and read
// back as that codec's test with its answers; an MP3 test stays version 1.
TEST_F(InProgressFileTest, KeepsTheCodecOfATestOfAnotherCodecInItsHeader) {
    for (const char* set : {"Pop", "Jazz"}) {
        const std::filesystem::path folder = folder_.Path() / "Sample" / set;
        // Every Vorbis class gets a file under the name the session looks for, with the bytes of
        // 032.mp3. The test is about names and the header, so the sound in them does not matter.
        for (int i = 0; i < LossyClassCountOf(Codec::Vorbis); ++i) {
            std::filesystem::copy_file(folder / "032.mp3", folder / ClassFileOf(Codec::Vorbis, i));
        }
    }
    {
        SessionOver over(folder_.Path());
        TestSettings settings = SmallTest;
        settings.codec = Codec::Vorbis;
        over.session.Begin(settings, "test", Started);
        AnswerRight(over.session, 4);
        over.session.Suspend();
    }
    const QByteArray whole = Bytes();
    // Compared as a prefix, so format and formatVersion have to stay the first two members of the
    // header, in this order.
    EXPECT_TRUE(whole.startsWith("{\"format\":\"tonarik-w-toku\",\"formatVersion\":2,"))
        << whole.left(60).toStdString();
    const std::optional<InProgressTest> read = ReadInProgress(whole);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->record.codec, Codec::Vorbis);
    ASSERT_EQ(read->record.trials.size(), 4u);
    // SmallTest asks for three trials a class, so trials 0 to 2 belong to class 0 and trial 3
    // opens class 1.
    EXPECT_EQ(read->record.trials[3].classIndex, 1) << "the ladder's second class";
    for (const TrialRecord& trial : read->record.trials) {
        for (const std::string& played : {trial.slotA, trial.slotB}) {
            EXPECT_TRUE(played == "wav.wav" || played.ends_with(".ogg")) << played;
        }
    }

    LeaveTestAfter(1);  // an MP3 test besides: as it always was
    // Two tests now lie in the folder, so OnlyFile would fail. The MP3 one is known by having no
    // codec member, and the count makes sure that the version check inside the loop ran at all.
    int mp3Files = 0;
    for (const QString& name :
         QDir(InProgressFolder(folder_.Path())).entryList({QStringLiteral("*.jsonl")})) {
        QFile file(QDir(InProgressFolder(folder_.Path())).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (!bytes.contains("\"codec\"")) {
            ++mp3Files;
            EXPECT_TRUE(bytes.startsWith("{\"format\":\"tonarik-w-toku\",\"formatVersion\":1,"));
        }
    }
    EXPECT_EQ(mp3Files, 1);
}

TEST_F(InProgressFileTest, GoesOnAfterALineCutShort) {
    LeaveTestAfter(4);
    const QByteArray whole = Bytes();
    // The fifth answer stops in the middle of a member name and has no newline. An answer appended
    // straight after it would join the broken line and be lost with it, which the count of five
    // below would show.
    Rewrite(whole + "{\"trial\":{\"step\":5,\"cla");
    auto unheld = InProgressFile::TakeUnheld(InProgressFolder(folder_.Path())).tests;
    ASSERT_EQ(unheld.size(), 1u);
    SessionOver over(folder_.Path());
    // The file and the test read from it move into the session together, so unheld[0] must not be
    // used after this.
    over.session.Resume(std::move(unheld[0].file), std::move(unheld[0].test), Started);
    AnswerRight(over.session, 1);
    over.session.Suspend();

    const std::optional<InProgressTest> read = ReadInProgress(Bytes());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->record.trials.size(), 5u);
    EXPECT_EQ(read->record.resumed.size(), 1u);
    // Four answers from before and one new make five, and the torn piece must not stand between
    // them: the bytes of the first four come first, unchanged.
    EXPECT_TRUE(Bytes().startsWith(whole)) << "what was written whole stays as it was";
}

// A damaged file is never cut or deleted: what reads is offered, and the
// file as it was is kept aside, untouched, once.
TEST_F(InProgressFileTest, NeverCutsOrDeletesADamagedFileAndOffersWhatReads) {
    LeaveTestAfter(6);
    const QByteArray whole = Bytes();
    const QList<QByteArray> lines = whole.split('\n');  // header, six answers, ""
    ASSERT_EQ(lines.size(), 8);
    // Overwrites the opening brace, so the line is no longer JSON while its length and the other
    // lines stay the same. Index 0 is the header and 1 to 6 are the answers.
    const auto damaged = [&](int line) {
        QList<QByteArray> changed = lines;
        changed[line][0] = '#';
        return changed.join('\n');
    };
    const auto inserted = [&](int at, const QByteArray& line) {
        QList<QByteArray> changed = lines;
        changed.insert(at, line);
        return changed.join('\n');
    };
    QByteArray extremeTime = whole;
    // The old number becomes the value of an extra member x, so the line is still valid JSON and
    // only the time is wrong. 1.8e305 fits a double, but a thousand times that, as in a change to
    // milliseconds, does not.
    extremeTime.replace(lines[6], QByteArray(lines[6]).replace("\"answerSeconds\":",
                                                               "\"answerSeconds\":1.8e305,\"x\":"));
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<std::size_t> offered;  // answers offered; none: no test offered
        int unreadLines;
    };
    const Case cases[] = {
        {"as written", whole, 6, 0},
        {"a byte changed in the header", damaged(0), std::nullopt, 0},
        {"a byte changed in the first answer", damaged(1), std::nullopt, 0},
        {"a byte changed in a middle answer", damaged(4), 3, 3},
        {"the header written twice", whole + lines[0] + '\n', 6, 0},
        {"a middle answer written twice", inserted(4, lines[3]), 6, 0},
        {"an answer time no program writes", extremeTime, 5, 1},
        {"the last line cut short", whole + lines[6].left(30), 6, 1},
    };
    const QString folder = InProgressFolder(folder_.Path());
    const QString name = QFileInfo(OnlyFile()).fileName();
    for (const Case& c : cases) {
        // Starts from an empty folder, since files kept aside by the case before would otherwise
        // be found again.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();

        TakenTests taken = InProgressFile::TakeUnheld(folder);
        const bool readWhole = c.offered && c.unreadLines == 0;
        // The file kept aside is named in one of two places: with the test when one is offered,
        // otherwise in the list of the whole result. The check for an empty list comes first
        // because the number of tests is asserted only afterwards.
        const std::vector<QString> asides =
            readWhole ? std::vector<QString>{}
            : c.offered
                ? std::vector<QString>{taken.tests.empty() ? QString() : taken.tests[0].keptAside}
                : taken.keptAside;
        ASSERT_EQ(taken.tests.size(), c.offered ? 1u : 0u) << c.what;
        if (c.offered) {
            const WaitingTest& waiting = taken.tests[0];
            EXPECT_EQ(waiting.test.record.trials.size(), *c.offered) << c.what;
            EXPECT_EQ(waiting.unreadLines, c.unreadLines) << c.what;
            EXPECT_TRUE(waiting.test.record.output.has_value())
                << c.what << ": no line reads as played through no device";
        }
        if (readWhole) {
            EXPECT_EQ(Bytes(), c.bytes) << c.what << ": the file is as it was";
            EXPECT_TRUE(taken.keptAside.empty()) << c.what;
            continue;
        }
        // Kept aside exactly as it was, named once.
        ASSERT_EQ(asides.size(), 1u) << c.what;
        QFile aside(asides[0]);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(aside.readAll(), c.bytes) << c.what;
        if (c.offered) {
            // The test goes on in a new file of what could be read.
            const std::optional<InProgressTest> goesOn = ReadInProgress(Bytes());
            // Bytes finds a single .jsonl file, so the copy kept aside is not among those, and the
            // new file alone must give the same count, such as 3 for the damaged middle answer.
            ASSERT_TRUE(goesOn.has_value()) << c.what;
            EXPECT_EQ(goesOn->record.trials.size(), *c.offered) << c.what;
        } else {
            EXPECT_TRUE(QDir(folder).entryList({u"*.jsonl"_s}, QDir::Files).isEmpty()) << c.what;
        }
        // Lets go of the files the first result still holds. Otherwise the second call would pass
        // over them as held, and its empty list would prove nothing.
        taken = {};
        EXPECT_TRUE(InProgressFile::TakeUnheld(folder).keptAside.empty())
            << c.what << ": said once";
    }
}

// A file grown past any test's size is moved aside and said, as a damaged
// one; a newer version's test is said and left for that version.
TEST_F(InProgressFileTest, SaysWhatItCannotReadAndMovesOnlyWhatIsDamaged) {
    LeaveTestAfter(2);
    const QByteArray whole = Bytes();
    const QByteArray header = whole.left(whole.indexOf('\n'));
    // Starts at the newline that header leaves out, so header + answers gives the file back
    // exactly and a case can change the header alone.
    const QByteArray answers = whole.mid(whole.indexOf('\n'));
    QByteArray grown = whole;
    // Doubling passes 16 MiB in few steps and ends at 32 MiB at most, as the last size doubled was
    // no more than 16. It needs a file that is not empty, or the loop would never end.
    while (grown.size() <= 16 * 1024 * 1024) {
        grown += grown;
    }
    struct Case {
        const char* what;
        QByteArray bytes;
        bool movedAside;  // else left as it is
        // A pointer to member picks the list in which the case must be named, so one loop can
        // check both tooLargeKeptAside and newer.
        std::vector<QString> TakenTests::*said;
    };
    // The quoted "format" does not match "formatVersion", so the new member goes in once, before
    // the first key. The unknown codec comes with version 2, as tests with a codec are written, so
    // the name alone makes it newer.
    const Case cases[] = {
        {"grown past 16 MiB", grown, true, &TakenTests::tooLargeKeptAside},
        {"a later format", QByteArray(whole).replace("\"formatVersion\":1", "\"formatVersion\":4"),
         false, &TakenTests::newer},
        {"a codec it does not know",
         QByteArray(header)
                 .replace("\"formatVersion\":1", "\"formatVersion\":2")
                 .replace("\"format\"", "\"codec\":{\"name\":\"wma\"},\"format\"") +
             answers,
         false, &TakenTests::newer},
        {"a way of presenting it does not know",
         QByteArray(header).replace("\"format\"", "\"presentation\":\"mushra\",\"format\"") +
             answers,
         false, &TakenTests::newer},
    };
    const QString folder = InProgressFolder(folder_.Path());
    // Asked for before the loop, because the folder is emptied for each case and OnlyFile would
    // then find nothing.
    const QString path = OnlyFile();
    for (const Case& c : cases) {
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();

        TakenTests taken = InProgressFile::TakeUnheld(folder);
        EXPECT_TRUE(taken.tests.empty()) << c.what;
        ASSERT_EQ((taken.*c.said).size(), 1u) << c.what;
        const QString now = (taken.*c.said)[0];
        // Both paths are brought to forward slashes first; on Windows the same file could
        // otherwise look moved only because of its separators.
        EXPECT_EQ(QDir::fromNativeSeparators(now) != QDir::fromNativeSeparators(path), c.movedAside)
            << c.what;
        EXPECT_EQ(QFileInfo::exists(path), !c.movedAside) << c.what;
        QFile kept(now);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(kept.readAll(), c.bytes) << c.what << ": as it was";
        EXPECT_TRUE(taken.keptAside.empty()) << c.what << ": not said to be without answers";
    }
}

TEST_F(InProgressFileTest, RemovesATestWithoutAnswersAndLeavesForeignFilesAlone) {
    LeaveTestAfter(1);
    // The + 1 keeps the newline, so this is a whole header with its one answer gone, not a line
    // cut short. Nothing is lost by deleting such a file, unlike one whose first answer is there
    // but damaged, which is kept aside.
    const QByteArray header = Bytes().left(Bytes().indexOf('\n') + 1);
    Rewrite(header);
    const QString folder = InProgressFolder(folder_.Path());
    QFile foreign(folder + QStringLiteral("/tonarik-obcy.jsonl"));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("not ours\n");
    foreign.close();

    // The foreign file is neither offered nor touched, although it has the same extension and a
    // similar name.
    EXPECT_TRUE(InProgressFile::TakeUnheld(folder).tests.empty());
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
        // The name comes from the recording the test is kept to, as there are no trials yet to
        // take it from.
        EXPECT_EQ(SetsInProgress(folder), std::vector<std::string>{"Jazz"})
            << "held from START, before any answer";
        over.session.Suspend();
        EXPECT_TRUE(SetsInProgress(folder).empty()) << "left before its first answer";
        over.session.Begin(jazzOnly, "test", Started);
        AnswerRight(over.session, 2);
        EXPECT_EQ(SetsInProgress(folder), std::vector<std::string>{"Jazz"});
        over.session.Suspend();
    }
    // The Jazz test suspended above is still in the folder, so Jazz is now named by two files. The
    // exact comparison below wants it once, and the sort is there so that the order in which sets
    // are found does not matter.
    LeaveTestAfter(12);  // every set of the catalogue played
    std::vector<std::string> sets = SetsInProgress(folder);
    std::ranges::sort(sets);
    EXPECT_EQ(sets, (std::vector<std::string>{"Jazz", "Pop"}));
}

}  // namespace
}  // namespace tonarik::session::testing
