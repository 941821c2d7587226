#pragma once

#include <QByteArray>

#include <optional>

#include "results/kept_test.h"

namespace tonarik {

// The test as a spreadsheet workbook (.xlsx): a sheet with what the test
// came to (the sentence, the best class heard, the FLAC warning, the way it
// was taken and its settings), a sheet of the classes (trials, right, the
// bar's share as a percentage, p, the verdict in words) and a sheet of every
// trial (answer times in seconds, kinds in words). Numbers are numbers, text
// is text, "=" included: nothing is a formula, and no cell depends on the
// reader's locale. Nothing when the workbook could not be made.
[[nodiscard]] std::optional<QByteArray> TestToWorkbook(const KeptTest& test);

}  // namespace tonarik
