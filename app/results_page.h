#pragma once

#include <array>

#include <QWidget>

#include "engine/results_summary.h"

class QFrame;
class QLabel;
class QScrollArea;

namespace tonarik::app {

// The results page "ts_Finish": a few words on the test and the list of
// results, one row with a bar per quality class.
class ResultsPage final : public QWidget {
  public:
    explicit ResultsPage(QWidget* parent);

    // Replaces the results list "sbox_Wyniki" by a new one with a row per
    // class: "Panelek<n>" holding the label "Labelek<n>" and the bar
    // "Barek<n>", n = 1..10 from 032 kb/s to FLAC.
    void ShowResults(const std::array<ClassSummary, ClassCount>& rows);

    QFrame* Panel2;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Image5;
    QFrame* PanelX;

  protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace tonarik::app
