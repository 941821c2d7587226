#pragma once

#include <QDialog>

#include <functional>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tonarik::app {

class ExcerptPreview;

// What the user chose for a new set: the maker's options.
struct RecordingChoice {
    QString name;
    double startSeconds = 0.0;
    double lengthSeconds = 0.0;
};

// Asks the name of a new sample set and which excerpt of the recording it
// takes, with the sample-set maker's defaults. "Dodaj" asks `check`, which
// answers with the maker's reason for refusing (shown in the dialog, which
// stays open) or with nothing, and then accepts. "Odsłuchaj" plays the
// excerpt as chosen through `preview` (which the dialog takes), and a quiet
// excerpt is said beside what the recording's format limits.
class AddRecordingDialog final : public QDialog {
    Q_OBJECT

  public:
    using Check = std::function<QString(const RecordingChoice&)>;

    // `limits`: what the recording's format keeps its set from showing,
    // a sentence each, said above the choices.
    AddRecordingDialog(const QString& recordingName, double recordingSeconds,
                       const QStringList& limits, Check check, ExcerptPreview* preview,
                       QWidget* parent);

    void done(int result) override;

    [[nodiscard]] RecordingChoice Choice() const;

    QLineEdit* ed_Nazwa;
    QDoubleSpinBox* se_Start;
    QDoubleSpinBox* se_Dlugosc;
    QLabel* lab_Nagranie;  // the recording and its length
    QLabel* lab_Uwagi;     // what its format limits; hidden when nothing
    QLabel* lab_Blad;      // why "Dodaj" was refused
    QPushButton* sb_Dodaj;
    QPushButton* sb_Odsluchaj;  // plays the excerpt, or stops it

  private:
    void TryAccept();
    void ShowRemarks();

    Check check_;
    ExcerptPreview* preview_;
    QStringList limits_;
    QString quiet_;   // what a quiet excerpt limits; empty when loud enough
    QTimer* choose_;  // the excerpt is decoded once the boxes settle
};

}  // namespace tonarik::app
