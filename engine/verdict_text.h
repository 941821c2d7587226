#pragma once

#include <string>
#include <string_view>

#include "engine/verdict.h"

namespace tonarik {

// The sentence that answers the program's question for a whole test, in
// Polish: up to which bit rate the listener reliably hears a difference and
// where that stopped being shown, or that there were too few trials to tell;
// then what the classes above the stop came to (good results not claimed,
// answers that point the wrong way), and a warning when the FLAC control
// came out heard. Classes are named as their rows are ("064 kb/s").
[[nodiscard]] std::string VerdictSentence(const TestVerdict& verdict);

// "p = 0,031" with `decimalSeparator`: three decimals, more where three
// would round to the 0,05 boundary (a p of 0,0503 beside "not shown"), and
// "p < 0,001" below.
[[nodiscard]] std::string PValueText(double p, std::string_view decimalSeparator);

// The hint of one class's row: "9 z 10 trafnych, p = 0,011" and what it means.
[[nodiscard]] std::string ClassHint(const ClassVerdictRow& row, std::string_view decimalSeparator);

// The mark beside a class's bar: a tick for heard, a tick in brackets for
// not claimed, a dash for not shown, a question mark for too few trials.
[[nodiscard]] std::string VerdictMark(Verdict verdict);

// The verdict's name in the results file: "heard", "not-claimed",
// "not-shown", "too-few-trials"; empty for Withheld (no verdict).
[[nodiscard]] std::string VerdictName(Verdict verdict);

}  // namespace tonarik
