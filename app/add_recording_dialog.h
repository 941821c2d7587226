#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "app/recording_choice.h"
#include "engine/codec_ladder.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tonarik::app {

class ExcerptPreview;

// Asks the name of a new sample set and which excerpt of the recording it
// takes, with the sample-set maker's defaults. `check` answers with the
// maker's reason for refusing the choices or with nothing: asked as they are
// typed, its reason is shown until mended, and "Dodaj" accepts only without
// one. "Odsłuchaj" plays the
// excerpt as chosen through `preview` (which the dialog takes), and a quiet
// excerpt is said beside what the recording's format limits.
class AddRecordingDialog final : public QDialog {
    Q_OBJECT

  public:
    using Check = std::function<QString(const RecordingChoice&)>;

    // `limits`: what the recording's format keeps its set from showing,
    // a sentence each, said above the choices.
    // `codecs`: the ladders checked at first.
    AddRecordingDialog(const QString& recordingName, double recordingSeconds,
                       const QStringList& limits, const std::vector<Codec>& codecs, Check check,
                       ExcerptPreview* preview, QWidget* parent);

    void done(int result) override;

    // The name and the excerpt as the set will hold it: no longer than what
    // the recording has after the start.
    [[nodiscard]] RecordingChoice Choice() const;
    // The boxes as `choice` had them: the dialog offered again after its set
    // was cancelled while being made.
    void Restore(const RecordingChoice& choice);

    QLineEdit* ed_Nazwa;
    QDoubleSpinBox* se_Start;
    QDoubleSpinBox* se_Dlugosc;
    QLabel* lab_Nagranie;        // the recording and its length
    QLabel* lab_Uwagi;           // what its format limits; hidden when nothing
    QLabel* lab_Blad;            // why "Dodaj" would be refused, said as typed
    QLabel* lab_ZakresPoczatku;  // what the start may be
    QLabel* lab_ZakresDlugosci;  // what the length may be
    QLabel* lab_Zestaw;          // how long the set will be, and why when shorter
    QProgressBar* pb_Pozycja;    // where the excerpt playing is
    QPushButton* sb_Dodaj;
    QPushButton* sb_Odsluchaj;  // plays the excerpt, or stops it
    // One per codec, in the ladders' order ("cb_Kodek_mp3"...).
    std::vector<QCheckBox*> cb_Kodeki;

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void TryAccept();
    // Checks the choices as they stand and says what would refuse them.
    void Recheck();
    void ShowProblem();
    void ShowRemarks();
    void ShowSetLength();
    void ShowPosition();
    // Grows the dialog to what it shows now (wrapped warnings included), and
    // keeps it from being made smaller than that.
    void FitToContents();
    [[nodiscard]] double SetSeconds() const;
    [[nodiscard]] QString Seconds(double seconds) const;

    Check check_;
    ExcerptPreview* preview_;
    QStringList limits_;
    QString quiet_;    // what a quiet excerpt limits; empty when loud enough
    QString refusal_;  // what would refuse the choices now
    QString previewFailure_;
    QTimer* choose_;    // the excerpt is decoded once the boxes settle
    QTimer* position_;  // moves the position while the excerpt plays
    double recordingSeconds_;
};

}  // namespace tonarik::app
#include "app/recording_choice.h"
#include "engine/codec_ladder.h"
