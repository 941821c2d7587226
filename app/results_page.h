#pragma once

#include <array>

#include <QWidget>

#include "results/results_view.h"

class QFrame;
class QLabel;
class QScrollArea;
class QToolButton;

namespace tonarik::app {

// The results page "ts_Finish": a few words on the test and the list of
// results, one row with a bar per quality class.
class ResultsPage final : public QWidget {
    Q_OBJECT

  public:
    explicit ResultsPage(QWidget* parent);

    // Lays out `view`: the header, the sentence above the list, and a new
    // results list "sbox_Wyniki" with a row per class: "Panelek<n>" holding
    // the label "Labelek<n>", the bar "Barek<n>" and the mark "Znaczek<n>",
    // n = 1..10 from 032 kb/s to FLAC, each row with its hint.
    void ShowResults(const ResultsView& view);
    // Says, under the sentence, where the shown test was just saved.
    void ShowSaved(const QString& path);
    // Adds `more` to the sentence, when it comes later (what every test
    // together shows).
    void AddToSentence(const QString& more);

    QFrame* Panel2;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Image5;
    QFrame* p_Werdykt;
    QLabel* lab_Werdykt;
    QToolButton* sb_Zapisz;  // "Zapisz wyniki…" as a spreadsheet file
    QLabel* lab_Zapisano;    // where it was saved, once it is
    QFrame* PanelX;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // The page holds the focus; the arrows, Page Up/Down, Home and End
    // scroll the list, so every row is reached from the keyboard too.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void LayOutHeader();
    void LayOutVerdict();

    QString fixedTestIntro_;
    int headerHeight_ = 0;  // as laid out for the width
};

}  // namespace tonarik::app
