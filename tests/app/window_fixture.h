#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/main_window.h"
#include "app/program.h"
#include "tests/support/temp_folder.h"

class QToolButton;

namespace tonarik::app::testing {

// The control named `name` among `root`'s children, as the user finds it by
// its label; the test fails, and goes no further, when there is none.
template <class Control>
[[nodiscard]] Control* Named(const QObject& root, const char* name) {
    Control* found = root.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) {
        ADD_FAILURE() << "no control named " << name;
        throw std::runtime_error(name);
    }
    return found;
}

// A shown text as written, without the invisible characters that keep its
// numbers with their units (ui::KeepUnitsWhole).
[[nodiscard]] QString WithoutUnitGlue(QString text);

// Records the boxes the window asks for instead of showing them.
class RecordedBoxes final : public MessageBoxes {
  public:
    struct Box {
        Icon icon;
        QString caption;
        QString text;
        QStringList answers;  // a question's buttons
        int defaultAnswer = -1;
    };
    void Show(QWidget*, Icon icon, const QString& caption, const QString& text) override {
        boxes.push_back({icon, caption, text, {}, -1});
    }
    // Answers with the next of `answers`, or the default when none is left.
    int Ask(QWidget*, Icon icon, const QString& caption, const QString& text,
            const QStringList& buttons, int defaultAnswer) override {
        boxes.push_back({icon, caption, text, buttons, defaultAnswer});
        if (answers.empty()) {
            return defaultAnswer;
        }
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    std::vector<Box> boxes;
    std::vector<int> answers;
};

// A main window over a samples folder of the test's own, on SDL's
// capture-to-file output running faster than real time.
class WindowTest : public ::testing::Test {
  protected:
    WindowTest();
    ~WindowTest() override;

    // A set of tiny WAV files (named as the class files) under Sample/<name>;
    // `without` lists files to leave out, `broken` files to fill with text.
    void MakeTinySet(const std::string& name, std::vector<std::string> without = {},
                     std::vector<std::string> broken = {}) const;
    void WriteCatalogue(const std::string& text) const;

    // Creates the window, runs its start-up and shows it.
    Tf_MainForm& Start();
    [[nodiscard]] Tf_MainForm& Window() { return *window_; }
    [[nodiscard]] QSettings& Record() { return program_->InstallRecord(); }
    [[nodiscard]] audio::AudioEngine& Audio() { return program_->Audio(); }
    // The test the window shows, and its trial.
    [[nodiscard]] session::ListeningController& Controller() { return program_->Controller(); }
    [[nodiscard]] session::TestSession& Trial() { return program_->Controller().Trial(); }

    [[nodiscard]] QToolButton* Button(const char* name) const;
    void Click(const char* name) const;
    // Processes events until `condition` holds; false after `seconds`.
    static bool WaitFor(const std::function<bool()>& condition, double seconds = 30);
    bool WaitForSituation(Tf_MainForm::Situation situation, double seconds = 30);
    void AnswerRight();
    // Every box shown so far, for a failure's message.
    [[nodiscard]] std::string BoxesShown() const;

    tonarik::testing::TempFolder folder_;
    std::filesystem::path samples_;
    std::filesystem::path capture_;
    std::filesystem::path results_;  // where finished tests are kept
    RecordedBoxes boxes_;
    std::string silentDriver_ = "dummy";
    bool systemInstallRecord_ = false;  // the platform's own place (the registry on Windows)
    int endRequests_ = 0;
    int aboutShown_ = 0;
    QString askedPath_;                 // the answer to "where to save?"
    bool askedCsv_ = false;             // ... and the type chosen there
    QString recordingPath_;             // the answer to "which recording?"
    int recordingAsked_ = 0;            // how often that was asked
    QString studyFile_;                 // `--badanie`: the study the next Start() opens
    std::optional<QString> pseudonym_;  // the answer to "your pseudonym?"
    std::vector<QString> studyPaths_;   // the answers to the studies' questions, in turn
    std::unique_ptr<Program> program_;
    Tf_MainForm* window_ = nullptr;
};

}  // namespace tonarik::app::testing
