#pragma once

#include <string>
#include <string_view>

#include "engine/verdict.h"

namespace tonarik {

// The sentence that answers the program's question for a whole test, in
// Polish: up to which bit rate the listener reliably hears a difference,
// or that none was shown, or that there were too few trials to tell; with
// a warning when the FLAC control came out heard.
[[nodiscard]] std::string VerdictSentence(const TestVerdict& verdict);

// "p = 0,031" with `decimalSeparator`, three decimals; "p < 0,001" below.
[[nodiscard]] std::string PValueText(double p, std::string_view decimalSeparator);

// The hint of one class's row: "9 z 10 trafnych, p = 0,011" and what it means.
[[nodiscard]] std::string ClassHint(const ClassVerdictRow& row, std::string_view decimalSeparator);

// The mark beside a class's bar: a tick for heard, a dash for not shown, a
// question mark for too few trials.
[[nodiscard]] std::string VerdictMark(Verdict verdict);

// The verdict's name in the results file: "heard", "not-shown", "too-few-trials".
[[nodiscard]] std::string VerdictName(Verdict verdict);

}  // namespace tonarik
