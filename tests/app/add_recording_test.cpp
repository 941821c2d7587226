// Making a sample set from the window: the options dialog, the work in the
// background, and what it leaves on disk.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "app/add_recording_dialog.h"
#include "app/excerpt_preview.h"
#include "app/recording_job.h"
#include "app/recording_progress.h"
#include "app/settings_page.h"
#include "engine/quality_classes.h"
#include "samples/utf8_path.h"
#include "tests/app/window_fixture.h"
#include "tests/support/sound_fixtures.h"
#include "ui/widget_helpers.h"

namespace tonarik::app::testing {
namespace {

using Situation = Tf_MainForm::Situation;

// Every file below `folder` with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // A folder gets this marker in place of bytes, so that even an empty folder left behind
        // makes two snapshots differ.
        std::string bytes = "(folder)";
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        // Keys are relative to `folder` and the map keeps them sorted, so two snapshots compare
        // equal whatever order the file system lists its entries in.
        files[std::filesystem::relative(entry.path(), folder).generic_string()] = bytes;
    }
    return files;
}

class AddRecordingTest : public WindowTest {
  protected:
    void SetUp() override {
        MakeTinySet("Pop");
        WriteCatalogue("[SampleFolder]\r\nPop\r\n");
        recordingPath_ =
            QString::fromStdString(tonarik::PathToUtf8(folder_.Path() / "nagranie.wav"));
        tonarik::testing::WriteSound(folder_.Path() / "nagranie.wav",
                                     SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2,
                                     tonarik::testing::MakeSignal(4 * 44100, 2, 44100, 330.0, 7));
    }
    AddRecordingDialog* Dialog() { return Window().findChild<AddRecordingDialog*>(); }
    // "Dodaj nagranie…" with `recording` chosen: one message that says
    // `said`, and no options.
    void ExpectRefusedBeforeTheDialog(const std::filesystem::path& recording, const char* said) {
        recordingPath_ = QString::fromStdString(tonarik::PathToUtf8(recording));
        Click("sb_Dodaj");
        ASSERT_EQ(boxes_.boxes.size(), 1u);
        EXPECT_TRUE(boxes_.boxes[0].text.contains(QString::fromUtf8(said)))
            << boxes_.boxes[0].text.toStdString();
        WaitFor([] { return false; }, 0.1);
        EXPECT_EQ(Dialog(), nullptr) << "no options for a file that cannot make a set";
    }
    bool WaitForTheJob() {
        return WaitFor([&] { return Window().findChild<RecordingProgress*>() == nullptr; }, 60);
    }
};

// One box per codec: MP3 checked at first, the set made with the ladders
// checked, the choice offered again next time, and none checked refused.
TEST_F(AddRecordingTest, MakesTheLaddersCheckedAndOffersThemAgain) {
    Tf_MainForm& window = Start();
    boxes_.answers = {1};  // "OK"
    Click("sb_Dodaj");
    AddRecordingDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->cb_Kodeki.size(), CodecLadders().size());
    for (const QCheckBox* box : dialog->cb_Kodeki) {
        EXPECT_EQ(box->isChecked(), box->objectName() == QStringLiteral("cb_Kodek_mp3"))
            << box->objectName().toStdString();
    }
    for (QCheckBox* box : dialog->cb_Kodeki) {
        box->setChecked(false);
    }
    dialog->sb_Dodaj->click();
    EXPECT_TRUE(dialog->isVisible()) << "no ladder: no set";
    EXPECT_EQ(dialog->lab_Blad->text(), QStringLiteral("Wybierz co najmniej jeden kodek."));
    Named<QCheckBox>(*dialog, "cb_Kodek_opus")->setChecked(true);
    dialog->ed_Nazwa->setText(QStringLiteral("Opusowe"));
    dialog->sb_Dodaj->click();
    ASSERT_TRUE(WaitForTheJob());
    const std::filesystem::path set = samples_ / "Opusowe";
    for (int i = 0; i < ClassCountOf(Codec::Opus); ++i) {
        EXPECT_TRUE(std::filesystem::is_regular_file(set / ClassFileOf(Codec::Opus, i))) << i;
    }
    EXPECT_FALSE(std::filesystem::exists(set / "032.mp3")) << "only the ladders checked";
    ASSERT_EQ(boxes_.boxes.size(), 1u) << BoxesShown();
    EXPECT_EQ(Named<QComboBox>(window, "cb_Kodek")->findText(QStringLiteral("Opus")), 1)
        << "the set's codec is offered for the test at once";

    Click("sb_Dodaj");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Named<QCheckBox>(*Dialog(), "cb_Kodek_mp3")->isChecked());
    EXPECT_TRUE(Named<QCheckBox>(*Dialog(), "cb_Kodek_opus")->isChecked()) << "remembered";
    EXPECT_FALSE(Named<QCheckBox>(*Dialog(), "cb_Kodek_aac")->isChecked());
    Dialog()->reject();
}

TEST_F(AddRecordingTest, MakesASetFromARecordingAndTestsWithItWhenAsked) {
    Tf_MainForm& window = Start();
    Named<QScrollBar>(window, "sbar_IleProbek")->setValue(3);
    Named<QScrollBar>(window, "sbar_CzasUtworu")->setValue(1);
    boxes_.answers = {0};  // "Testuj z tym nagraniem"
    Click("sb_Dodaj");
    EXPECT_EQ(recordingAsked_, 1);
    AddRecordingDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ed_Nazwa->text(), QStringLiteral("nagranie")) << "the maker's default";
    // One decimal mark in the dialog, the user's.
    const QChar mark = QLocale().decimalPoint().front();
    EXPECT_TRUE(dialog->lab_Nagranie->text().contains(QStringLiteral("4") + mark + u'0' +
                                                      QStringLiteral(" s")))
        << dialog->lab_Nagranie->text().toStdString();
    EXPECT_EQ(dialog->se_Dlugosc->text(), QStringLiteral("4") + mark + QStringLiteral("0 s"));
    dialog->ed_Nazwa->setText(QStringLiteral("Moje nagranie"));
    dialog->sb_Dodaj->click();
    ASSERT_NE(window.findChild<RecordingProgress*>(), nullptr) << "made in the background";
    ASSERT_TRUE(WaitForTheJob());

    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_EQ(boxes_.boxes[0].icon, MessageBoxes::Icon::Information);
    EXPECT_TRUE(
        boxes_.boxes[0].text.startsWith(QStringLiteral("Dodano zestaw „Moje nagranie” (4,0 s).")))
        << boxes_.boxes[0].text.toStdString();
    EXPECT_TRUE(boxes_.boxes[0].text.contains(QStringLiteral("Fragment trwa 4,0 s")));
    EXPECT_EQ(boxes_.boxes[0].answers.value(0), QStringLiteral("Testuj z tym nagraniem"));
    EXPECT_EQ(boxes_.boxes[0].defaultAnswer, 1) << "Enter only closes the message";
    EXPECT_EQ(Named<QComboBox>(window, "cb_Nagrania")->currentText(),
              QStringLiteral("Moje nagranie"));
    for (const std::string_view file : ClassFiles) {
        EXPECT_TRUE(
            std::filesystem::is_regular_file(samples_ / "Moje nagranie" / std::string(file)))
            << file;
    }
    std::ifstream config(samples_ / "config.ini", std::ios::binary);
    const std::string catalogue(std::istreambuf_iterator<char>(config), {});
    EXPECT_NE(catalogue.find("Pop\r\nMoje nagranie\r\n"), std::string::npos) << catalogue;

    // "Testuj z tym nagraniem" began the test, which plays only it.
    for (int trial = 0; trial < 30; ++trial) {
        ASSERT_TRUE(WaitForSituation(Situation::AwaitingAnswer)) << trial;
        Click("sb_R");
    }
    const QStringList kept = QDir(QString::fromStdString(tonarik::PathToUtf8(results_)))
                                 .entryList({QStringLiteral("tonarik-*.json")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    QFile file(QString::fromStdString(tonarik::PathToUtf8(results_ / kept[0].toStdString())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int drawn = 0;
    for (const QJsonValue trial : QJsonDocument::fromJson(file.readAll())
                                      .object()
                                      .value(QStringLiteral("trials"))
                                      .toArray()) {
        drawn += trial.toObject().value(QStringLiteral("set")).toString() ==
                         QStringLiteral("Moje nagranie")
                     ? 1
                     : 0;
    }
    EXPECT_EQ(drawn, 30);
}

TEST_F(AddRecordingTest, WarnsBeforeMakingASetOfAMonoLowRateOrQuietRecording) {
    Start();
    Click("sb_Dodaj");
    ASSERT_NE(Dialog(), nullptr);
    // The warning about loudness can come only after decoding. Waiting for this signal keeps the
    // check for a hidden lab_Uwagi from passing merely because it looked too early.
    QSignalSpy loudDecoded(Dialog()->findChild<ExcerptPreview*>(), &ExcerptPreview::Decoded);
    ASSERT_TRUE(WaitFor([&] { return !loudDecoded.isEmpty(); }, 10));
    EXPECT_FALSE(Dialog()->lab_Uwagi->isVisibleTo(Dialog())) << "CD quality stereo: nothing";
    Dialog()->reject();
    // The rejected dialog has to be gone before the next one opens, or Dialog() could return the
    // old one.
    ASSERT_TRUE(WaitFor([&] { return Dialog() == nullptr; }, 2));

    // Mono, 22050 Hz, and 40 dB under full scale at its loudest.
    std::vector<float> quiet = tonarik::testing::MakeSignal(4 * 22050, 1, 22050, 330.0, 7);
    // The projection compares magnitudes but the result is the sample itself, sign included, hence
    // the second std::abs below. With a peak of -0.5 the factor is 0.01 / 0.5 = 0.02 and the
    // loudest sample becomes -0.01, which is 20 * log10(0.01) = -40 dB.
    const float peak = std::ranges::max(quiet, {}, [](float x) { return std::abs(x); });
    for (float& sample : quiet) {
        sample *= 0.01f / std::abs(peak);
    }
    tonarik::testing::WriteSound(folder_.Path() / "nagranie.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                 22050, 1, quiet);
    Click("sb_Dodaj");
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Dialog()->lab_Uwagi->isVisibleTo(Dialog()));
    // One limit to a line. The 11025 Hz expected in the first is half the sampling rate of 22050
    // Hz, the highest frequency such a recording can hold.
    QStringList limits = WithoutUnitGlue(Dialog()->lab_Uwagi->text()).split(u'\n');
    ASSERT_EQ(limits.size(), 2) << "the format's limits, at once";
    EXPECT_TRUE(limits[0].contains(QStringLiteral("11025 Hz")));
    EXPECT_TRUE(limits[1].startsWith(QStringLiteral("Nagranie jest monofoniczne")));
    ASSERT_TRUE(WaitFor([&] { return Dialog()->lab_Uwagi->text().count(u'\n') == 2; }, 10))
        << "the excerpt's loudness, once it is decoded";
    // Split again, because the text has grown by a third line since. The pattern below takes
    // figures from 38,0 to 40,9 after a true minus sign (U+2212), not a hyphen.
    limits = WithoutUnitGlue(Dialog()->lab_Uwagi->text()).split(u'\n');
    // About -40 dB: resampling to 44100 Hz moves the peak a little.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Fragment jest cichy: najgłośniej ma "
                                                  "\u2212(3[89]|40),\\d dBFS \\(poniżej"))
                    .match(limits[2])
                    .hasMatch())
        << limits[2].toUtf8().toStdString();
    EXPECT_TRUE(Dialog()->sb_Dodaj->isEnabled()) << "a warning, not a refusal";
}

// The dialog grows with every warning it shows and cannot be made smaller
// than what it shows; each box says what it takes, and the set's real
// length is said before it is made.
TEST_F(AddRecordingTest, GrowsWithEachWarningAndSaysTheLimitsAndTheSetsLengthBeforeMaking) {
    // Mono, 22050 Hz, quiet, 12 s: two limits at once, the quiet excerpt's
    // warning once decoded.
    std::vector<float> quiet = tonarik::testing::MakeSignal(12 * 22050, 1, 22050, 330.0, 7);
    for (float& sample : quiet) {
        sample *= 0.01f;
    }
    tonarik::testing::WriteSound(folder_.Path() / "nagranie.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                 22050, 1, quiet);
    Start();
    Click("sb_Dodaj");
    AddRecordingDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // Whether every text shows whole and no control is squashed.
    const auto laidOut = [dialog] {
        const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
        const bool textsWhole = std::ranges::all_of(labels, [dialog](const QLabel* label) {
            return !label->isVisibleTo(dialog) || !label->wordWrap() ||
                   label->heightForWidth(label->width()) <= label->height();
        });
        const QWidget* controls[] = {dialog->ed_Nazwa, dialog->se_Start, dialog->se_Dlugosc,
                                     dialog->sb_Odsluchaj};
        return textsWhole && std::ranges::all_of(controls, [](const QWidget* control) {
                   return control->height() >= control->minimumSizeHint().height();
               });
    };
    // Once the dialog has laid itself out again (a request it posts).
    const auto expectWhole = [&laidOut](const char* when) {
        EXPECT_TRUE(WaitFor(laidOut, 5)) << when;
    };
    expectWhole("the format's limits");
    ASSERT_TRUE(WaitFor([&] { return dialog->lab_Uwagi->text().count(u'\n') == 2; }, 10));
    expectWhole("the quiet excerpt");

    // Each box says its range; a figure past it is not taken.
    // The start leaves at least the shortest excerpt, a second.
    EXPECT_EQ(dialog->lab_ZakresPoczatku->text(), QStringLiteral("od 0,0 do 11,0 s"));
    EXPECT_EQ(dialog->lab_ZakresDlugosci->text(), QStringLiteral("od 1,0 do 12,0 s"));
    dialog->se_Dlugosc->selectAll();
    QTest::keyClicks(dialog->se_Dlugosc, QStringLiteral("400"));
    EXPECT_LE(dialog->se_Dlugosc->value(), 12.0);

    // Start and length past the end: the set is as long as what is left.
    struct Case {
        double start, length;
        const char* said;
        double setSeconds;
    };
    for (const Case& c : {Case{10.0, 5.0,
                               "Zestaw będzie trwał 2,0 s: nagranie kończy się 2,0 s po początku "
                               "fragmentu.",
                               2.0},
                          Case{2.0, 10.0, "Zestaw będzie trwał 10,0 s.", 10.0},
                          Case{11.0, 3.0,
                               "Zestaw będzie trwał 1,0 s: nagranie kończy się 1,0 s po początku "
                               "fragmentu.",
                               1.0}}) {
        dialog->se_Start->setValue(c.start);
        dialog->se_Dlugosc->setValue(c.length);
        EXPECT_EQ(WithoutUnitGlue(dialog->lab_Zestaw->text()), QString::fromUtf8(c.said))
            << c.start;
        EXPECT_DOUBLE_EQ(dialog->Choice().lengthSeconds, c.setSeconds) << c.start;
        EXPECT_TRUE(dialog->pb_Pozycja->text().endsWith(
            QStringLiteral(" z ") + QString::number(c.setSeconds, 'f', 1).replace(u'.', u',') +
            QStringLiteral(" s")))
            << dialog->pb_Pozycja->text().toStdString();
        expectWhole(c.said);
    }
    // A set with no name: said in the dialog, before any work.
    dialog->ed_Nazwa->clear();
    dialog->sb_Dodaj->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->lab_Blad->isVisibleTo(dialog));
    expectWhole("the refusal");

    // Made narrower and shorter by the user: no smaller than what it shows.
    dialog->resize(dialog->minimumWidth(), 50);
    expectWhole("after a resize");
    EXPECT_EQ(Window().findChild<RecordingProgress*>(), nullptr) << "no set is being made";
    dialog->reject();
}

// What the listener hears before making the set is the set's reference:
// the chosen second and a half of the recording, sample for sample.
TEST_F(AddRecordingTest, PlaysExactlyTheChosenExcerptThroughTheProgramsOutputAndStopsWhenAsked) {
    Tf_MainForm& window = Start();
    Click("sb_Dodaj");
    AddRecordingDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    auto* preview = dialog->findChild<ExcerptPreview*>();
    ASSERT_NE(preview, nullptr);
    QSignalSpy started(preview, &ExcerptPreview::Started);
    QSignalSpy stopped(preview, &ExcerptPreview::Stopped);

    // Stopped at once, before a sound: the button says so again.
    dialog->sb_Odsluchaj->click();
    EXPECT_EQ(dialog->sb_Odsluchaj->text(), QStringLiteral("&Zatrzymaj"));
    dialog->sb_Odsluchaj->click();
    EXPECT_EQ(dialog->sb_Odsluchaj->text(), QStringLiteral("&Odsłuchaj"));
    EXPECT_FALSE(preview->Playing());

    dialog->se_Start->setValue(1.0);
    dialog->se_Dlugosc->setValue(1.5);
    // Drops what the first, broken-off playing reported, so that entry 0 of each spy belongs to
    // the playing measured below.
    started.clear();
    stopped.clear();
    dialog->sb_Odsluchaj->click();
    ASSERT_TRUE(WaitFor([&] { return !stopped.isEmpty(); }, 20));
    EXPECT_EQ(dialog->sb_Odsluchaj->text(), QStringLiteral("&Odsłuchaj"));
    ASSERT_EQ(started.size(), 1);
    // Both signals carry a position in the output, counted in frames. Their difference must be 1.5
    // * 44100 = 66150, written below as 3 * 44100 / 2 to stay in whole numbers.
    const qint64 begin = started[0][0].toLongLong();
    const qint64 end = stopped[0][0].toLongLong();
    EXPECT_EQ(end - begin, 3 * 44100 / 2) << "exactly the excerpt's length";
    window.close();  // the output stops: the capture is complete

    const std::vector<float> source =
        tonarik::testing::ReadSound(folder_.Path() / "nagranie.wav").samples;
    const std::vector<float> capture = tonarik::testing::ReadCapture(capture_, begin);
    // Between the fades in and out, the recording from 1.0 s on.
    constexpr qint64 Ramp = 128;
    // The first and last 128 frames are left out because the fades change them. Samples are
    // interleaved, two to a frame, and the excerpt starts at 1.0 s, which is frame 44100. For i =
    // 128 and c = 1 the source index is 44228 * 2 + 1 = 88457. The comparison is exact, so any
    // change of volume or rate on the way out would fail it.
    for (qint64 i = Ramp; i < end - begin - Ramp; ++i) {
        for (int c = 0; c < 2; ++c) {
            const auto heard = static_cast<std::size_t>((begin + i) * 2 + c);
            // Ends the test when the capture is too short, before the next line would read past
            // its end.
            ASSERT_LT(heard, capture.size());
            ASSERT_EQ(capture[heard], source[static_cast<std::size_t>((44100 + i) * 2 + c)])
                << "frame " << i;
        }
    }
}

// The bar beside "Odsłuchaj" follows the excerpt as it is heard.
TEST_F(AddRecordingTest, ShowsWhereTheExcerptPlayingIs) {
#ifdef _WIN32
    GTEST_SKIP() << "SDL's file output on Windows takes no delay (see CaptureSoundTo): the "
                    "excerpt is over before the window looks";
#endif
    // Has to be set before Start(), so that it is in place when SDL opens the output. The 1
    // replaces a value already in the environment.
    SDL_setenv("SDL_DISKAUDIODELAY", "11", 1);  // about the pace of a real output
    Start();
    Click("sb_Dodaj");
    AddRecordingDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    QSignalSpy stopped(dialog->findChild<ExcerptPreview*>(), &ExcerptPreview::Stopped);
    dialog->se_Dlugosc->setValue(1.5);
    EXPECT_EQ(dialog->pb_Pozycja->text(), QStringLiteral("0,0 z 1,5 s"));
    dialog->sb_Odsluchaj->click();
    std::vector<int> positions;
    ASSERT_TRUE(WaitFor(
        [&] {
            // The condition doubles as the sampler: every poll reads the bar, and a value is kept
            // only when it differs from the last one. Since it reads before it returns, the poll
            // that sees Stopped also records the bar's return to 0.
            if (positions.empty() || positions.back() != dialog->pb_Pozycja->value()) {
                positions.push_back(dialog->pb_Pozycja->value());
            }
            return !stopped.isEmpty();
        },
        20));
    // Without this the list would end in a drop, as in 0, 300, 900, 0, and the check for rising
    // order would fail.
    positions.pop_back();  // back at the start once over
    EXPECT_GE(positions.size(), 5u) << "moved while it played";
    EXPECT_TRUE(std::ranges::is_sorted(positions));
    EXPECT_GT(positions.back(), 800);
    EXPECT_EQ(dialog->pb_Pozycja->value(), 0);
    EXPECT_EQ(dialog->pb_Pozycja->text(), QStringLiteral("0,0 z 1,5 s"));
    dialog->reject();
}

// The choices are checked as they are typed, by the maker's own rules: the
// real reason is said at once and goes once mended, and no start leaves
// less than the shortest excerpt.
TEST_F(AddRecordingTest, ChecksTheChoicesAsTheyAreTypedAndSaysTheRealReason) {
    Start();
    Click("sb_Dodaj");
    AddRecordingDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_DOUBLE_EQ(dialog->se_Start->maximum(), 3.0) << "4 s less the shortest excerpt";
    EXPECT_EQ(WithoutUnitGlue(dialog->lab_ZakresPoczatku->text()),
              QStringLiteral("od 0,0 do 3,0 s"));
    const auto codecs = [dialog](bool mp3) {
        for (QCheckBox* box : dialog->cb_Kodeki) {
            box->setChecked(mp3 && box->objectName() == QStringLiteral("cb_Kodek_mp3"));
        }
    };
    const struct {
        const char* what;
        std::function<void()> edit;
        const char* said;  // nothing: no problem shown
    } steps[] = {
        {"a name taken", [dialog] { dialog->ed_Nazwa->setText(QStringLiteral("Pop")); },
         "już istnieje"},
        {"a free name", [dialog] { dialog->ed_Nazwa->setText(QStringLiteral("Nowy")); }, nullptr},
        {"no codec", [&codecs] { codecs(false); }, "Wybierz co najmniej jeden kodek."},
        {"MP3 again", [&codecs] { codecs(true); }, nullptr},
        {"the latest start, the longest length",
         [dialog] {
             dialog->se_Start->setValue(3.0);
             dialog->se_Dlugosc->setValue(4.0);
         },
         nullptr},
        {"no name", [dialog] { dialog->ed_Nazwa->clear(); }, "Nazwa zestawu nie może być pusta."},
    };
    for (const auto& step : steps) {
        step.edit();
        const QString shown = WithoutUnitGlue(dialog->lab_Blad->text());
        if (step.said == nullptr) {
            EXPECT_FALSE(dialog->lab_Blad->isVisibleTo(dialog))
                << step.what << ": " << shown.toStdString();
        } else {
            EXPECT_TRUE(dialog->lab_Blad->isVisibleTo(dialog)) << step.what;
            EXPECT_TRUE(shown.contains(QString::fromUtf8(step.said)))
                << step.what << ": " << shown.toStdString();
        }
    }
    dialog->sb_Dodaj->click();
    EXPECT_EQ(Dialog(), dialog) << "refused: the dialog stays";
    EXPECT_TRUE(WithoutUnitGlue(dialog->lab_Zestaw->text()).contains(QStringLiteral("1,0 s")))
        << dialog->lab_Zestaw->text().toStdString();
    dialog->reject();
}

TEST_F(AddRecordingTest, CancellingHalfwayLeavesEverythingAsItWas) {
    // Long enough that the encoding is still under way when "Anuluj" comes.
    tonarik::testing::WriteSound(folder_.Path() / "nagranie.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                 44100, 2,
                                 tonarik::testing::MakeSignal(30 * 44100, 2, 44100, 330.0, 7));
    Tf_MainForm& window = Start();
    const auto before = Snapshot(samples_);
    Click("sb_Dodaj");
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->sb_Dodaj->click();
    auto* progress = window.findChild<RecordingProgress*>(QStringLiteral("RecordingProgress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(Button("sb_Dodaj")->isEnabled()) << "one set at a time";
    EXPECT_FALSE(Button("sb_START")->isEnabled());
    // "Anuluj" as soon as the first file of the set has been encoded.
    RecordingJob* const job = window.findChild<RecordingJob*>();
    ASSERT_NE(job, nullptr);
    bool stoppingShown = false;
    QObject::connect(job, &RecordingJob::Progress, progress, [&, progress](int done, int) {
        if (done >= 2 && progress->cancelButton->isEnabled()) {
            progress->cancelButton->click();
            // The dialog stays until the work has stopped, and says so; no
            // second set can start meanwhile.
            stoppingShown = progress->isVisible() &&
                            progress->label->text().startsWith(QStringLiteral("Przerywanie"));
            Button("sb_Dodaj")->click();
            window.AddRecording(recordingPath_);
        }
    });
    ASSERT_TRUE(WaitForTheJob());
    EXPECT_TRUE(stoppingShown);
    EXPECT_EQ(window.findChild<RecordingProgress*>(), nullptr) << "the dialog went with the job";
    EXPECT_TRUE(boxes_.boxes.empty()) << "cancelling is not an error";
    EXPECT_TRUE(Snapshot(samples_) == before) << "the samples folder changed";
    EXPECT_TRUE(Button("sb_START")->isEnabled());
    EXPECT_TRUE(Button("sb_Dodaj")->isEnabled());
    // Back to the choices, as they were: one dialog, not a second set's.
    ASSERT_TRUE(WaitFor([&] { return Dialog() != nullptr; }, 5));
    EXPECT_EQ(window.findChildren<AddRecordingDialog*>().size(), 1);
    EXPECT_EQ(Dialog()->ed_Nazwa->text(), QStringLiteral("nagranie"));
    Dialog()->reject();
    ASSERT_TRUE(WaitFor([&] { return Dialog() == nullptr; }, 2));

    // Closing the program halfway leaves nothing behind either.
    Click("sb_Dodaj");
    ASSERT_NE(Dialog(), nullptr);
    Dialog()->sb_Dodaj->click();
    // The new set's dialog (the first one's went with it; its job may still
    // wait for its deletion).
    const QPointer<RecordingProgress> making = window.findChild<RecordingProgress*>();
    ASSERT_NE(making, nullptr);
    ASSERT_TRUE(WaitFor([&] { return making != nullptr && making->bar->value() >= 2; }, 60));
    QElapsedTimer closing;
    closing.start();
    window.close();
    EXPECT_LT(closing.elapsed(), 1000) << "closing gives the set up at once";
    EXPECT_EQ(window.findChild<RecordingJob*>(), nullptr);
    EXPECT_TRUE(Snapshot(samples_) == before) << "the samples folder changed";
}

// A recording with no sound gets no options; an excerpt that cannot be
// decoded any more says so at every "Odsłuchaj" and never waits for it.
TEST_F(AddRecordingTest, SaysWhenThereIsNothingToPlayInsteadOfWaitingForIt) {
    Start();
    tonarik::testing::WriteSound(folder_.Path() / "pusty.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                                 44100, 2, {});
    // Kept because the helper points recordingPath_ at the empty file.
    const QString recording = recordingPath_;
    ExpectRefusedBeforeTheDialog(folder_.Path() / "pusty.wav", "trwa 0,00 s");

    recordingPath_ = recording;
    Click("sb_Dodaj");
    AddRecordingDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog opened while the file was still there, so the failure must come from decoding the
    // new excerpt and not from the checks made before the dialog.
    std::filesystem::remove(folder_.Path() / "nagranie.wav");
    dialog->se_Start->setValue(1.0);  // a new excerpt, of a file now gone
    ASSERT_TRUE(WaitFor(
        [&] { return dialog->lab_Blad->text().contains(QStringLiteral("Nie można odczytać")); },
        10));
    // Clicked twice, so that an error reported once does not leave the second click waiting. The
    // button reads "&Zatrzymaj" while a playing is on; its return to "&Odsłuchaj" shows that the
    // preview has given up.
    for (int click = 0; click < 2; ++click) {
        dialog->sb_Odsluchaj->click();
        EXPECT_TRUE(WaitFor(
            [&] { return dialog->sb_Odsluchaj->text() == QStringLiteral("&Odsłuchaj"); }, 5))
            << "click " << click << ": never waits for a sound that is not coming";
        EXPECT_TRUE(dialog->lab_Blad->isVisible()) << click;
    }
    dialog->reject();
}

TEST_F(AddRecordingTest, ARefusedNameOrALossyFileChangesNothing) {
    Tf_MainForm& window = Start();
    const auto before = Snapshot(samples_);
    Click("sb_Dodaj");
    AddRecordingDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->ed_Nazwa->setText(QStringLiteral("a/b"));
    dialog->sb_Dodaj->click();
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays for another name";
    EXPECT_TRUE(dialog->lab_Blad->text().startsWith(QStringLiteral("Nazwa zestawu nie może")))
        << dialog->lab_Blad->text().toStdString();
    dialog->ed_Nazwa->setText(QStringLiteral("pop"));
    dialog->sb_Dodaj->click();
    EXPECT_TRUE(dialog->lab_Blad->text().contains(QStringLiteral("już istnieje")));
    dialog->reject();
    EXPECT_EQ(window.findChild<RecordingProgress*>(), nullptr) << "no set is being made";

    tonarik::testing::EncodeMp3(folder_.Path() / "nagranie.wav", folder_.Path() / "nagranie.mp3",
                                128);
    ExpectRefusedBeforeTheDialog(folder_.Path() / "nagranie.mp3", "stratnie");
    EXPECT_TRUE(Snapshot(samples_) == before) << "the samples folder changed";
}

TEST_F(AddRecordingTest, SaysSoAndDoesNothingWhereTheSamplesFolderCannotBeWritten) {
    Start();
    // The samples folder is replaced by a file after start-up.
    std::filesystem::remove_all(samples_);
    folder_.WriteFile("Sample", "not a folder");
    Click("sb_Dodaj");
    ASSERT_EQ(boxes_.boxes.size(), 1u);
    EXPECT_TRUE(boxes_.boxes[0].text.startsWith(QStringLiteral("Nie można zapisywać w folderze")));
    // The folder is tried before the user has to choose a recording, so nobody picks a file for
    // nothing.
    EXPECT_EQ(recordingAsked_, 0) << "no recording is asked for";
}

}  // namespace
}  // namespace tonarik::app::testing
