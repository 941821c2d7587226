// The listening check: the loudest second of a set's reference, in both
// ears, then in each ear alone, exactly as the output plays it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <numbers>

#include "app/listening_check_dialog.h"
#include "app/settings_page.h"
#include "maker/listening_passage.h"
#include "tests/app/window_fixture.h"
#include "tests/support/sound_fixtures.h"

namespace tonarik::app::testing {
namespace {

using maker::ForEar;
using maker::LoudestSecond;

// A second of one 16-bit value in the left channel and another in the
// right, among quieter ones.
maker::Pcm16 Steps(const std::vector<std::pair<std::int16_t, std::int16_t>>& tenths) {
    maker::Pcm16 pcm;
    for (const auto& [left, right] : tenths) {
        for (int frame = 0; frame < maker::SetRate / 10; ++frame) {
            pcm.samples.push_back(left);
            pcm.samples.push_back(right);
        }
    }
    return pcm;
}

TEST(ListeningCheck, TakesTheLoudestSecondAndPlaysItToOneEarAsTheMeanOfBoth) {
    // Thirty tenths: quiet, loud from 1.2 s to 2.2 s, quiet again; one loud
    // tenth alone earlier does not win.
    std::vector<std::pair<std::int16_t, std::int16_t>> tenths(30, {100, -100});
    tenths[3] = {12000, 12000};
    for (int t = 12; t < 22; ++t) {
        tenths[static_cast<std::size_t>(t)] = {8000, 2000};
    }
    const maker::Pcm16 loudest = LoudestSecond(Steps(tenths));
    ASSERT_EQ(loudest.Frames(), maker::SetRate);
    EXPECT_TRUE(std::ranges::all_of(loudest.samples,
                                    [](std::int16_t s) { return s == 8000 || s == 2000; }));

    const maker::Pcm16 half = Steps({{5, 7}, {9, -3}, {1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(LoudestSecond(half).samples, half.samples) << "shorter than a second: whole";

    const maker::Pcm16 left = ForEar(loudest, Ear::Left);
    const maker::Pcm16 right = ForEar(loudest, Ear::Right);
    EXPECT_EQ(ForEar(loudest, Ear::Both).samples, loudest.samples);
    for (std::size_t i = 0; i < loudest.samples.size(); i += 2) {
        ASSERT_EQ(left.samples[i], 5000);
        ASSERT_EQ(left.samples[i + 1], 0);
        ASSERT_EQ(right.samples[i], 0);
        ASSERT_EQ(right.samples[i + 1], 5000);
    }
}

class ListeningCheckTest : public WindowTest {};

// Through the program's output: both ears, then L, then P, each the
// loudest second, one side silent, the other the mean of both channels.
TEST_F(ListeningCheckTest, PlaysTheLoudestSecondInBothEarsThenInEachAloneByItsKey) {
    MakeTinySet("Pop");
    WriteCatalogue("[SampleFolder]\nPop\n");
    // The reference: quiet, with one second (1.2 s to 2.2 s) of a louder
    // tone, different in each channel.
    std::vector<float> reference;
    for (int frame = 0; frame < 3 * 44100; ++frame) {
        const bool loud = frame >= 52920 && frame < 52920 + 44100;
        const double phase = 2.0 * std::numbers::pi * 330.0 * frame / 44100.0;
        const double left = (loud ? 0.5 : 0.01) * std::sin(phase);
        const double right = (loud ? 0.25 : 0.01) * std::cos(phase);
        reference.push_back(static_cast<float>(std::round(left * 32767) / 32768));
        reference.push_back(static_cast<float>(std::round(right * 32767) / 32768));
    }
    tonarik::testing::WriteSound(samples_ / "Pop" / "wav.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                 44100, 2, reference);
    Tf_MainForm& window = Start();
    Named<QToolButton>(window, "sb_Odsluch")->click();
    auto* dialog = window.findChild<ListeningCheckDialog*>();
    ASSERT_NE(dialog, nullptr);
    QSignalSpy started(dialog, &ListeningCheckDialog::Started);
    QSignalSpy stopped(dialog, &ListeningCheckDialog::Stopped);
    // What the dialog says as each passage starts to sound (the file output
    // may end it in the same moment).
    QStringList said;
    QObject::connect(dialog, &ListeningCheckDialog::Started, dialog,
                     [&said, dialog] { said << dialog->lab_Teraz->text(); });
    ASSERT_TRUE(WaitFor([&] { return stopped.size() == 1; }, 20)) << "both ears first, by itself";
    QTest::keyClick(dialog, Qt::Key_L);
    ASSERT_TRUE(WaitFor([&] { return stopped.size() == 2; }, 20));
    QTest::keyClick(dialog, Qt::Key_P);
    ASSERT_TRUE(WaitFor([&] { return stopped.size() == 3; }, 20));
    ASSERT_EQ(started.size(), 3);
    EXPECT_EQ(said,
              QStringList({QStringLiteral("Gra: oba uszy"), QStringLiteral("Gra: tylko LEWE ucho"),
                           QStringLiteral("Gra: tylko PRAWE ucho")}));
    EXPECT_EQ(started[0][0].value<Ear>(), Ear::Both);
    EXPECT_EQ(started[1][0].value<Ear>(), Ear::Left);
    EXPECT_EQ(started[2][0].value<Ear>(), Ear::Right);
    window.close();  // the output stops: the capture is complete

    const std::vector<float> heard =
        tonarik::testing::ReadCapture(capture_, started[0][1].toLongLong());
    constexpr qint64 Ramp = 128;
    for (int i = 0; i < 3; ++i) {
        const qint64 begin = started[i][1].toLongLong();
        const qint64 end = stopped[i][0].toLongLong();
        ASSERT_EQ(end - begin, 44100) << "one second";
        const Ear ear = started[i][0].value<Ear>();
        for (qint64 f = Ramp; f < end - begin - Ramp; ++f) {
            const auto at = static_cast<std::size_t>((begin + f) * 2);
            ASSERT_LT(at + 1, heard.size());
            const float left = reference[static_cast<std::size_t>((52920 + f) * 2)];
            const float right = reference[static_cast<std::size_t>((52920 + f) * 2 + 1)];
            const auto mean = static_cast<float>(
                (std::lround(left * 32768) + std::lround(right * 32768)) / 2 / 32768.0);
            const float expectedLeft = ear == Ear::Both ? left : ear == Ear::Left ? mean : 0.0f;
            const float expectedRight = ear == Ear::Both ? right : ear == Ear::Right ? mean : 0.0f;
            ASSERT_EQ(heard[at], expectedLeft) << i << " frame " << f;
            ASSERT_EQ(heard[at + 1], expectedRight) << i << " frame " << f;
        }
    }
}

}  // namespace
}  // namespace tonarik::app::testing
