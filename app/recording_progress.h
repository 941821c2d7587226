#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tonarik::app {

// The progress of a set being made, "RecordingProgress". Anuluj (or Esc, or
// closing it) only asks the work to stop: the dialog stays, says it is
// stopping, and goes when its owner deletes it once the work has stopped.
class RecordingProgress final : public QDialog {
    Q_OBJECT

  public:
    explicit RecordingProgress(QWidget* parent);

    // `done` of `total` steps: decoding is step 0, then one per encoded file.
    void ShowStep(int done, int total);

    QLabel* label;
    QProgressBar* bar;
    QPushButton* cancelButton;

  Q_SIGNALS:
    void CancelAsked();

  public:
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void AskToCancel();
    bool stopping_ = false;
};

}  // namespace tonarik::app
