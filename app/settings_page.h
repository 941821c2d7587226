#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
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
    QLabel* Label3;
    QGroupBox* GroupBox3;
    QLabel* lab_Czas;
    QLabel* lab_ZaMaloProb;  // said while the trials per class are too few for a verdict

    // The page as the settings stand: the bar's caption says what it sets,
    // and the warning shows while no verdict is possible.
    void ShowSettings(bool thresholdSearch, int trialsPerClass);

  protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace tonarik::app
