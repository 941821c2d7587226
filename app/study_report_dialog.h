#pragma once

#include <QDialog>

#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "app/message_boxes.h"
#include "app/save_choice.h"
#include "study/study_report.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tonarik::app {

class ThresholdsPlot;

// A study's report gathered from a folder: its first line and sentence,
// the classes (listeners shown against what guessing gives, the pooled share
// right), the thresholds' distribution as a plot, every listener, every
// file rejected with its reason. The folder is read on a thread of the
// dialog's own; "Zapisz…" writes the report as a workbook or CSV.
class StudyReportDialog final : public QDialog {
    Q_OBJECT

  public:
    using AskSavePath = std::function<SaveChoice(const QString& suggested)>;

    StudyReportDialog(study::Study study, std::filesystem::path folder, MessageBoxes& messages,
                      AskSavePath askSavePath, QWidget* parent);
    ~StudyReportDialog() override;
    StudyReportDialog(const StudyReportDialog&) = delete;
    StudyReportDialog& operator=(const StudyReportDialog&) = delete;

    // The report, once gathered.
    [[nodiscard]] const std::optional<study::StudyReport>& Report() const { return report_; }
    // Writes the report at `path` as CSV or a workbook; false, said, when
    // it cannot.
    bool SaveReport(const QString& path, bool asCsv);

    QLabel* lab_Podsumowanie;  // the first line, the sentence
    QTableWidget* tbl_Klasy;
    ThresholdsPlot* plot;
    QTableWidget* tbl_Sluchacze;
    QTableWidget* tbl_Odrzucone;
    QPushButton* bt_Zapisz;

  private:
    void Show(study::StudyReport report);
    void SaveClick();

    MessageBoxes& messages_;
    AskSavePath askSavePath_;
    std::optional<study::StudyReport> report_;
    std::jthread gatherer_;
};

}  // namespace tonarik::app
