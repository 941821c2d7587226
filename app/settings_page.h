#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "session/listening_session.h"
#include "session/settings_model.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;
class QScrollBar;

namespace tonarik::app {

// The settings page "ts_Start": trials per class, play time, replays, the
// threshold search, and the estimate of the test's duration.
class SettingsPage final : public QWidget {
    Q_OBJECT

  public:
    explicit SettingsPage(QWidget* parent);

    QLabel* Label4;
    QGroupBox* GroupBox1;
    QScrollBar* sbar_IleProbek;
    QLabel* lab_IleProbek;
    QLabel* Label1;
    QCheckBox* cb_Powtorki;
    QCheckBox* cb_SzukajProgu;  // the threshold search instead of the fixed test
    QGroupBox* GroupBox2;
    QScrollBar* sbar_CzasUtworu;
    QLabel* lab_CzasUtworu;
    QLabel* lab_Nagrania;
    QComboBox* cb_Nagrania;    // all recordings (first), or one by name
    QToolButton* sb_Nagrania;  // the list of sets, to rename or remove them
    QLabel* lab_Kodek;
    QComboBox* cb_Kodek;      // the codec whose ladder the test climbs
    QCheckBox* cb_Swobodnie;  // each trial a free comparison instead of the sequence
    QLabel* Label3;
    QGroupBox* GroupBox3;
    QLabel* lab_Czas;
    QLabel* lab_ZaMaloProb;  // said while the trials per class are too few for a verdict
    QLabel* lab_Wyjscie;
    QComboBox* cb_Wyjscie;    // the system's default output (first), or a device by name
    QToolButton* sb_Odsluch;  // the listening check before the test

    // The page as the settings stand: the bar's caption says what it sets,
    // the warning shows while no verdict is possible, and the play time's
    // text says how each trial is put.
    void ShowMode(bool thresholdSearch, int trialsPerClass, bool freeSwitching);
    // Shows the estimated time (and what it stands for), in a size that fits.
    void ShowEstimate(const QString& text, const QString& hint = {});
    // The controls set `model`, and show it as it changes.
    void Bind(session::SettingsModel& model);
    // Lists "wszystkie" and each of `recordings`, choosing `chosen` when it
    // is one of them and all of them otherwise.
    void ListRecordings(const std::vector<std::string>& recordings, const QString& chosen);
    // The codecs a test can be of, MP3 first; `chosen` when it is one of
    // them, else MP3.
    void ListCodecs(const std::vector<Codec>& codecs, Codec chosen);
    // The one recording chosen; none for all of them.
    [[nodiscard]] std::optional<std::string> ChosenRecording() const;
    // The output device chosen by name; none for the system's default.
    [[nodiscard]] std::optional<std::string> ChosenOutput() const;
    // Lists the system's default output and each of `devices` (names the
    // system gives), choosing `chosen` when it is one of them and the
    // default otherwise.
    void ListOutputs(const std::vector<std::string>& devices,
                     const std::optional<std::string>& chosen);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The estimate in its group, and the warning of too few trials beside it.
    void PlaceEstimate();
    void FitEstimate();
    void PlaceHelp();
    void ShowValues(const session::TestSettings& settings);
    QString fixedTestHelp_;
    QString searchHelp_;
    QString sequenceHelp_;
    QString freeHelp_;
    QString sequenceEstimateTitle_;
};

}  // namespace tonarik::app
