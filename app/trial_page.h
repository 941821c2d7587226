#pragma once

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QShortcut;
class QToolButton;

namespace tonarik::app {

class ClickableImage;
class ComparisonPanel;

// The trial page "ts_Test": the step banner, the two slots with their idle
// and playing pictures, and the answer buttons.
class TrialPage final : public QWidget {
    Q_OBJECT

  public:
    explicit TrialPage(QWidget* parent);

    QLabel* p_BanerTop;
    QProgressBar* pbar_Postep;
    QLabel* lab_Nagranie;  // the recording playing (never its class)
    QGroupBox* GroupBox4;
    QFrame* Panel3;
    ClickableImage* Image1;  // slot A idle
    QLabel* Image2;          // slot A playing
    QGroupBox* GroupBox6;
    QFrame* Panel4;
    ClickableImage* Image3;  // slot B idle
    QLabel* Image4;          // slot B playing
    QGroupBox* GroupBox5;
    QLabel* Label2;
    QToolButton* sb_A;
    QToolButton* sb_R;
    QToolButton* sb_B;
    QLabel* Label5;
    ComparisonPanel* Porownanie;  // a free trial's, in the slots' place
    QLabel* lab_Powtorki;         // the replay keys, while the test has replays

    // Says the replay keys (1 for A, 2 for B) while `offered`.
    void OfferReplays(bool offered);

    // Shows the two slots of the sequence, or the free comparison's panel.
    void ShowFreeComparison(bool free);

    // The button that gives `answer` (an answer code).
    [[nodiscard]] QToolButton* AnswerButton(int answer) const;

  Q_SIGNALS:
    // The replay keys: 1 for slot A, 2 for slot B (a free trial's panel has
    // the keys then).
    void ReplayKeyPressed(bool slotA);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    QShortcut* replayA_;
    QShortcut* replayB_;
};

}  // namespace tonarik::app
