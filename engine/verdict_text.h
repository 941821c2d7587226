#pragma once

#include <string>
#include <string_view>

#include "engine/verdict.h"

namespace tonarik {

// "p = 0,031" with `decimalSeparator`: three decimals, more where three
// would round to the 0,05 boundary (a p of 0,0503 beside "not shown"), and
// "p < 0,001" below.
[[nodiscard]] std::string PValueText(double p, std::string_view decimalSeparator);

// A p beside the limit it was judged against, "p = 0,0450" and "0,0448":
// both with the fewest decimals, three or more, that keep them apart, so a p
// above the limit never reads as at most it.
struct PBesideLimit {
    std::string p;
    std::string limit;
};
[[nodiscard]] PBesideLimit PValueBesideLimit(double p, double limit,
                                             std::string_view decimalSeparator);

// The mark beside an MP3 class's bar: a tick for heard, a circle for a good
// result not claimed (nothing that reads as heard), a dash for not shown, a
// question mark for too few trials, none for a class not tested.
[[nodiscard]] std::string VerdictMark(Verdict verdict);
// The mark of any row: FLAC, the control, gets an exclamation mark when it
// came out heard and a dash otherwise.
[[nodiscard]] std::string ClassMark(const TestVerdict& verdict, int classIndex);

// The verdict's name in the results file: "heard", "not-claimed",
// "not-shown", "too-few-trials", "not-tested"; empty for Withheld.
[[nodiscard]] std::string VerdictName(Verdict verdict);

}  // namespace tonarik
