// A whole test taken through the window, with a set made by the sample-set
// maker, checked against what the audio output actually played.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <map>

#include "app/settings_page.h"
#include "app/trial_page.h"
#include "engine/quality_classes.h"
#include "engine/trial_kinds.h"
#include "engine/verdict.h"
#include "maker/set_maker.h"
#include "tests/app/window_fixture.h"
#include "tests/support/kept_fixtures.h"
#include "tests/support/maker_steps.h"
#include "tests/support/sound_fixtures.h"

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;
// Both are counts of frames, not samples. With fades of 128 frames at each end, a one-second
// window leaves frames 128 to 43971 to be compared exactly, 43844 in all.
constexpr long Second = 44100;
constexpr long Ramp = 128;

struct PlayedTrial {
    int classIndex = 0;
    int kind = 0;
    int answer = 0;
    // Each entry is the slot, whether its sound went on or off, and the output frame where that
    // happened. A finished trial holds four, in the order A on, A off, B on, B off.
    std::vector<std::tuple<audio::Slot, bool, qint64>> changes;
};

class WholeTestTest : public WindowTest {
  protected:
    void SetUp() override {
        const maker::Pcm16 music = maker::QuantiseTo16Bits(
            tonarik::testing::MakeSignal(3 * Second / 2, 2, 44100, 300.0, 9), false);
        ASSERT_EQ(tonarik::testing::MakeSampleSet({samples_, "Demo"}, music).Error(), "");
        for (const std::string_view file : ClassFiles) {
            // The expectation is what each finished file decodes to, not `music` itself. Whatever
            // encoding changed in a file is then part of the expectation, and the capture can be
            // compared exactly, without a tolerance.
            decoded_[std::string(file)] =
                tonarik::testing::ReadSound(samples_ / "Demo" / std::string(file)).samples;
        }
    }

    // Checks that the capture holds, from `start` on, one second of `file`
    // (untouched between the fades).
    void ExpectPlayed(const std::vector<float>& capture, qint64 start, const std::string& file,
                      int trial) {
        const std::vector<float>& source = decoded_.at(file);
        for (long i = Ramp; i < Second - Ramp; ++i) {
            for (int c = 0; c < 2; ++c) {
                // Samples are interleaved, two to a frame, and `start` is a position in the
                // capture while the source is read from its beginning. With start 1000, i 128 and
                // c 1, capture sample 2257 is compared with source sample 257.
                const auto at = static_cast<std::size_t>((start + i) * 2 + c);
                ASSERT_LT(at, capture.size());
                ASSERT_EQ(capture[at], source[static_cast<std::size_t>(i * 2 + c)])
                    << "trial " << trial << ", " << file << ", frame " << i;
            }
        }
    }

    std::map<std::string, std::vector<float>> decoded_;
};

// The stages depend on their order. A first test is played while its trials are recorded, the
// results page and the saved file are checked against that record, and a second test is run. The
// capture is read only after the window has closed, and the first test's sound is then looked up
// in it.
TEST_F(WholeTestTest, PlaysEveryTrialAsItsKindAsksAndScoresTheAnswers) {
    Tf_MainForm& window = Start();
    // Three trials per class, with one second of sound per slot. The 30 rounds below and the
    // maximum of 3 on each bar follow from these settings.
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    // Starts with one empty entry because the handler below writes to trials.back(), and the first
    // sound changes arrive before any answer is given.
    std::vector<PlayedTrial> trials(1);
    const auto recording = QObject::connect(&Trial(), &session::TestSession::SlotSoundChanged,
                                            [&](audio::Slot slot, bool on, qint64 at) {
                                                trials.back().changes.emplace_back(slot, on, at);
                                            });
    Click("sb_START");
    for (int trial = 0; trial < 30; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "trial " << trial;
        trials.back().classIndex = Trial().Sequence().ClassIndex();
        trials.back().kind = Trial().Sequence().TrialKind();
        // Right in the even classes, wrong in the odd ones.
        const int right = CorrectAnswer(trials.back().kind);
        // Adding 1 modulo 3 gives an answer other than the right one: 0 becomes 1, 1 becomes 2, 2
        // becomes 0. Even classes therefore end at 3 of 3 and odd ones at 0 of 3.
        const int answer = trials.back().classIndex % 2 == 0 ? right : (right + 1) % 3;
        trials.back().answer = answer;
        // The next entry must be in place before the click, or sound changes that the click sets
        // off would be added to the trial just answered.
        trials.emplace_back();
        Named<TrialPage>(window, "ts_Test")->AnswerButton(answer)->click();
    }
    // Thirty answers left 31 entries; the last was opened for a trial that never came.
    trials.pop_back();
    // The handler writes to the local `trials`, and the second test below could otherwise add its
    // own changes to the last entry, which must keep exactly four.
    QObject::disconnect(recording);
    // There is no wait here, so the last click itself must already have brought the window to its
    // results.
    ASSERT_EQ(window.CurrentSituation(), Situation::Results);

    for (int i = 0; i < ClassCount; ++i) {
        const QString number = QString::number(i + 1);
        auto* label = window.findChild<QLabel*>(QStringLiteral("Labelek") + number);
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("Barek") + number);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(label->text().toStdString(), ClassLabel(i));
        EXPECT_EQ(bar->maximum(), 3);
        EXPECT_EQ(bar->value(), i % 2 == 0 ? 3 : 0);
        EXPECT_EQ(bar->format(), i % 2 == 0 ? QStringLiteral("100%") : QStringLiteral("0%"));
        EXPECT_EQ(bar->palette().color(QPalette::Highlight),
                  i % 2 == 0 ? QColor(0, 255, 0) : QColor(255, 0, 0));
    }

    // The finished test is kept, and its file agrees with what was played,
    // clicked and shown.
    const QStringList kept = QDir(QString::fromStdString(results_.string()))
                                 .entryList({QStringLiteral("tonarik-*.json")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile file(QString::fromStdString((results_ / kept[0].toStdString()).string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(saved.value(QStringLiteral("format")).toString(), QStringLiteral("tonarik-wyniki"));
    EXPECT_EQ(saved.value(QStringLiteral("formatVersion")).toInt(), 8);
    EXPECT_EQ(saved.value(QStringLiteral("presentation")).toString(), QStringLiteral("sequence"));
    EXPECT_EQ(saved.value(QStringLiteral("output")).toString(), QStringLiteral("disk"));
    EXPECT_FALSE(saved.value(QStringLiteral("interrupted")).toBool());
    EXPECT_TRUE(saved.value(QStringLiteral("resumed")).toArray().isEmpty());
    EXPECT_EQ(saved.value(QStringLiteral("trialsPerClass")).toInt(), 3);
    EXPECT_EQ(saved.value(QStringLiteral("playSeconds")).toInt(), 1);
    EXPECT_TRUE(saved.value(QStringLiteral("heardUpTo")).isNull());
    const QJsonArray savedTrials = saved.value(QStringLiteral("trials")).toArray();
    ASSERT_EQ(savedTrials.size(), 30);
    for (int t = 0; t < 30; ++t) {
        const QJsonObject trial = savedTrials[t].toObject();
        const PlayedTrial& played = trials[static_cast<std::size_t>(t)];
        // The expected file names are worked out again from the kind and class noted during play,
        // so the saved names are checked against the trial that ran and not against other fields
        // of the same file.
        const SlotFiles files = TrialFiles(played.kind, played.classIndex, Codec::Mp3);
        EXPECT_EQ(trial.value(QStringLiteral("step")).toInt(), t + 1);
        EXPECT_EQ(trial.value(QStringLiteral("classIndex")).toInt(), played.classIndex);
        EXPECT_EQ(trial.value(QStringLiteral("kind")).toInt(), played.kind);
        EXPECT_EQ(trial.value(QStringLiteral("set")).toString(), QStringLiteral("Demo"));
        EXPECT_EQ(trial.value(QStringLiteral("slotA")).toString().toStdString(), files.fileA);
        EXPECT_EQ(trial.value(QStringLiteral("slotB")).toString().toStdString(), files.fileB);
        EXPECT_EQ(trial.value(QStringLiteral("answer")).toString(),
                  played.answer == AnswerA   ? QStringLiteral("A")
                  : played.answer == AnswerB ? QStringLiteral("B")
                                             : QStringLiteral("="));
        EXPECT_EQ(trial.value(QStringLiteral("correct")).toBool(),
                  IsCorrect(played.kind, played.answer));
        EXPECT_GE(trial.value(QStringLiteral("answerSeconds")).toDouble(), 0.0);
    }
    const QJsonArray classes = saved.value(QStringLiteral("classes")).toArray();
    ASSERT_EQ(classes.size(), ClassCount);
    for (int i = 0; i < ClassCount; ++i) {
        const QJsonObject row = classes[i].toObject();
        const auto* bar =
            window.findChild<QProgressBar*>(QStringLiteral("Barek") + QString::number(i + 1));
        EXPECT_EQ(row.value(QStringLiteral("label")).toString().toStdString(), ClassLabel(i));
        EXPECT_EQ(row.value(QStringLiteral("correct")).toInt(), bar->value());
        EXPECT_EQ(row.value(QStringLiteral("trials")).toInt(), bar->maximum());
        EXPECT_EQ(QString::number(row.value(QStringLiteral("percent")).toInt()) + u'%',
                  bar->format());
        EXPECT_DOUBLE_EQ(row.value(QStringLiteral("p")).toDouble(),
                         ChanceOfAtLeast(bar->value(), 3));
        // Even a perfect 3 of 3 gets this verdict, since the note checked below sets the bound at
        // 5 trials.
        EXPECT_EQ(row.value(QStringLiteral("verdict")).toString(),
                  QStringLiteral("too-few-trials"));
        // The page's mark and colour say what the file says.
        const auto* mark =
            window.findChild<QLabel*>(QStringLiteral("Znaczek") + QString::number(i + 1));
        EXPECT_EQ(mark->text().toStdString(),
                  MarkNamed(row.value(QStringLiteral("verdict")).toString().toStdString()));
        EXPECT_EQ(bar->palette().color(QPalette::Highlight),
                  row.value(QStringLiteral("percent")).toInt() >= 50 ? QColor(Qt::green)
                                                                     : QColor(Qt::red));
    }
    EXPECT_NE(window.findChild<QLabel*>(QStringLiteral("lab_Werdykt"))
                  ->text()
                  .indexOf(QStringLiteral("Przy mniej niż 5 próbach")),
              -1);

    // Back, and a second test replaces the whole list.
    Click("sb_Back");
    Click("sb_START");
    // The sliders are not touched again, so 30 rounds also rely on the settings outliving the
    // first test.
    for (int trial = 0; trial < 30; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << "second test, trial " << trial;
        Click("sb_R");
    }
    ASSERT_EQ(window.CurrentSituation(), Situation::Results);
    // findChildren searches the whole tree, so a results list left over from the first test would
    // raise these counts to 2.
    EXPECT_EQ(window.findChildren<QScrollArea*>(QStringLiteral("sbox_Wyniki")).size(), 1);
    EXPECT_EQ(window.findChildren<QWidget*>(QStringLiteral("Panelek1")).size(), 1);
    EXPECT_EQ(QDir(QString::fromStdString(results_.string()))
                  .entryList({QStringLiteral("tonarik-*.json")}, QDir::Files)
                  .size(),
              2)
        << "each test is kept in a file of its own";
    window.close();  // the output stops: the capture is complete

    // Frame numbers from the sound changes index the capture directly: the left sample of frame f
    // is at 2f.
    const std::vector<float> capture =
        tonarik::testing::ReadCapture(capture_, std::get<2>(trials.front().changes.front()));
    for (std::size_t t = 0; t < trials.size(); ++t) {
        const PlayedTrial& trial = trials[t];
        ASSERT_EQ(trial.changes.size(), 4u) << "trial " << t;
        const auto [slotA, onA, startA] = trial.changes[0];
        const auto [slotA2, offA, endA] = trial.changes[1];
        const auto [slotB, onB, startB] = trial.changes[2];
        const auto [slotB2, offB, endB] = trial.changes[3];
        ASSERT_TRUE(slotA == audio::Slot::A && onA && slotA2 == audio::Slot::A && !offA);
        ASSERT_TRUE(slotB == audio::Slot::B && onB && slotB2 == audio::Slot::B && !offB);
        // End frames are exclusive. If slot A starts at frame 1000, it ends at 45100, and after a
        // gap of one second slot B starts at 89200.
        EXPECT_EQ(endA - startA, Second) << "trial " << t;
        EXPECT_EQ(startB - endA, Second) << "trial " << t;
        EXPECT_EQ(endB - startB, Second) << "trial " << t;
        // A fatal check, so a noisy gap stops at its first wrong frame instead of reporting up to
        // 44100 of them.
        for (qint64 i = endA; i < startB; ++i) {
            ASSERT_EQ(capture[static_cast<std::size_t>(i * 2)], 0.0f) << "gap of trial " << t;
        }
        const SlotFiles files = TrialFiles(trial.kind, trial.classIndex, Codec::Mp3);
        ExpectPlayed(capture, startA, files.fileA, static_cast<int>(t));
        ExpectPlayed(capture, startB, files.fileB, static_cast<int>(t));
    }
}

}  // namespace
}  // namespace tonarik::app::testing
