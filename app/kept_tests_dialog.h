#pragma once

#include <QDialog>

#include <vector>

#include "app/kept_test.h"

class QTableWidget;
class QPushButton;

namespace tonarik::app {

// The list of kept tests, newest first: when, N, T and what each came to.
// "Pokaż" (or a double click) accepts the dialog with the chosen test.
class KeptTestsDialog final : public QDialog {
  public:
    KeptTestsDialog(std::vector<StoredTest> tests, QWidget* parent);

    [[nodiscard]] const std::vector<StoredTest>& Tests() const { return tests_; }
    // The chosen test; -1 when none.
    [[nodiscard]] int Chosen() const;
    void Choose(int row);

    QTableWidget* list;
    QPushButton* showButton;

  private:
    std::vector<StoredTest> tests_;
};

}  // namespace tonarik::app
