#pragma once

#include <QFrame>

class QAction;
class QToolButton;

namespace tonarik::app {

// The bar of seven buttons at the bottom of the main window, "Panel1":
// About, add a recording, Back, START, Close (SpeedButton2), studies (a menu:
// open one, make one, gather one's results) and the earlier tests.
class ButtonBar final : public QFrame {
    Q_OBJECT

  public:
    explicit ButtonBar(QWidget* parent);

    static constexpr int Height = 41;

    QToolButton* sb_About;
    QToolButton* sb_Dodaj;   // makes a sample set from the user's recording
    QToolButton* sb_Wyniki;  // the list of earlier tests
    QToolButton* sb_Back;
    QToolButton* sb_START;
    QToolButton* SpeedButton2;
    QToolButton* sb_Badanie;
    QAction* act_OtworzBadanie;
    QAction* act_NoweBadanie;
    QAction* act_ZbierzBadanie;

  protected:
    // Close, the studies and the earlier tests keep to the right-hand edge.
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace tonarik::app
