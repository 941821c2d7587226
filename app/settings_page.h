#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;

namespace tonarik::app {

// The settings page "ts_Start": trials per class, play time, replays, and
// the estimate of the test's duration.
class SettingsPage final : public QWidget {
  public:
    explicit SettingsPage(QWidget* parent);

    QLabel* Label4;
    QGroupBox* GroupBox1;
    QScrollBar* sbar_IleProbek;
    QLabel* lab_IleProbek;
    QLabel* Label1;
    QCheckBox* cb_Powtorki;
    QGroupBox* GroupBox2;
    QScrollBar* sbar_CzasUtworu;
    QLabel* lab_CzasUtworu;
    QLabel* Label3;
    QGroupBox* GroupBox3;
    QLabel* lab_Czas;

  protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace tonarik::app
