#pragma once

#include <QDialog>

#include <thread>
#include <vector>

#include "app/message_boxes.h"
#include "results/kept_test.h"

class QLabel;
class QTableWidget;
class QPushButton;

namespace tonarik::app {

// The kept tests in a folder and those discarded beside them: at the top
// what all of them show together (see HistoryEvidence), a chart of the
// threshold test by test, the list, newest first, a line each (when, the
// trials answered, T, the way it was taken, the best class shown, the
// recordings; a discarded test greyed, never a result of its own), and
// under it what the chosen test came to, whole. The files are read on a
// thread of the dialog's own and the list fills in as they come, so
// thousands of them never hold up the window. "Pokaż" (or a double click)
// accepts the dialog with the chosen test; "Usuń…" (or Delete) removes the
// chosen test's file, asking first, and with it its evidence.
class KeptTestsDialog final : public QDialog {
    Q_OBJECT

  public:
    KeptTestsDialog(const QString& folder, MessageBoxes& messages, QWidget* parent);
    ~KeptTestsDialog() override;
    KeptTestsDialog(const KeptTestsDialog&) = delete;
    KeptTestsDialog& operator=(const KeptTestsDialog&) = delete;

    [[nodiscard]] const std::vector<StoredTest>& Tests() const { return tests_; }
    // The chosen test; -1 when none.
    [[nodiscard]] int Chosen() const;
    void Choose(int row);
    // Asks, then removes the chosen test's file and its row; false when
    // nothing was removed.
    bool RemoveChosen();
    // Whether every file has been read.
    [[nodiscard]] bool Complete() const { return complete_; }

    QTableWidget* list;
    QLabel* lab_Wszystkie;  // what every test together shows
    QLabel* lab_Werdykt;    // the chosen test's sentence
    QLabel* status;
    QPushButton* showButton;
    QPushButton* removeButton;
    class ThresholdChart* chart;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void accept() override;

  private:
    [[nodiscard]] static QString Sentence(const KeptTest& test);
    void AddTests(std::vector<StoredTest> tests);
    void Finish();
    // The chart of `charted_`'s tests, and the line over all of them.
    void DrawChart();
    [[nodiscard]] bool ChosenIsDiscarded() const;

    MessageBoxes& messages_;
    std::vector<StoredTest> tests_;
    Codec charted_ = Codec::Mp3;  // the chosen test's codec
    bool complete_ = false;
    std::jthread reader_;
};

}  // namespace tonarik::app
