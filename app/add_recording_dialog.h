#pragma once

#include <QDialog>

#include <functional>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tonarik::app {

// What the user chose for a new set: the maker's options.
struct RecordingChoice {
    QString name;
    double startSeconds = 0.0;
    double lengthSeconds = 0.0;
};

// Asks the name of a new sample set and which excerpt of the recording it
// takes, with the sample-set maker's defaults. "Dodaj" asks `check`, which
// answers with the maker's reason for refusing (shown in the dialog, which
// stays open) or with nothing, and then accepts.
class AddRecordingDialog final : public QDialog {
  public:
    using Check = std::function<QString(const RecordingChoice&)>;

    // `limits`: what the recording's format keeps its set from showing,
    // a sentence each, said above the choices.
    AddRecordingDialog(const QString& recordingName, double recordingSeconds,
                       const QStringList& limits, Check check, QWidget* parent);

    [[nodiscard]] RecordingChoice Choice() const;

    QLineEdit* ed_Nazwa;
    QDoubleSpinBox* se_Start;
    QDoubleSpinBox* se_Dlugosc;
    QLabel* lab_Nagranie;  // the recording and its length
    QLabel* lab_Uwagi;     // what its format limits; hidden when nothing
    QLabel* lab_Blad;      // why "Dodaj" was refused
    QPushButton* sb_Dodaj;

  private:
    void TryAccept();

    Check check_;
};

}  // namespace tonarik::app
