#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <thread>
#include <variant>

#include "app/message_boxes.h"
#include "samples/sample_catalogue.h"
#include "session/listening_session.h"
#include "study/study_maker.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tonarik::app {

// Makes a study from the window: its name and text for listeners, the sets
// (those holding the codec's whole ladder, all at first), the rules the
// report will apply, and the test as the settings page sets it. "Zapisz…"
// asks where and writes the study file; its sets are hashed on a thread of
// the dialog's own, so the window never waits on the disk.
class NewStudyDialog final : public QDialog {
    Q_OBJECT

  public:
    // Asks where to write the study file, `suggested` first; empty: cancelled.
    using AskPath = std::function<QString(const QString& suggested)>;

    NewStudyDialog(const SampleCatalogue& catalogue, const session::TestSettings& settings,
                   MessageBoxes& messages, AskPath askPath, QWidget* parent);
    ~NewStudyDialog() override;
    NewStudyDialog(const NewStudyDialog&) = delete;
    NewStudyDialog& operator=(const NewStudyDialog&) = delete;

    // Where the study was written, once it was.
    [[nodiscard]] const QString& Written() const { return written_; }

    QLineEdit* ed_Nazwa;
    QPlainTextEdit* ed_Opis;
    QLabel* lab_Test;
    QListWidget* lst_Zestawy;
    QCheckBox* cb_BezFlac;         // leave out tests with a FLAC warning
    QCheckBox* cb_BezNiezgodnych;  // … of a set whose files give a cue
    QCheckBox* cb_BezDzwieku;      // … played through no output
    QCheckBox* cb_BezPrzerwanych;  // … interrupted
    QPushButton* bt_Zapisz;

  private:
    void Save();
    void Saved(const std::variant<study::Study, study::StudyProblem>& made, const QString& path);
    [[nodiscard]] study::StudyRequest Request() const;

    const SampleCatalogue catalogue_;  // a copy: hashed on the dialog's thread
    session::TestSettings settings_;
    MessageBoxes& messages_;
    AskPath askPath_;
    QString written_;
    std::jthread maker_;
};

}  // namespace tonarik::app
