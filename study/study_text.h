#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <optional>

#include "study/study_report.h"

namespace tonarik::study {

// A found file as the report names it: its path under the folder pooled.
[[nodiscard]] QString FileInReport(const StudyPool& pool, const std::filesystem::path& file);

// The report as plain text, as the command prints it: the pooled line
// first, then the sentence, the classes, the thresholds, the rules, every
// listener and every file rejected with its reason.
[[nodiscard]] QString ReportText(const StudyReport& report);

// The report as CSV, in the form of a test's CSV (see csv_file.h): counts
// as whole numbers, shares and chances as whole digits with an exponent.
[[nodiscard]] QByteArray ReportToCsv(const StudyReport& report);

// The report as a workbook: a sheet of the study and its classes, a sheet of
// the listeners' thresholds (the distribution), a sheet of listeners and one
// of the files rejected. Nothing when it could not be made.
[[nodiscard]] std::optional<QByteArray> ReportToWorkbook(const StudyReport& report);

}  // namespace tonarik::study
