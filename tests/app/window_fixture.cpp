/*
 * Gives each window test a program of its own inside one temporary folder that holds its samples,
 * captured sound and kept tests. The constructor points the sound output at a file before a
 * program exists, a test then lays out its sample sets, and Start() builds the program with its
 * dialogs answered from the fixture's fields. `window_` belongs to `program_`, so it is valid only
 * until the next Start() or the destructor. The waiting helpers run the event loop from the test
 * body, which is what lets the window make progress.
 */
#include "tests/app/window_fixture.h"

#include <SDL.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>

#include <cmath>
#include <numbers>
#include <vector>

#include "app/trial_page.h"
#include "engine/quality_classes.h"
#include "engine/trial_kinds.h"
#include "samples/utf8_path.h"
#include "tests/support/sound_fixtures.h"

namespace tonarik::app::testing {

QString WithoutUnitGlue(QString text) {
    text.remove(QChar(0x2060));                // word joiner
    text.replace(QChar(0x00A0), QChar(u' '));  // no-break space
    return text;
}

WindowTest::WindowTest()
    : samples_(folder_.Path() / "Sample"),
      capture_(folder_.Path() / "out.raw"),
      results_(folder_.Path() / "wyniki") {
    tonarik::testing::CaptureSoundTo(capture_);
    std::filesystem::create_directories(samples_);
}

WindowTest::~WindowTest() {
    if (program_) {
        program_->MainWindow().close();
        program_.reset();
    }
}

void WindowTest::MakeTinySet(const std::string& name, std::vector<std::string> without,
                             std::vector<std::string> broken) const {
    const auto set = samples_ / PathFromUtf8(name);
    std::filesystem::create_directories(set);
    // Every file holds the same music, lined up and at one level as a set
    // must be, with a faint tone of its own, so a capture tells which one
    // played.
    const std::vector<float> music = tonarik::testing::MakeSignal(3 * 44100, 2, 44100, 330.0, 7);
    for (std::size_t i = 0; i < ClassFiles.size(); ++i) {
        const std::string file(ClassFiles[i]);
        if (std::ranges::find(without, file) != without.end()) {
            continue;
        }
        if (std::ranges::find(broken, file) != broken.end()) {
            // WriteFile takes a path relative to the temporary folder, so that prefix is stripped,
            // leaving Sample, the set's name and the file name.
            folder_.WriteFile(std::filesystem::relative(set / file, folder_.Path()), "no sound");
            continue;
        }
        std::vector<float> samples = music;
        // File 0 gets 200 Hz, file 3 gets 350 Hz. `s / 2` below is a whole-number division, so
        // both samples of a frame share one time, and the tone is rounded to whole steps of
        // 1/32768 with a peak of 1638 steps.
        const double tone = 200.0 + 50.0 * static_cast<double>(i);
        for (std::size_t s = 0; s < samples.size(); ++s) {
            const double t = static_cast<double>(s / 2) / 44100.0;
            samples[s] += static_cast<float>(
                std::round(0.05 * std::sin(2 * std::numbers::pi * tone * t) * 32767.0) / 32768.0);
        }
        tonarik::testing::WriteSound(set / file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2,
                                     samples);
    }
}

void WindowTest::WriteCatalogue(const std::string& text) const {
    folder_.WriteFile("Sample/config.ini", text);
}

Tf_MainForm& WindowTest::Start() {
    if (program_) {
        program_->MainWindow().close();
        program_.reset();
    }
    ProgramOptions options;
    options.programFolder = QString::fromStdString(PathToUtf8(folder_.Path()));
    // Never the real user's folder, whatever layout a test brings about:
    // kept tests go to wyniki/ and tests under way to w-toku/ here.
    options.userDataFolder = QString::fromStdString(PathToUtf8(folder_.Path()));
    options.executablePath = QString::fromStdString(PathToUtf8(folder_.Path() / "tonarik"));
    if (!systemInstallRecord_) {
        options.installRecordFile =
            QString::fromStdString(PathToUtf8(folder_.Path() / "record.ini"));
    }
    // From here on the program holds pointers into this fixture, through `boxes_` and the lambdas
    // that capture `this`, so it must be gone before those fields are. Fields used inside a lambda
    // are read at each question and may be set after Start(); `silentDriver_` and `studyFile_` are
    // read now and must be set before.
    options.messages = &boxes_;
    options.seed = 4242;
    options.audio.silentDriver = silentDriver_;
    options.isOnline = [] { return false; };
    options.requestEnd = [this] { ++endRequests_; };
    options.showAbout = [this] { ++aboutShown_; };
    options.askSavePath = [this](const QString&) { return SaveChoice{askedPath_, askedCsv_}; };
    options.askRecordingPath = [this] {
        ++recordingAsked_;
        return recordingPath_;
    };
    options.studyFile = studyFile_;
    options.askPseudonym = [this](const QString&) { return pseudonym_; };
    options.askStudyPath = [this](StudyPath, const QString&) {
        QString answer;
        // Answers are used up from first to last; once none is left, the question gets a null
        // string.
        if (!studyPaths_.empty()) {
            answer = studyPaths_.front();
            studyPaths_.erase(studyPaths_.begin());
        }
        return answer;
    };
    program_ = std::make_unique<Program>(std::move(options));
    window_ = &program_->MainWindow();
    program_->Start();
    QApplication::processEvents();
    // The sets are measured before anything is tested, as START would wait.
    EXPECT_TRUE(WaitFor([this] { return !Controller().SetChecks().Measuring(); }));
    return *window_;
}

QToolButton* WindowTest::Button(const char* name) const {
    return window_->findChild<QToolButton*>(QString::fromLatin1(name));
}

void WindowTest::Click(const char* name) const {
    Button(name)->click();
}

bool WindowTest::WaitFor(const std::function<bool()>& condition, double seconds) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested first, so one that already holds returns true without an event being
    // processed. The default of 30 seconds allows 30000 ms.
    while (!condition()) {
        if (timer.elapsed() > seconds * 1000) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool WindowTest::WaitForSituation(Tf_MainForm::Situation situation, double seconds) {
    return WaitFor([&] { return window_->CurrentSituation() == situation; }, seconds);
}

std::string WindowTest::BoxesShown() const {
    std::string said;
    for (const RecordedBoxes::Box& box : boxes_.boxes) {
        said += "\n[" + box.caption.toStdString() + "] " + box.text.toStdString();
    }
    return said.empty() ? std::string("no box") : said;
}

// Uses the kind of the trial now in the session and does not wait for it, so wait for
// AwaitingAnswer before calling.
void WindowTest::AnswerRight() {
    Named<TrialPage>(*window_, "ts_Test")
        ->AnswerButton(CorrectAnswer(Trial().TrialKind()))
        ->click();
}

}  // namespace tonarik::app::testing
