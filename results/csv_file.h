#pragma once

#include <QByteArray>
#include <QStringList>

#include "results/kept_test.h"

namespace tonarik {

// The test as CSV, for programs: UTF-8 with a byte-order mark, ";" between
// fields, a header row and a row per trial, then a header row and a row per
// class, then a row each for the way it was taken, the sentence, the best
// class heard and the FLAC warning. Nothing a locale can misread: answer
// times in whole milliseconds, p as whole digits with an exponent
// ("3125E-5"), no decimal mark anywhere. Every text is quoted (a set named
// "007" stays text where quotes are respected, a sentence's commas split
// nothing); text a spreadsheet would run as a formula starts with an
// apostrophe, except the answer "=" alone, which no spreadsheet runs.
[[nodiscard]] QByteArray TestToCsv(const KeptTest& test);

// A text field: quoted, and defused where a spreadsheet would run it as a
// formula (set names are the user's own, or come from a foreign file).
[[nodiscard]] QString CsvText(const QString& text);
// The file of `rows` (fields joined by ";"): UTF-8 with a byte-order mark,
// each row ended by CRLF.
[[nodiscard]] QByteArray CsvDocument(const QStringList& rows);

// p in the CSV's form: up to six significant digits as a whole number and
// an exponent, "3125E-5" for 0.03125, "788861E-36", "1E0" for 1.
[[nodiscard]] QString CsvProbability(double p);

}  // namespace tonarik
