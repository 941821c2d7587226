#pragma once

#include <QDialog>

#include <thread>
#include <vector>

#include "results/kept_test.h"

class QLabel;
class QTableWidget;
class QPushButton;

namespace tonarik::app {

// The list of kept tests in a folder, newest first: when, N, T and what each
// came to. The files are read on a thread of the dialog's own and the list
// fills in as they come, so thousands of them never hold up the window.
// "Pokaż" (or a double click) accepts the dialog with the chosen test.
class KeptTestsDialog final : public QDialog {
    Q_OBJECT

  public:
    KeptTestsDialog(const QString& folder, QWidget* parent);
    ~KeptTestsDialog() override;
    KeptTestsDialog(const KeptTestsDialog&) = delete;
    KeptTestsDialog& operator=(const KeptTestsDialog&) = delete;

    [[nodiscard]] const std::vector<StoredTest>& Tests() const { return tests_; }
    // The chosen test; -1 when none.
    [[nodiscard]] int Chosen() const;
    void Choose(int row);
    // Whether every file has been read.
    [[nodiscard]] bool Complete() const { return complete_; }

    QTableWidget* list;
    QLabel* status;
    QPushButton* showButton;

  private:
    void AddTests(std::vector<StoredTest> tests);
    void Finish();

    std::vector<StoredTest> tests_;
    bool complete_ = false;
    std::jthread reader_;
};

}  // namespace tonarik::app
