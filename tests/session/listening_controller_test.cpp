// The test runs itself: from START to its kept file the controller draws,
// plays and moves on, with nothing but its actions and signals between it
// and whoever shows it.

#include "session/listening_controller.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/quality_classes.h"
#include "engine/trial_kinds.h"
#include "results/kept_test.h"
#include "samples/utf8_path.h"
#include "study/set_hashes.h"
#include "tests/session/session_fixture.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_folder.h"

namespace tonarik::session::testing {
namespace {

// What the controller said, in order.
struct Heard {
    std::vector<std::string> said;
    std::vector<std::string> trialSets;
    std::optional<KeepResult> finished;
    std::optional<StartRefusal> refused;
    std::optional<TrialStart::Result> stalled;
};

// A controller over two sets ("Pop", "Jazz") on a capture faster than real
// time, everything it says written down.
struct ControllerOver {
    explicit ControllerOver(const std::filesystem::path& folder, QSettings* choices = nullptr)
        : events(engine), random(2026) {
        tonarik::testing::CaptureSoundTo(folder / "sound.raw");
        EXPECT_EQ(engine.Init(), audio::AudioEngine::InitResult::Device);
        controller = std::make_unique<ListeningController>(
            ListeningController::Services{{folder / "Sample"},
                                          folder / "dopasowanie.json",
                                          &events,
                                          &random,
                                          {ResultsFolder(folder), InProgressFolder(folder)},
                                          "1.0.0.11",
                                          choices});
        Listen();
    }

    void Listen() {
        ListeningController& c = *controller;
        QObject::connect(&c, &ListeningController::TestBegun,
                         [this] { heard.said.push_back("begun"); });
        QObject::connect(&c, &ListeningController::TrialStarted,
                         [this](const TrialShown& trial) { heard.trialSets.push_back(trial.set); });
        QObject::connect(&c, &ListeningController::SetSetAside, [this](const SetAside& aside) {
            heard.said.push_back("set aside " + aside.set + " " + aside.file);
        });
        QObject::connect(&c, &ListeningController::SetsKeptOut,
                         [this](const std::vector<SetExclusion>& sets) {
                             for (const SetExclusion& set : sets) {
                                 heard.said.push_back("kept out " + set.set);
                             }
                         });
        QObject::connect(&c, &ListeningController::StartRefused,
                         [this](const StartRefusal& refusal) { heard.refused = refusal; });
        QObject::connect(&c, &ListeningController::Stalled,
                         [this](TrialStart::Result why) { heard.stalled = why; });
        QObject::connect(&c, &ListeningController::Finished,
                         [this](const KeepResult& kept) { heard.finished = kept; });
    }

    // Loads the catalogue and waits for the sets' measuring.
    void Load() {
        ASSERT_EQ(controller->LoadCatalogue(), CatalogueLoad::Loaded);
        controller->MeasureSets();
        ASSERT_TRUE(Until([this] { return !controller->SetChecks().Measuring(); }));
    }

    // Processes events until `done`; false after 60 s.
    static bool Until(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 60000) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    // Answers each trial as `answer` says, when it takes an answer, until
    // the test ends (finished or stalled) or `answers` were given.
    int AnswerTrials(const std::function<int(const TestSession&)>& answer, int answers = 1000) {
        const TestSession& trial = controller->Trial();
        int given = 0;
        while (given < answers && !heard.finished && !heard.stalled) {
            if (!Until([&] {
                    return trial.Phase() == TrialPhase::AwaitingAnswer ||
                           trial.Phase() == TrialPhase::Comparing || heard.finished ||
                           heard.stalled;
                })) {
                ADD_FAILURE() << "no trial came to its answer after " << given;
                break;
            }
            if (heard.finished || heard.stalled) {
                break;
            }
            EXPECT_TRUE(controller->Answer(answer(trial)));
            ++given;
        }
        return given;
    }

    audio::AudioEngine engine;
    audio::EngineEvents events;
    RandomGenerator random;
    std::unique_ptr<ListeningController> controller;
    Heard heard;
};

// Two sets ("Pop", "Jazz") whose files all hold the same music, so the
// measuring lines every one of them up.
void MakeMatchedSamples(const std::filesystem::path& folder) {
    const std::filesystem::path samples = folder / "Sample";
    const std::vector<float> music = tonarik::testing::MakeSignal(2 * 44100, 2, 44100, 330.0, 7);
    for (const char* set : {"Pop", "Jazz"}) {
        std::filesystem::create_directories(samples / set);
        for (std::string_view file : ClassFiles) {
            tonarik::testing::WriteSound(samples / set / std::string(file),
                                         SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, music);
        }
    }
    std::ofstream(samples / "config.ini") << "[SampleFolder]\nPop\nJazz\n";
}

int Right(const TestSession& trial) {
    return CorrectAnswer(trial.TrialKind());
}

QStringList FilesIn(const QString& folder, const QString& pattern) {
    return QDir(folder).entryList({pattern}, QDir::Files);
}

// A study's test draws only from the study's sets, keeps who took which
// study, and cannot be taken with files other than the study's.
TEST(ListeningController, TakesAStudysTestWithItsOwnSetsAndOnlyWithItsFiles) {
    tonarik::testing::TempFolder folder;
    MakeMatchedSamples(folder.Path());
    SampleCatalogue catalogue(folder.Path() / "Sample");
    ASSERT_EQ(catalogue.LoadSampleConfig(), CatalogueLoad::Loaded);
    std::string missing;
    const std::optional<HashedSet> jazz = study::HashSet(catalogue, "Jazz", Codec::Mp3, missing);
    ASSERT_TRUE(jazz.has_value()) << missing;
    TestSettings settings = SmallTest;
    settings.study =
        TestStudy{"0b6f5c3e-4a57-4b63-9c1e-7d0f2a3b4c5d", "Jazz czy nie", "Ola", {*jazz}};

    ControllerOver over(folder.Path());
    over.Load();
    over.controller->Start(settings, QDateTime::currentDateTime());
    EXPECT_EQ(over.AnswerTrials(Right, 4), 4);
    // Left and taken up again: still the study's test.
    over.controller->Interrupt();
    TakenTests taken = over.controller->TakeWaitingTests();
    ASSERT_EQ(taken.tests.size(), 1U);
    EXPECT_EQ(taken.tests[0].test.record.study, settings.study);
    over.controller->TakeUp(std::move(taken.tests[0].file), std::move(taken.tests[0].test));
    over.AnswerTrials(Right);
    ASSERT_TRUE(over.heard.finished.has_value());
    EXPECT_EQ(std::set<std::string>(over.heard.trialSets.begin(), over.heard.trialSets.end()),
              std::set<std::string>{"Jazz"});
    ASSERT_TRUE(over.heard.finished->path.has_value());
    const std::optional<StoredTest> kept =
        ReadKeptTest(PathFromUtf8(over.heard.finished->path->toStdString()));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->test.record.study, settings.study);
    EXPECT_EQ(kept->test.record.trials.size(), 30U);

    // A listener whose Jazz was encoded otherwise cannot take it.
    tonarik::testing::WriteSound(folder.Path() / "Sample" / "Jazz" / "096.mp3",
                                 SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2,
                                 tonarik::testing::MakeSignal(2 * 44100, 2, 44100, 330.0, 8));
    over.heard = {};
    over.controller->Start(settings, QDateTime::currentDateTime());
    ASSERT_TRUE(ControllerOver::Until([&over] { return over.heard.refused.has_value(); }));
    EXPECT_EQ(over.heard.refused->why, StartRefusal::Why::StudyFilesDiffer);
    EXPECT_EQ(over.heard.refused->studyFile, "Jazz/096.mp3");
    EXPECT_FALSE(over.controller->Trial().Active());
}

TEST(ListeningController, TakesEachWayOfTestingFromStartToItsKeptFileByItself) {
    struct Case {
        const char* name;
        TestSettings settings;
        int trials;  // answered before the end
    };
    TestSettings fixed = SmallTest;
    TestSettings search = SmallTest;
    search.thresholdSearch = true;
    search.trialsPerClass = 5;  // the fewest a search can show anything with
    TestSettings free = SmallTest;
    free.freeSwitching = true;
    for (const Case& test :
         {Case{"fixed", fixed, 30}, Case{"search", search, -1}, Case{"free", free, 30}}) {
        SCOPED_TRACE(test.name);
        tonarik::testing::TempFolder folder;
        MakeMatchedSamples(folder.Path());
        ControllerOver over(folder.Path());
        over.Load();
        over.controller->Start(test.settings, QDateTime::currentDateTime());
        const int answered = over.AnswerTrials(Right);

        ASSERT_TRUE(over.heard.finished.has_value());
        ASSERT_TRUE(over.heard.finished->path.has_value()) << "kept";
        EXPECT_TRUE(QFile::exists(*over.heard.finished->path));
        if (test.trials > 0) {
            EXPECT_EQ(answered, test.trials);
        } else {
            EXPECT_GT(answered, 0);  // a search ends when it knows
        }
        EXPECT_EQ(over.heard.said, std::vector<std::string>{"begun"});
        EXPECT_EQ(static_cast<int>(over.heard.trialSets.size()), answered)
            << "each trial said as it starts";
        EXPECT_EQ(static_cast<int>(over.heard.finished->test.record.trials.size()), answered);
        EXPECT_TRUE(FilesIn(InProgressFolder(folder.Path()), QStringLiteral("*")).isEmpty())
            << "nothing left in progress";
    }
}

// A set holds one codec's ladder or several; a test of a codec draws only
// the sets that hold its whole ladder, without a word of the others, and is
// kept as that codec's test.
TEST(ListeningController, TestsEachCodecWithTheSetsThatHoldItsWholeLadder) {
    tonarik::testing::TempFolder folder;
    const std::filesystem::path samples = folder.Path() / "Sample";
    const std::vector<float> music = tonarik::testing::MakeSignal(2 * 44100, 2, 44100, 330.0, 7);
    const auto write = [&](const char* set, Codec codec) {
        std::filesystem::create_directories(samples / set);
        tonarik::testing::WriteSound(samples / set / "wav.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                     44100, 2, music);
        for (int i = 0; i < ClassCountOf(codec); ++i) {
            // Any file the decoder reads as this music will do.
            tonarik::testing::WriteSound(samples / set / ClassFileOf(codec, i),
                                         SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, music);
        }
    };
    write("Pop", Codec::Mp3);
    write("Koncert", Codec::Opus);
    // What the maker keeps of a set it made: here, of the Opus set alone.
    std::ofstream(samples / "Koncert" / "set.ini")
        << "[Set]\r\nSourceRate=44100\r\nSourceChannels=2\r\nMade=2026-12-16T04:10:00Z\r\n"
           "Shipped=0\r\nEncoder_opus=libopusenc 0.2.1\r\n";
    std::ofstream(samples / "config.ini") << "[SampleFolder]\nPop\nKoncert\n";

    for (const auto& [testCodec, set] :
         {std::pair{Codec::Mp3, "Pop"}, std::pair{Codec::Opus, "Koncert"}}) {
        // A plain variable for the lambdas below: clang 14 lets none of
        // them capture a structured binding.
        const Codec codec = testCodec;
        const std::string name(LadderOf(codec).name);
        ControllerOver over(folder.Path());
        over.Load();
        EXPECT_EQ(over.controller->OfferCodecs(), (std::vector<Codec>{Codec::Mp3, Codec::Opus}));
        TestSettings settings = SmallTest;
        settings.codec = codec;
        over.controller->Start(settings, QDateTime::currentDateTime());
        const int answered = over.AnswerTrials(Right);
        ASSERT_TRUE(over.heard.finished.has_value()) << name;
        EXPECT_EQ(answered, SmallTest.trialsPerClass * ClassCountOf(codec)) << name;
        EXPECT_EQ(over.heard.said, std::vector<std::string>{"begun"}) << name;
        EXPECT_EQ(std::set<std::string>(over.heard.trialSets.begin(), over.heard.trialSets.end()),
                  std::set<std::string>{set})
            << name;
        ASSERT_TRUE(over.heard.finished->path.has_value()) << name;
        const std::optional<KeptTest> read = [&] {
            QFile kept(*over.heard.finished->path);
            return kept.open(QIODevice::ReadOnly) ? TestFromJson(kept.readAll()) : std::nullopt;
        }();
        ASSERT_TRUE(read.has_value()) << name;
        EXPECT_EQ(read->record.codec, codec);
        const auto ofTheTest = [&](const std::string& file) {
            return file == "wav.wav" || file == "FLAC.flac" ||
                   file.ends_with(LadderOf(codec).extension);
        };
        for (const TrialRecord& trial : read->record.trials) {
            EXPECT_TRUE(ofTheTest(trial.slotA) && ofTheTest(trial.slotB))
                << name << ": " << trial.slotA << " " << trial.slotB;
        }
        // Each class's files' mean rate, measured over the excerpt (these
        // are 2 s of 16-bit stereo: CD's 1411.2 kb/s and a header).
        ASSERT_EQ(read->record.meanKilobits.size(),
                  static_cast<std::size_t>(LossyClassCountOf(codec)))
            << name;
        const double expected =
            static_cast<double>(std::filesystem::file_size(samples / set / ClassFileOf(codec, 0))) *
            8.0 / 2.0 / 1000.0;
        ASSERT_TRUE(read->record.meanKilobits[0].has_value()) << name;
        // The encoder, where the set's maker said it; a hand-made set says none.
        EXPECT_EQ(read->record.encoder, codec == Codec::Opus
                                            ? std::optional<std::string>("libopusenc 0.2.1")
                                            : std::nullopt)
            << name;
        EXPECT_NEAR(*read->record.meanKilobits[0], expected, 0.05) << name;
    }
}

// An unreadable set is set aside once as it is drawn; with every set kept
// out, or the chosen one unreadable, nothing begins and nothing is held.
TEST(ListeningController, KeepsOutTheSetsItCannotPlayAndSaysWhyWhenNoneIsLeft) {
    struct Case {
        const char* name;
        std::vector<std::string> broken;    // sets whose wav.wav is emptied
        std::optional<std::string> chosen;  // the test's one recording
        std::optional<StartRefusal::Why> refused;
    };
    for (const Case& test : {
             Case{"one of all unreadable", {"Jazz"}, std::nullopt, std::nullopt},
             Case{"all unreadable", {"Jazz", "Pop"}, std::nullopt, StartRefusal::Why::NoSetUsable},
             Case{"the chosen unreadable", {"Pop"}, "Pop", StartRefusal::Why::ChosenUnreadable},
         }) {
        SCOPED_TRACE(test.name);
        tonarik::testing::TempFolder folder;
        MakeMatchedSamples(folder.Path());
        for (const std::string& set : test.broken) {
            std::filesystem::resize_file(folder.Path() / "Sample" / set / "wav.wav", 0);
        }
        ControllerOver over(folder.Path());
        over.Load();
        TestSettings settings = SmallTest;
        settings.recording = test.chosen;
        over.controller->Start(settings, QDateTime::currentDateTime());
        if (test.refused) {
            ASSERT_TRUE(over.heard.refused.has_value());
            EXPECT_EQ(over.heard.refused->why, *test.refused);
            ASSERT_EQ(over.heard.refused->sets.size(), test.broken.size());
            EXPECT_EQ(over.heard.refused->sets[0].unreadableFile, "wav.wav");
            EXPECT_FALSE(over.controller->Trial().Active());
            EXPECT_TRUE(over.heard.said.empty()) << "not begun";
            EXPECT_TRUE(FilesIn(InProgressFolder(folder.Path()), QStringLiteral("*")).isEmpty())
                << "nothing held";
            continue;
        }
        over.AnswerTrials(Right);
        ASSERT_TRUE(over.heard.finished.has_value());
        EXPECT_EQ(over.heard.said, (std::vector<std::string>{"begun", "set aside Jazz wav.wav"}))
            << "said once, as it was first drawn";
        for (const TrialRecord& trial : over.heard.finished->test.record.trials) {
            EXPECT_EQ(trial.set, "Pop");
        }
    }
}

// Interrupted at any step, the test waits in its in-progress file; taken up,
// it goes on from its next trial to its end; and a file gone under a drawn
// trial stalls the test, said once.
TEST(ListeningController, GoesOnWithAnInterruptedTestAndStallsWhenItsFilesGo) {
    tonarik::testing::TempFolder folder;
    MakeMatchedSamples(folder.Path());
    {
        ControllerOver over(folder.Path());
        over.Load();
        over.controller->Start(SmallTest, QDateTime::currentDateTime());
        EXPECT_EQ(over.AnswerTrials(Right, 4), 4);
        EXPECT_TRUE(over.controller->UnderWay());
        over.controller->Interrupt();
        EXPECT_FALSE(over.controller->Trial().Active());
        EXPECT_FALSE(over.heard.finished.has_value());
    }
    ASSERT_EQ(FilesIn(InProgressFolder(folder.Path()), QStringLiteral("*.jsonl")).size(), 1);

    {
        ControllerOver again(folder.Path());
        again.Load();
        TakenTests taken = InProgressFile::TakeUnheld(InProgressFolder(folder.Path()));
        ASSERT_EQ(taken.tests.size(), 1u);
        again.controller->TakeUp(std::move(taken.tests[0].file), std::move(taken.tests[0].test));
        EXPECT_EQ(again.heard.said, std::vector<std::string>{"begun"});
        EXPECT_EQ(again.AnswerTrials(Right), 26) << "the rest of its 30 trials";
        ASSERT_TRUE(again.heard.finished.has_value());
        EXPECT_EQ(again.heard.finished->test.record.trials.size(), 30u);
    }

    // Every file of one class gone: the next trial of that class stalls.
    ControllerOver stalling(folder.Path());
    stalling.Load();
    for (const char* set : {"Pop", "Jazz"}) {
        std::filesystem::remove(folder.Path() / "Sample" / set / "FLAC.flac");
    }
    stalling.controller->Start(SmallTest, QDateTime::currentDateTime());
    stalling.AnswerTrials(Right);
    ASSERT_TRUE(stalling.heard.stalled.has_value());
    EXPECT_EQ(*stalling.heard.stalled, TrialStart::Result::NoUsableSet);
    EXPECT_FALSE(stalling.heard.finished.has_value());
    EXPECT_FALSE(stalling.controller->Answer(AnswerSame)) << "no answer to a stalled trial";
}

// The settings' limits are the controller's: what no test may be kept with
// never begins. The choices it remembers outlive the run, and the output
// stays as it is while a test plays.
TEST(ListeningController, BeginsOnlyWithinTheLimitsAndKeepsTheOutputThroughATest) {
    struct Limit {
        const char* name;
        std::function<void(TestSettings&)> change;
        bool begins;
    };
    for (const Limit& limit : {
             Limit{"the fewest trials", [](TestSettings& s) { s.trialsPerClass = 3; }, true},
             Limit{"too few trials", [](TestSettings& s) { s.trialsPerClass = 2; }, false},
             Limit{"too many trials", [](TestSettings& s) { s.trialsPerClass = 101; }, false},
             Limit{"the longest sound", [](TestSettings& s) { s.playSeconds = 20; }, true},
             Limit{"no sound", [](TestSettings& s) { s.playSeconds = 0; }, false},
             Limit{"too long a sound", [](TestSettings& s) { s.playSeconds = 21; }, false},
             Limit{"a nameless recording", [](TestSettings& s) { s.recording = ""; }, false},
         }) {
        SCOPED_TRACE(limit.name);
        TestSettings settings = SmallTest;
        limit.change(settings);
        EXPECT_EQ(WithinLimits(settings), limit.begins);
    }

    tonarik::testing::TempFolder folder;
    MakeMatchedSamples(folder.Path());
    const QString record = QString::fromStdString(PathToUtf8(folder.Path() / "record.ini"));
    {
        QSettings store(record, QSettings::IniFormat);
        RememberedChoices choices(&store);
        choices.RememberRecording("Pop");
        choices.RememberOutput("Słuchawki");
    }
    QSettings store(record, QSettings::IniFormat);
    ControllerOver over(folder.Path(), &store);
    over.Load();
    EXPECT_EQ(over.controller->Choices().Recording(), "Pop") << "kept between runs";
    over.controller->Choices().RecordingRenamed("Jazz", std::nullopt);
    EXPECT_EQ(over.controller->Choices().Recording(), "Pop") << "another set's change";
    over.controller->Choices().RecordingRenamed("Pop", "Pop 2");
    EXPECT_EQ(over.controller->Choices().Recording(), "Pop 2");
    over.controller->Choices().RecordingRenamed("Pop 2", std::nullopt);
    EXPECT_EQ(over.controller->Choices().Recording(), std::nullopt) << "removed: every recording";

    // A device not there now: the default plays, and the choice stays.
    const OutputOpened opened = over.controller->OpenOutput();
    EXPECT_TRUE(opened.device);
    EXPECT_EQ(opened.missing, "Słuchawki");
    EXPECT_EQ(opened.chosen, std::nullopt);
    EXPECT_EQ(over.controller->Choices().Output(), "Słuchawki");

    TestSettings tooFew = SmallTest;
    tooFew.trialsPerClass = 2;
    EXPECT_FALSE(over.controller->Start(tooFew, QDateTime::currentDateTime()));
    EXPECT_FALSE(over.controller->Trial().Active());
    ASSERT_TRUE(over.controller->Start(SmallTest, QDateTime::currentDateTime()));
    EXPECT_FALSE(over.controller->Start(SmallTest, QDateTime::currentDateTime()))
        << "one test at a time";
    EXPECT_EQ(over.controller->ChangeOutput(std::nullopt), std::nullopt) << "refused in a test";
    EXPECT_EQ(over.controller->Choices().Output(), "Słuchawki") << "nothing changed";
    over.controller->Interrupt();
    const std::optional<OutputOpened> changed = over.controller->ChangeOutput(std::nullopt);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->missing, std::nullopt);
    EXPECT_EQ(over.controller->Choices().Output(), std::nullopt);
}

// At start-up a test left unfinished needs a question only when there is
// something to decide: one kept already is let go, one answered to its end
// is kept as finished; an offered one is kept as interrupted or discarded as
// the listener says.
TEST(ListeningController, SettlesTheTestsLeftUnfinishedAndKeepsOrDiscardsThemAsAsked) {
    tonarik::testing::TempFolder folder;
    MakeMatchedSamples(folder.Path());
    const std::filesystem::path results = folder.Path() / "wyniki";
    const auto inProgress = [&] {
        return FilesIn(InProgressFolder(folder.Path()), QStringLiteral("*.jsonl"));
    };
    {
        // Answered to its end while nothing could be kept: a file stands
        // where the results folder would be.
        std::ofstream(results) << "nie folder";
        ControllerOver over(folder.Path());
        over.Load();
        over.controller->Start(SmallTest, QDateTime::currentDateTime());
        EXPECT_EQ(over.AnswerTrials(Right), 30);
        ASSERT_TRUE(over.heard.finished.has_value());
        EXPECT_FALSE(over.heard.finished->path.has_value());
    }
    ASSERT_EQ(inProgress().size(), 1);
    std::filesystem::remove(results);
    const std::filesystem::path left =
        folder.Path() / "w-toku" / PathFromUtf8(inProgress()[0].toStdString());
    const std::filesystem::path copy = folder.Path() / "kopia.jsonl";
    std::filesystem::copy_file(left, copy);

    ControllerOver over(folder.Path());
    over.Load();
    {
        TakenTests taken = over.controller->TakeWaitingTests();
        ASSERT_EQ(taken.tests.size(), 1u);
        const WaitingSettled settled = over.controller->Settle(taken.tests[0]);
        EXPECT_EQ(settled.outcome, WaitingSettled::Outcome::KeptAsFinished);
        ASSERT_TRUE(settled.path.has_value());
        EXPECT_TRUE(QFile::exists(*settled.path));
    }
    EXPECT_TRUE(inProgress().isEmpty());
    // Its program kept it and stopped before letting the file go.
    std::filesystem::copy_file(copy, left);
    {
        TakenTests taken = over.controller->TakeWaitingTests();
        ASSERT_EQ(taken.tests.size(), 1u);
        EXPECT_EQ(over.controller->Settle(taken.tests[0]).outcome,
                  WaitingSettled::Outcome::AlreadyKept);
    }
    EXPECT_TRUE(inProgress().isEmpty());
    EXPECT_EQ(FilesIn(ResultsFolder(folder.Path()), QStringLiteral("*.json")).size(), 1)
        << "kept once";

    // Left after 4 answers: offered, then kept as interrupted or discarded.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "discarded");
        over.heard = {};
        over.controller->Start(SmallTest, QDateTime::currentDateTime());
        EXPECT_EQ(over.AnswerTrials(Right, 4), 4);
        over.controller->Interrupt();
        TakenTests taken = over.controller->TakeWaitingTests();
        ASSERT_EQ(taken.tests.size(), 1u);
        ASSERT_EQ(over.controller->Settle(taken.tests[0]).outcome,
                  WaitingSettled::Outcome::ToOffer);
        const qsizetype keptBefore =
            FilesIn(ResultsFolder(folder.Path()), QStringLiteral("*.json")).size();
        if (keep) {
            const std::optional<QString> path = over.controller->KeepAsInterrupted(taken.tests[0]);
            ASSERT_TRUE(path.has_value());
            EXPECT_TRUE(QFile::exists(*path));
        } else {
            // Kept as evidence among the discarded, never as a result.
            const std::optional<QString> path = over.controller->Discard(taken.tests[0]);
            ASSERT_TRUE(path.has_value());
            const std::optional<StoredTest> discarded =
                ReadKeptTest(PathFromUtf8(path->toStdString()));
            ASSERT_TRUE(discarded.has_value());
            EXPECT_TRUE(discarded->test.record.discarded);
            EXPECT_EQ(discarded->test.record.trials.size(), 4U);
            EXPECT_EQ(QFileInfo(*path).absolutePath(),
                      QFileInfo(DiscardedFolder(ResultsFolder(folder.Path()))).absoluteFilePath());
        }
        EXPECT_TRUE(inProgress().isEmpty());
        EXPECT_EQ(FilesIn(ResultsFolder(folder.Path()), QStringLiteral("*.json")).size(),
                  keptBefore + (keep ? 1 : 0));
    }
}

// Left at any moment, a test keeps exactly what was answered: nothing while
// it waited for the sets' measuring or before its first answer, every
// answer given while a trial sounds or compares.
TEST(ListeningController, LeftAtAnyMomentKeepsWhatWasAnsweredAndNothingElse) {
    struct Case {
        const char* name;
        bool free;
        int answers;             // given before leaving
        bool beforeMeasured;     // left while START waits for the measuring
        std::size_t inProgress;  // in-progress files left
    };
    for (const Case& c : {
             Case{"waiting for the sets", false, 0, true, 0},
             Case{"as the first trial plays", false, 0, false, 0},
             Case{"as the third trial plays", false, 2, false, 1},
             Case{"comparing the second trial", true, 1, false, 1},
         }) {
        SCOPED_TRACE(c.name);
        tonarik::testing::TempFolder folder;
        MakeMatchedSamples(folder.Path());
        ControllerOver over(folder.Path());
        bool waited = false;
        QObject::connect(over.controller.get(), &ListeningController::WaitingForSets,
                         [&] { waited = true; });
        TestSettings settings = SmallTest;
        settings.freeSwitching = c.free;
        if (c.beforeMeasured) {
            ASSERT_EQ(over.controller->LoadCatalogue(), CatalogueLoad::Loaded);
            over.controller->MeasureSets();
            ASSERT_TRUE(over.controller->Start(settings, QDateTime::currentDateTime()));
            EXPECT_TRUE(waited);
            over.controller->Interrupt();
            ASSERT_TRUE(
                ControllerOver::Until([&] { return !over.controller->SetChecks().Measuring(); }));
            EXPECT_TRUE(over.heard.said.empty()) << "never begun";
        } else {
            over.Load();
            ASSERT_TRUE(over.controller->Start(settings, QDateTime::currentDateTime()));
            EXPECT_EQ(over.AnswerTrials(Right, c.answers), c.answers);
            const TrialPhase sounding = c.free ? TrialPhase::Comparing : TrialPhase::Playing;
            ASSERT_TRUE(ControllerOver::Until(
                [&] { return over.controller->Trial().Phase() == sounding; }));
            over.controller->Interrupt();
        }
        EXPECT_FALSE(over.controller->Trial().Active());
        EXPECT_FALSE(over.heard.finished.has_value());
        TakenTests taken = over.controller->TakeWaitingTests();
        ASSERT_EQ(taken.tests.size(), c.inProgress);
        if (c.inProgress > 0) {
            EXPECT_EQ(static_cast<int>(taken.tests[0].test.record.trials.size()), c.answers);
        }
    }
}

}  // namespace
}  // namespace tonarik::session::testing
